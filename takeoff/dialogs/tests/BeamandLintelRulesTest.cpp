/*
 * Checks the rules behind the beam and lintel dialog without a window: splitting spans into
 * designable windows, designing, storing, cancelling, brackets, bearings, carried reactions and
 * the helper dialogs. The tests act on the rules object as the dialog would, with FormShow first,
 * then changes to its fields, then the handler of the button concerned. The strength calculation
 * is replaced by ScriptedBeamDesign, which records what it is asked and returns scripted stress
 * ratios, so a test can compare inputs and steer results. The first group of tests calls static
 * helpers; the later ones work on a job in a temporary folder.
 */
#include "takeoff/dialogs/BeamandLintelRules.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "takeoff/dialogs/MemberModelButtons.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A design service for beams: every master mark loads; each span set is
// recorded with its applied loads and gives, per load case, a reaction of
// (case × 10 + support) kN at each of its supports; the stress ratio of
// a span set comes from the script (0.5 unless told).
class ScriptedBeamDesign final : public TakeoffDesignServices {
public:
    // What one call of CalculateBeamSpanSet was given, kept as text so that a test can compare it
    // directly.
    struct SpanSet {
        QString Spans, Loads, Round, Master, Headings, Factors;
    };
    // In the order of the calls. Tests clear the list right before the step they examine, since
    // showing the form or choosing a type may already have designed the beam.
    QList<SpanSet> Sets;
    // Keyed by the exact span text, for example "2400 2400 2400".
    QMap<QString, double> Ratios;
    // the ratio of a span set with applied loads not in Ratios
    double LoadedRatio = 0.5;
    // The master marks asked for, in order.
    QStringList Loaded;
    // the calculation says the member takes too many load combinations
    bool TooManyCombinations = false;

    // Installs itself as the design service and remembers the previous one, which the destructor
    // puts back. It therefore has to be created before the rules that design through it and
    // outlive their last design.
    ScriptedBeamDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedBeamDesign() override { TakeoffDialogServices::install(m_previous); }

    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        // An empty mark fails, standing for a span pattern that has no model.
        if (Mark.isEmpty())
            return false;
        Loaded << Mark;
        // The mark travels in the member data: CalculateBeamSpanSet reads it back from there and
        // records it as Master.
        K.PutBM_Mark(Mark);
        return true;
    }
    bool CalculateBeamSpanSet(const TakeoffDialogContext&, TDesignData& D, TKelvracompData& K,
                              const BeamSpanSetInputs& In, DesignStatusLabels& Labels,
                              BeamSpanSetResults& Out) override
    {
        Sets.append({D.GetSpanString(), In.AppliedLoads, D.GetRoundHole(), K.GetBM_Mark(), In.AppliedHeadings,
                     In.AppliedFactors});
        // A scripted ratio for the spans comes first. Without one, a span set with no applied
        // loads gets 0.5 and one with loads gets LoadedRatio.
        const double ratio = Ratios.value(D.GetSpanString(), In.AppliedLoads.isEmpty() ? 0.5 : LoadedRatio);
        D.PutMemberCalculated(true);
        D.PutStressRatio(ratio);
        // A ratio of exactly 1 still passes.
        D.PutMemberOK(ratio <= 1);
        const int supports = BeamandLintelRules::SupportCount(D.GetSpanString());
        QStringList words;
        // Two load cases, one word each. A beam with two supports gives "11.00,12.00,
        // 21.00,22.00,", so a number tells which case and support it came from.
        for (int c = 1; c <= 2; ++c) {
            QString w;
            for (int s = 1; s <= supports; ++s)
                w += QString::number(c * 10 + s, 'f', 2) + u',';
            words << w;
        }
        Out.Reactions = words.join(u' ');
        // One heading and one pair of factors per load case, matching the two words of reactions.
        Out.Headings = QStringLiteral("G+Q,1.2G+1.5Q,");
        Out.Factors = QStringLiteral("1.00 1.00,1.20 1.50,");
        Out.TooManyCombinations = TooManyCombinations;
        Labels.Status = QStringLiteral("OK TO USE");
        Labels.StatusOK = true;
        return true;
    }
    // the view's options name the applied loads they were asked for
    QStringList ViewLoads;
    // Supplies the options for the detailed view in place of real load data, and records the loads
    // it was asked for.
    MemberCalculation::CalculateOptions DetailedCalcsOptions(const TakeoffDialogContext&, const TDesignData&,
                                                             const BeamSpanSetInputs& In) override
    {
        ViewLoads << In.AppliedLoads;
        MemberCalculation::CalculateOptions options;
        // Puts the applied loads into the member's frame label, where a test can read them after
        // calling the option. They are captured by value because the option is called after this
        // method has returned.
        options.AddGravityLoads = [loads = In.AppliedLoads](TDynamicLoadData&, TKelvracompData& K) {
            K.PutFrameLabel(loads);
        };
        return options;
    }

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// Rules whose support bearing check is left out (no timber data here).
class QuietBeamRules final : public BeamandLintelRules {
public:
    using BeamandLintelRules::BeamandLintelRules;

protected:
    // An empty result keeps the bearing of the supports out of the outcome, so the tests see the
    // design of the beam alone.
    SupportBearing checkSupportBearing(int, int, bool, int, int, int, const QString&, const QString&) override
    {
        return {};
    }
    void setTimberDisplay() override {}
    void setDepthList() override {}
};

// Nine marks for the nine columns that MasterMarkColumn can return: column 5 selects M5.
const QString NineModels = QStringLiteral("M1,M2,M3,M4,M5,M6,M7,M8,M9");

// The job box with a floor beam along y = 2000 across it; posts every
// Spacing mm along the beam make its inner supports.
struct BeamJob : DialogsJob {
    BeamJob() : DialogsJob(1) {}
    // Returns new inputs on each call, so a test can change them freely. With New false the caller
    // also has to set LineMark to the member being reopened.
    BeamandLintelInputs inputs(bool New = true)
    {
        BeamandLintelInputs in;
        in.Context = context(1);
        in.Context.ModelMarks = {NineModels};
        in.Context.ModelDescriptions = {QStringLiteral("Floor beam")};
        in.NewMember = New;
        in.Floor = 1;
        // The beam is 12000 mm long along y = 2000; the posts and crossing beams in the tests are
        // placed to meet this line.
        in.Start = QPoint(0, 2000);
        in.End = QPoint(12000, 2000);
        return in;
    }
};

} // namespace

// Column 0 means that no model fits the pattern. The last two cases are such patterns: four spans,
// and a cantilever after two spans.
TEST(BeamDesignRules, MasterMarkColumnsOfTheSpanPatterns)
{
    const struct {
        const char* spans;
        int column;
    } cases[] = {
        {"4200", 1}, {"-900 4200", 2}, {"4200 3600", 3}, {"-900 4200 3600", 4}, {"4200 3600 4200", 5},
        {"-900 4200 3600 4200", 6}, {"-900 4200 -900", 7}, {"-900 4200 3600 -900", 8},
        {"-900 4200 3600 4200 -900", 9}, {"4200 -900", 3}, {"4200 3600 4200 3600", 0}, {"3600 1800 -450", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spans);
        EXPECT_EQ(BeamandLintelRules::MasterMarkColumn(QLatin1String(c.spans)), c.column);
    }
    // The free end of a cantilever has no support. Three spans have four ends, and with one
    // cantilever three supports remain; two cantilevers leave two.
    EXPECT_EQ(BeamandLintelRules::SupportCount(QStringLiteral("-600 3000 2400")), 3);
    EXPECT_EQ(BeamandLintelRules::SupportCount(QStringLiteral("2400 2400 2400 2400 2400")), 6);
    EXPECT_EQ(BeamandLintelRules::SupportCount(QStringLiteral("-900 4200 -900")), 2);
}

TEST(BeamDesignRules, AWindowEndingInACantileverIsMirrored)
{
    BeamWindow w = BeamandLintelRules::CutWindow(QStringLiteral("3600 1800 -450"), 1, QStringLiteral("900,2.50,~"),
                                                 QStringLiteral("50,300,"), QString(), QString(), {11, 12, 13});
    // The length includes the cantilever: 3600 + 1800 + 450 = 5850. Mirroring measures every
    // location from the other end using this number.
    EXPECT_EQ(w.Length, 5850);
    BeamandLintelRules::MirrorWindow(w);
    EXPECT_EQ(w.Spans, QStringLiteral("-450 1800 3600"));
    EXPECT_EQ(BeamandLintelRules::MasterMarkColumn(w.Spans), 4);
    // The load at 900 moves to 5850 - 900 = 4950. In the hole below, the second number is the
    // location, so 300 becomes 5550 and the 50 stays.
    EXPECT_EQ(w.Loads, QStringLiteral("4950,2.50,~"));
    EXPECT_EQ(w.Round, QStringLiteral("50,5550,"));
    EXPECT_EQ(w.Supports, (QList<int>{13, 12, 11}));
}

// Five spans are cut into three overlapping windows of three spans, numbered from 1, each starting
// one span further along.
TEST(BeamDesignRules, WindowsOfFiveSpansTakeTheirLoadsFromTheirOwnStart)
{
    const QString spans = QStringLiteral("2400 2400 2400 2400 2400");
    const QList<int> supports{1, 2, 3, 4, 5, 6};
    // A load at 5000 is measured from the start of its window: 5000 - 2400 = 2600 in the second
    // and 5000 - 4800 = 200 in the third.
    const int offsets[] = {0, 2400, 4800};
    const char* loads[] = {"5000,1,~", "2600,1,~", "200,1,~"};
    for (int i = 1; i <= 3; ++i) {
        const BeamWindow w =
            BeamandLintelRules::CutWindow(spans, i, QStringLiteral("5000,1,~"), QString(), QString(), QString(), supports);
        EXPECT_EQ(w.Offset, offsets[i - 1]);
        EXPECT_EQ(w.Loads, QLatin1String(loads[i - 1]));
        // The marks of the supports are cut along with the spans, so window i begins at support i.
        EXPECT_EQ(w.Supports.first(), i);
    }
    // a load past the window stays out of it
    EXPECT_TRUE(BeamandLintelRules::LoadsInside(QStringLiteral("9000,1,~"), 0, 7200).isEmpty());
}

TEST(BeamDesignRules, WindowReactionsMergeIntoOneWordPerLoadCase)
{
    // One list per load case, filled window by window, so the windows have to be merged in order
    // from left to right.
    QList<QStringList> perCase;
    // windows 1..3 of five spans, each with four supports
    BeamandLintelRules::MergeWindowReactions(perCase, QStringLiteral("1,2,3,4, 11,12,13,14,"), 1, true, false);
    // Neighbouring windows share supports. The first window gives its first three values (1, 2,
    // 3), a middle one its third (5) and the last one its third and fourth (7, 8), which makes six
    // values for the six supports.
    BeamandLintelRules::MergeWindowReactions(perCase, QStringLiteral("1,2,5,6, 11,12,15,16,"), 2, false, false);
    BeamandLintelRules::MergeWindowReactions(perCase, QStringLiteral("1,2,7,8, 11,12,17,18,"), 3, false, true);
    EXPECT_EQ(BeamandLintelRules::ReactionsText(perCase), QStringLiteral("1,2,3,5,7,8, 11,12,13,15,17,18,"));
    // a single window gives all its supports
    perCase.clear();
    BeamandLintelRules::MergeWindowReactions(perCase, QStringLiteral("4,5,6,"), 1, true, true);
    EXPECT_EQ(BeamandLintelRules::ReactionsText(perCase), QStringLiteral("4,5,6,"));
}

// The share of a support follows its reaction in the first load case: 12 split as 1 to 3 gives 3
// and 9, and the second case is ignored. When the first case sums to zero, 12 over three supports
// gives 4 each.
TEST(BeamDesignRules, SupportedAreaSplitByLoadCaseOneAndEquallyWhenItSumsToZero)
{
    EXPECT_EQ(BeamandLintelRules::SplitSupportedArea(12, QStringLiteral("1,3, 5,5,"), 2), QStringLiteral("3.00 9.00 "));
    EXPECT_EQ(BeamandLintelRules::SplitSupportedArea(12, QStringLiteral("0.00,0.00,0.00, 5,5,5,"), 3),
              QStringLiteral("4.00 4.00 4.00 "));
}

TEST(BeamDesignRules, BearingLengthsAndCapacityRounding)
{
    // Bearing 1 takes half the width in whole millimetres: 70 gives 35 and 91 gives 45.
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(1, 70, false, 0, 0), 35);
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(1, 91, false, 0, 0), 45);
    // Bearing 2 takes the full width and bearing 3 the length passed as the last argument.
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(2, 90, false, 0, 0), 90);
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(3, 90, false, 0, 65), 65);
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(0, 90, false, 0, 0), 0);   // a bracket is not checked
    // With the flag set, the length passed after it (120) replaces the width of 90.
    EXPECT_EQ(BeamandLintelRules::EndBearingForCheck(2, 90, true, 120, 0), 120);
    // The ratio is compared as a percentage rounded half to even: 37.5 becomes 38, which is over
    // 37, while 12.5 becomes 12 and stays within 12.
    EXPECT_FALSE(BeamandLintelRules::BearingWithinCapacity(0.375, 37));
    EXPECT_TRUE(BeamandLintelRules::BearingWithinCapacity(0.375, 38));
    EXPECT_TRUE(BeamandLintelRules::BearingWithinCapacity(0.125, 12));
    // A reaction placed beyond the end of the member is moved to its end.
    EXPECT_EQ(BeamandLintelRules::ReactionLocation(7500, 5400), 5400);
    EXPECT_EQ(BeamandLintelRules::ReactionLocation(2000, 5400), 2000);
    // the term goes on the label as loaded, once
    EXPECT_EQ(BeamandLintelRules::FrameLabelWithArea(QStringLiteral("A"), 12.34), QStringLiteral("A+12.3"));
}

TEST(BeamandLintelRules, NewFloorBeamOverFivePostSpansIsDesignedInWindows)
{
    BeamJob J;
    // Posts at 2400, 4800, 7200 and 9600 divide the beam into five spans; the loop stops short of
    // the far end.
    for (int x = 2400; x < 12000; x += 2400)
        J.job.AddPostsData(QPoint(x, 2000), QStringLiteral("PB%1").arg(x), -1, 1, QString(), QString(), 90, 90);
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    // Windows with these spans get 0.9 and the others 0.5, so a window with these spans governs.
    design.Ratios[QStringLiteral("2400 2400 2400")] = 0.9;
    BeamandLintelInputs in = J.inputs();
    QuietBeamRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    ASSERT_NE(rules.element(), nullptr);
    rules.element()->ModelMark = QStringLiteral("Floor beam");
    const QString spans = rules.designSpans();
    SCOPED_TRACE(spans.toStdString());
    // No master mark covers five spans, which is what forces the design into windows.
    ASSERT_EQ(BeamandLintelRules::MasterMarkColumn(spans), 0);
    // Drops the sets from showing the form, so the count below belongs to CalculateBeam alone.
    design.Sets.clear();
    rules.CalculateBeam();
    EXPECT_TRUE(rules.windowsUsed());
    // Five spans give 5 - 2 = 3 windows, and the repeat of the governing one makes four sets.
    const int words = int(spans.split(u' ', Qt::SkipEmptyParts).size());
    // every window, then the governing one again
    ASSERT_EQ(design.Sets.size(), words - 2 + 1);
    // A window of three spans without cantilevers is column 5, hence M5.
    for (const auto& s : design.Sets)
        EXPECT_EQ(s.Master, QStringLiteral("M5"));
    // the window with the highest ratio is designed again last
    EXPECT_EQ(design.Sets.last().Spans, QStringLiteral("2400 2400 2400"));
    // The repeated design comes last so that the design data holds the results of the governing
    // window and not those of the last window cut.
    EXPECT_EQ(rules.designData().GetStressRatio(), 0.9);
    const QStringList reactions = rules.element()->Reactions.split(u' ', Qt::SkipEmptyParts);
    // Two words for the two scripted load cases. Each has a value for every support of the whole
    // beam, although no single window covered them all.
    ASSERT_EQ(reactions.size(), 2);
    EXPECT_EQ(reactions.at(0).split(u',', Qt::SkipEmptyParts).size(), BeamandLintelRules::SupportCount(spans));
    EXPECT_TRUE(rules.element()->ReactionAreaSupported.split(u' ', Qt::SkipEmptyParts).size()
                == BeamandLintelRules::SupportCount(spans));
}

// The flag comes from the calculation, not from the inputs: the rules learn of it once
// CalculateBeam has run. They then hide both size panels and show a text that says why.
TEST(BeamandLintelRules, TooManyCombinationsSayWhyTheSizeControlsAreGone)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    design.TooManyCombinations = true;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.element()->ModelMark = QStringLiteral("Floor beam");
    rules.CalculateBeam();
    EXPECT_TRUE(rules.UnableToCalcLabel.Shown);
    EXPECT_EQ(rules.UnableToCalcLabel.Text,
              "This beam is supporting other beams. There are too many load combinations applied to this beam for "
              "LUMORA to calculate. Seek engineering advice on determining a suitable size for this beam.");
    EXPECT_FALSE(rules.VanrLVLPanel.visible);
    EXPECT_FALSE(rules.VanrIBeamPanel.visible);
    // The two explanations do not appear together, and the labels with the results are hidden as
    // well.
    EXPECT_FALSE(rules.UnableToDesignLabel.Shown);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(rules.CalcLabel[i].Shown) << i;
}

// The first rules object stays alive, so its beam is in the job when the second beam crosses it.
TEST(BeamandLintelRules, NewBeamSupportingCrossedBeamsTakesTheLowestMark)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    BeamandLintelInputs first = J.inputs();
    QuietBeamRules a(first);
    ASSERT_TRUE(a.FormShow());
    BeamandLintelInputs second = J.inputs();
    second.Start = QPoint(6000, 0);
    second.End = QPoint(6000, 9000);
    second.SupportsOtherBeams = true;
    // The higher mark is listed first, so simply taking the first entry would fail the test.
    second.CrossedMembers = {QString::number(a.lineMark() + 13), QString::number(a.lineMark())};
    QuietBeamRules b(second);
    ASSERT_TRUE(b.FormShow());
    EXPECT_EQ(b.lineMark(), a.lineMark());
}

TEST(BeamandLintelRules, MarkHandlingCapacityWarningAndCancel)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    const int mark = rules.lineMark();
    // Blanks are removed from inside the mark as well as around it, and the letter is made upper
    // case.
    rules.MarkEdit = QStringLiteral(" l 4 ");
    EXPECT_TRUE(rules.MarkExit());
    EXPECT_EQ(rules.MarkEdit, QStringLiteral("L4"));
    rules.StressRatioEdit.value = 75;
    // Earlier steps may have raised prompts, so the count before the call is the base for the
    // comparison.
    const int before = int(prompts.texts().size());
    // Returns true together with the warning at 75; at 80 it returns false.
    EXPECT_TRUE(rules.StressRatioExit());
    ASSERT_EQ(prompts.texts().size(), before + 1);
    EXPECT_TRUE(prompts.texts().last().contains(QLatin1String("75% of its allowable strength")));
    rules.StressRatioEdit.value = 80;
    EXPECT_FALSE(rules.StressRatioExit());
    rules.CancelBtnClick();
    // Cancelling a new member takes it out of the job again, so its mark is no longer found.
    EXPECT_FALSE(J.job.GetElementData().SetFloorBeam(mark, 1));
}

TEST(BeamandLintelRules, OKStoresTheMemberAndItsDesignMark)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    // Choosing the type gives the member its model. Without one there is no calculation to store.
    EXPECT_TRUE(rules.MemberTypeChosen(QStringLiteral("Floor beam")));
    rules.MarkEdit = QStringLiteral("B1");
    ASSERT_TRUE(rules.OKBtnClick());
    // Looks the member up in the job again, to check what was stored there and not what the rules
    // object still holds.
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(rules.lineMark(), 1));
    const TElemenData* e = J.job.GetElementData().GetFloorBeamPtr();
    EXPECT_EQ(e->Mark, QStringLiteral("B1"));
    EXPECT_TRUE(e->DesignBeam);
    EXPECT_FALSE(e->Reactions.isEmpty());
    TDesignData stored;
    // A new TDesignData loaded from the job folder proves that the design was written to file
    // under the mark typed in.
    EXPECT_TRUE(stored.LoadMark(mct_Australia, J.jobFolder(), QStringLiteral("House"), J.folder.path(),
                                QStringLiteral("B1")));
    EXPECT_FALSE(stored.GetMasterMark().isEmpty());
    // OK also enters the member in the job's schedule, where it is found by its line mark and not
    // by the text "B1".
    bool scheduled = false;
    for (const TSchedulePointer& s : J.job.GetStartMemberSchedule())
        scheduled = scheduled || s.SearchMark == rules.lineMark();
    EXPECT_TRUE(scheduled);
}

// Ticking an option box or changing the capacity designs the member at once;
// Cancel must leave the member and its design mark as they were opened.
TEST(BeamandLintelRules, CancelKeepsTheOptionsAndCapacityTheMemberWasOpenedWith)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    int mark = 0;
    {
        // The first rules object creates and stores B1 and is gone at the end of this block, so
        // the second one opens a finished member.
        QuietBeamRules rules(J.inputs());
        ASSERT_TRUE(rules.FormShow());
        ASSERT_TRUE(rules.MemberTypeChosen(QStringLiteral("Floor beam")));
        rules.MarkEdit = QStringLiteral("B1");
        ASSERT_TRUE(rules.OKBtnClick());
        mark = rules.lineMark();
    }
    BeamandLintelInputs in = J.inputs(false);
    in.LineMark = mark;
    QuietBeamRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    // The starting values have to differ from those set below, or restoring them would prove
    // nothing.
    ASSERT_FALSE(rules.chbSteelToTimberDesign);
    ASSERT_EQ(rules.StressRatioEdit.value, 100);
    rules.AnalyseLoadsOnlySelect = true;
    rules.chbSteelToTimberDesign = true;
    rules.chbIgnoreIBeamPenetration = true;
    rules.StressRatioEdit.value = 90;
    rules.CalculateBeam();
    // Shows that the calculation had already carried the option into the design data, so Cancel
    // has a real change to undo.
    ASSERT_TRUE(rules.designData().GetSteelToTimberDesign());
    rules.CancelBtnClick();

    EXPECT_FALSE(rules.chbSteelToTimberDesign);
    EXPECT_FALSE(rules.AnalyseLoadsOnlySelect);
    EXPECT_FALSE(rules.chbIgnoreIBeamPenetration);
    EXPECT_EQ(rules.StressRatioEdit.value, 100);
    // Cancel has three places to restore: the fields of the dialog checked above, the element in
    // the job, and the design mark on file.
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(mark, 1));
    const TElemenData* e = J.job.GetElementData().GetFloorBeamPtr();
    EXPECT_FALSE(e->SteelToTimberDesign);
    EXPECT_FALSE(e->AnalyseLoadsOnly);
    TDesignData stored;
    ASSERT_TRUE(stored.LoadMark(mct_Australia, J.jobFolder(), QStringLiteral("House"), J.folder.path(),
                                QStringLiteral("B1")));
    EXPECT_FALSE(stored.GetSteelToTimberDesign());
    EXPECT_FALSE(stored.GetAnalyseMemberOnly());
    EXPECT_FALSE(stored.GetIgnoreIBeamPenetration());
    EXPECT_EQ(stored.GetDesignCapacity(), 100);
}

TEST(BeamandLintelRules, ReactionsOfCarriedMembersAndMemberFilesBecomeAppliedLoads)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    // B9 is carried: its support 2 gives 20 kN in case 1, 21 kN in case 2
    TDefaultFloorBeamData defaults;
    const int carried =
        J.job.AddFloorBeamData(mct_Australia, QStringLiteral("B9"), QPoint(3000, 0), QPoint(3000, 2000), QString(),
                               QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("L"),
                               J.folder.path(), 1, -1, true, false, defaults);
    // SetFloorBeam makes the beam current and GetFloorBeamPtr then returns that one, so the two
    // calls belong together.
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(carried, 1));
    TElemenData* b9 = J.job.GetElementData().GetFloorBeamPtr();
    // Load cases are separated by blanks and supports by commas, so the second number of each word
    // belongs to support 2: 20 and 21.
    b9->Reactions = QStringLiteral("10.00,20.00, 11.00,21.00,");
    b9->LCStr = QStringLiteral("G+Q,1.2G+1.5Q,");
    b9->LoadFactorStr = QStringLiteral("1.00 1.00,1.20 1.50,");
    // One area per support; support 2 carries the 4.50 that later appears on the frame label.
    b9->ReactionAreaSupported = QStringLiteral("3.00 4.50 ");

    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    TElemenData* e = rules.element();
    e->ModelMark = QStringLiteral("Floor beam");
    // The parts are mark, support and location. The location of 20000 lies beyond the 12000 mm
    // beam on purpose.
    e->AppliedReactions = QStringLiteral("B9,2,20000");
    QFile::remove(J.jobFolder() + QStringLiteral("Other.NBM"));
    TApplyReactionFromOtherLevelRecord gone;
    gone.KelvraCompFile = QStringLiteral("/nowhere/Gone.NBM");
    gone.MemberMark = QStringLiteral("M1");
    TApplyReactionFromOtherLevelRecord moved;
    // The folder of this path does not exist, but a file with the same name is created in the job
    // folder below. The other record has no such file and has to be reported.
    moved.KelvraCompFile = QStringLiteral("/nowhere/Other.NBM");
    moved.MemberMark = QStringLiteral("M2");
    ASSERT_TRUE(QFile(J.jobFolder() + QStringLiteral("Other.NBM")).open(QIODevice::WriteOnly));
    e->ApplyReactionFromOtherLevel_ = {gone, moved};
    design.Sets.clear();
    rules.CalculateBeam();
    ASSERT_FALSE(design.Sets.isEmpty());
    int length = 0;
    // Cantilevers carry a minus sign, so the absolute values are added to get the full length.
    for (const QString& w : rules.designSpans().split(u' ', Qt::SkipEmptyParts))
        length += std::abs(w.toInt());
    // the reference past the member acts at its end
    EXPECT_TRUE(design.Sets.first().Loads.startsWith(QString::number(length) + QStringLiteral(",20.00,21.00,~")))
        << design.Sets.first().Loads.toStdString();
    // The file that cannot be found is named in a prompt, and the design still goes ahead with the
    // other loads.
    EXPECT_TRUE(prompts.texts().contains(
        QStringLiteral("Unable to find file \"/nowhere/Gone.NBM\" to apply reaction from mark \"M1\".")))
        << prompts.texts().join(u'|').toStdString();
    // the supported area of the reaction goes on the frame label once,
    // whatever the number of runs
    rules.CalculateBeam();
    // After two runs the label is still +4.5 and not +4.5+4.5: the term is not added again to a
    // label that already has it.
    EXPECT_EQ(rules.member().GetFrameLabel(), QStringLiteral("+4.5"));
    // the file found only in the job folder is taken from there
    EXPECT_EQ(rules.element()->ApplyReactionFromOtherLevel_.value(1).KelvraCompFile,
              J.jobFolder() + QStringLiteral("Other.NBM"));
}

TEST(BeamandLintelRules, AMemberFilesReactionsComeWithTheFactorsTheyWereWorkedWith)
{
    // M2 of another level's member file, designed by limit states: 2 kN
    // dead (2.70 as 1.35G) and 3 kN live (6.90 as 1.2G + 1.5Q) at support 1
    for (bool limitState : {true, false}) {
        SCOPED_TRACE(limitState ? "limit state" : "permissible stress");
        // Each pass gets its own job folder, so the file written by one pass cannot be read by the
        // other.
        BeamJob J;
        ScriptedPrompts prompts;
        ScriptedBeamDesign design;
        {
            TKelvracompData upper;
            upper.PutBM_Mark(QStringLiteral("M2"));
            upper.Putmat(u'T');
            upper.PutDesignInLimitState(limitState);
            // With limit states the first case is 1.35 x 2 = 2.70 and the second 1.2 x 2 + 1.5 x 3
            // = 6.90. Under permissible stress they are the plain sums 2 and 2 + 3 = 5.
            upper.PutActualReacts(1, 1, LA_Xaxis_, limitState ? 2.70 : 2.0);
            upper.PutActualReacts(1, 2, LA_Xaxis_, limitState ? 6.90 : 5.0);
            upper.PutAppliedLoadCombHeading(1, QStringLiteral("G"));
            upper.PutAppliedLoadCombHeading(2, QStringLiteral("G+Q"));
            // Writes Upper.NBM into the job folder, from which the beam below reads it back.
            upper.SaveCurrentMark(mct_Australia, J.jobFolder(), QStringLiteral("Upper"), nullptr, nullptr);
        }
        QuietBeamRules rules(J.inputs());
        ASSERT_TRUE(rules.FormShow());
        TElemenData* e = rules.element();
        e->ModelMark = QStringLiteral("Floor beam");
        TApplyReactionFromOtherLevelRecord r;
        r.KelvraCompFile = J.jobFolder() + QStringLiteral("Upper.NBM");
        r.MemberMark = QStringLiteral("M2");
        r.ReactionNumber = 1;
        r.Location = 1000;
        e->ApplyReactionFromOtherLevel_ = {r};
        design.Sets.clear();
        rules.CalculateBeam();
        ASSERT_FALSE(design.Sets.isEmpty()) << prompts.texts().join(u'|').toStdString();
        // The file is still there after the design that read it.
        ASSERT_TRUE(QFile::exists(r.KelvraCompFile));
        const auto& in = design.Sets.first();
        // The location comes first, then one value per load case, then the ~ that ends the load.
        // The headings and the factors end in the same way.
        EXPECT_EQ(in.Loads, limitState ? "1000,2.70,6.90,~" : "1000,2.00,5.00,~");
        EXPECT_EQ(in.Headings, "G,G+Q,~");
        // the carrying beam splits them back into 2 kN dead and 3 kN live
        EXPECT_EQ(in.Factors, limitState ? "1.35 1.50,1.20 1.50,~" : "1.00 1.00,1.00 1.00,~");
    }
}

TEST(BeamandLintelRules, OKNamesDependantsOnlyWhenTheRatioChanged)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    EXPECT_TRUE(rules.MemberTypeChosen(QStringLiteral("Floor beam")));
    rules.MarkEdit = QStringLiteral("B1");
    ASSERT_TRUE(rules.OKBtnClick());
    TDefaultFloorBeamData defaults;
    const int other =
        J.job.AddFloorBeamData(mct_Australia, QStringLiteral("B7"), QPoint(3000, 2000), QPoint(3000, 9000), QString(),
                               QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("L"),
                               J.folder.path(), 1, -1, true, false, defaults);
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(other, 1));
    // B7 carries reaction 1 of B1, which makes it the dependant that a change to B1 can affect.
    J.job.GetElementData().GetFloorBeamPtr()->AppliedReactions = QStringLiteral("B1,1,3000");
    // Starts out as OK, so a false later on has to come from the reopening.
    J.job.GetElementData().GetFloorBeamPtr()->MemberOK = true;

    // Opens the stored beam, presses OK and returns the prompts raised meanwhile. Ratio is what
    // the design gives this time.
    auto reopen = [&](double Ratio) {
        BeamandLintelInputs in = J.inputs(false);
        in.LineMark = rules.lineMark();
        QuietBeamRules again(in);
        EXPECT_TRUE(again.FormShow());
        design.Ratios.clear();
        // Scripts the ratio for all span sets designed so far, whatever their spans are, so the
        // repeated design meets one of them.
        for (const auto& s : design.Sets)
            design.Ratios[s.Spans] = Ratio;
        const int before = int(prompts.texts().size());
        EXPECT_TRUE(again.OKBtnClick());
        return prompts.texts().mid(before);
    };
    // unchanged: nothing scanned
    EXPECT_TRUE(reopen(0.5).filter(QStringLiteral("Changes to this member")).isEmpty());
    // Reopening B1 changes which beam is current, so B7 has to be selected again before its
    // pointer is read.
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(other, 1));
    EXPECT_TRUE(J.job.GetElementData().GetFloorBeamPtr()->MemberOK);
    // changed: B7 named and no longer OK
    const QStringList said = reopen(0.7).filter(QStringLiteral("Changes to this member"));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().contains(QStringLiteral("B7")));
    ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(other, 1));
    EXPECT_FALSE(J.job.GetElementData().GetFloorBeamPtr()->MemberOK);
}

TEST(BeamandLintelRules, SizeSearchKeepsTheDialogDisabledAndSaysWhenNothingPasses)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    EXPECT_TRUE(rules.MemberTypeChosen(QStringLiteral("Floor beam")));
    rules.VanrSelectTimber.text = QStringLiteral("LVL");
    rules.VanrLVLPanel.visible = true;
    // Two widths and two depths give four sizes for each number of plies.
    rules.VanrWidthEdit.items = {QStringLiteral("45"), QStringLiteral("63")};
    rules.VanrDepthEdit.items = {QStringLiteral("150"), QStringLiteral("200")};
    rules.VanrGradeEdit.text = QStringLiteral("E14");
    // A ratio of 1.5 for the known span sets makes every size fail, so the search runs through to
    // its end.
    for (const auto& s : design.Sets)
        design.Ratios[s.Spans] = 1.5;
    QStringList lines;
    QList<bool> enabled;
    rules.Search.Line = [&](const QString& L) { lines << L; };
    rules.EnableDialog = [&](bool E) { enabled << E; };
    EXPECT_FALSE(rules.VanrAutoSelTimbClick());
    // The dialog is disabled once for the whole search and enabled again even though nothing
    // passed.
    ASSERT_EQ(enabled, (QList<bool>{false, true}));
    // Four sizes with four numbers of plies make 16 lines. The depth changes fastest, then the
    // width, then the number of plies.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.at(0), QStringLiteral("LVL 1/150x45 E14"));
    EXPECT_EQ(lines.at(1), QStringLiteral("LVL 1/200x45 E14"));
    EXPECT_EQ(lines.at(2), QStringLiteral("LVL 1/150x63 E14"));
    EXPECT_EQ(lines.at(4), QStringLiteral("LVL 2/150x45 E14"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("No combination for LVL will work.  Select another timber."));
}

TEST(BeamandLintelRules, EndBearingLengthAndTheEndSupportDialogsInputs)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    TElemenData* e = rules.element();
    // The right end has to rest on a support with a mark, since the inputs for its dialog are
    // compared with that mark below.
    ASSERT_GT(e->RightBearMark, 0);
    e->FullBearingLeft = 1;    // half the 90 mm inner frame
    e->FullBearingRight = 2;   // the whole of it
    rules.SetEndBearingLength();
    // Half of the 90 mm frame on the left is 45 and the whole on the right is 90; the shorter one
    // is used.
    EXPECT_EQ(rules.element()->EndBearingLength, 45);
    rules.element()->FullBearingLeft = 0;   // hung: 90 for the calculation
    rules.SetEndBearingLength();
    EXPECT_EQ(rules.element()->EndBearingLength, 90);
    // True asks for the right end, so Left is false and the bearing mark is that of the right
    // support.
    const EndSupportInputs in = rules.EndSupportInputsFor(true);
    EXPECT_FALSE(in.Left);
    EXPECT_EQ(in.BearingMark, rules.element()->RightBearMark);
    EXPECT_EQ(in.MemberMark, rules.lineMark());
    EXPECT_EQ(in.MaximumBearingLength, 90);
    EXPECT_EQ(in.Job, &J.job);
}

namespace {

// A new floor beam across the job's box with its member type and mark B1,
// its size shown as 1/240x45 of the sized-timber panel.
struct TypedBeam {
    // The order of these members matters: rules is built last, from inputs that read J, and the
    // design service has to be installed before the constructor body shows the form. They are
    // destroyed in the reverse order.
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules;
    explicit TypedBeam(bool Lintel = false) : rules(lintelInputs(Lintel))
    {
        EXPECT_TRUE(rules.FormShow());
        EXPECT_TRUE(rules.MemberTypeChosen(QStringLiteral("Floor beam")));
        rules.MarkEdit = QStringLiteral("B1");
        // The visible panel decides whether the size is read as sawn depth and width or as an
        // I-beam, so both flags are set.
        rules.VanrLVLPanel.visible = true;
        rules.VanrIBeamPanel.visible = false;
        rules.VanrDepthEdit.text = QStringLiteral("240");
        rules.VanrWidthEdit.text = QStringLiteral("45");
        rules.VanrNumberOfEdit.value = 1;
        TElemenData* e = rules.element();
        // Full bearing at both ends keeps the bracket checks out of the way; a test that wants
        // them sets an end to 0.
        e->FullBearingLeft = e->FullBearingRight = 2;
    }
    BeamandLintelInputs lintelInputs(bool Lintel)
    {
        BeamandLintelInputs in = J.inputs();
        in.Lintel = Lintel;
        return in;
    }
    // reactions of the member's two supports in load case 1, kN
    void react(double Left, double Right)
    {
        // The support comes first and the load case second.
        rules.designData().PutReaction(1, 1, Left);
        rules.designData().PutReaction(2, 1, Right);
    }
};

} // namespace

TEST(BeamandLintelRules, BracketsAreCheckedPerEndOnOKAndKeepTheirOwnFixing)
{
    TypedBeam b;
    QFile catalogue(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_checks.sys"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    // The bracket checks read this catalogue from the program folder, so the fixture is written
    // there under the expected name.
    b.J.folder.write(QStringLiteral("CONNECT DATA.SYS"), catalogue.readAll());
    TElemenData* e = b.rules.element();
    // An end with bearing 0 hangs from a bracket, and the supply flags make both brackets ours to
    // check.
    e->FullBearingLeft = e->FullBearingRight = 0;
    e->SupplyBracketLeft = e->SupplyBracketRight = true;
    e->HangLeft = e->HangRight = QStringLiteral("HD 240");
    // the design of OK replaces the reactions: the check sees those of the
    // design before it
    b.react(7.0, 14.0);
    b.design.Ratios.clear();
    ASSERT_TRUE(b.rules.OKBtnClick()) << b.prompts.texts().join(u'|').toStdString();
    ASSERT_TRUE(b.J.job.GetElementData().SetFloorBeam(b.rules.lineMark(), 1));
    e = b.J.job.GetElementData().GetFloorBeamPtr();
    // The same bracket takes a different fixing at each end: 7 kN on the left needs detail 2, 14
    // kN on the right needs detail 3.
    EXPECT_EQ(e->HangLeftConnectionDetail_, 2);
    EXPECT_EQ(e->HangRightConnectionDetail, 3);

    // 63 wide does not fit the hanger: the dialog stays open
    b.rules.VanrWidthEdit.text = QStringLiteral("63");
    const int before = int(b.prompts.texts().size());
    EXPECT_FALSE(b.rules.OKBtnClick());
    // A refused OK has to leave the result unset, or the dialog would count as accepted.
    EXPECT_FALSE(b.rules.ModalResultOK);
    ASSERT_GT(b.prompts.texts().size(), before);
    // The prompt at index before is the first one raised by this OK.
    EXPECT_EQ(b.prompts.texts().at(before),
              QStringLiteral("The selected bracket HD 240 is not wide enough for the selected timber.\nPlease select "
                             "another bracket."));
    // ends whose connections are by others are not ours to check
    b.rules.element()->ConnectionsByOthersLeft = b.rules.element()->ConnectionsByOthersRight = true;
    EXPECT_TRUE(b.rules.OKBtnClick());
}

TEST(BeamandLintelRules, ABracketNoLongerFittingTheChangedSizeIsToldOnce)
{
    TypedBeam b;
    TConnectionDesignData jh;
    jh.PutFName(QStringLiteral("JH140-45.jpg"));
    jh.PutConnectName(QStringLiteral("JH 140/45"));
    // Minimum and maximum are equal, so the bracket takes a member of exactly 140 x 45.
    jh.PutBracketDepthMin(140);
    jh.PutBracketDepthMax(140);
    jh.PutBracketWidthMin(45);
    jh.PutBracketWidthMax(45);
    ASSERT_TRUE(jh.Save(b.J.folder.path()));
    TElemenData* e = b.rules.element();
    e->FullBearingLeft = 0;
    e->SupplyBracketLeft = true;
    e->HangLeft = QStringLiteral("JH 140/45");
    // Counts just the prompts that name this bracket; others do not disturb the test.
    const auto told = [&b] { return b.prompts.texts().filter(QStringLiteral("JH 140/45")); };
    // Changes the size as a user would: both texts first, then the handler that checks the
    // brackets.
    const auto resize = [&b](const char* Depth, const char* Width) {
        b.rules.VanrDepthEdit.text = QString::fromLatin1(Depth);
        b.rules.VanrWidthEdit.text = QString::fromLatin1(Width);
        b.rules.VanrWidthEditClick();
    };
    resize("140", "45");
    EXPECT_TRUE(told().isEmpty()) << "140 x 45 is what the bracket takes";
    resize("140", "35");
    EXPECT_EQ(told(), QStringList({"The bracket JH 140/45 at the left end does not fit a member of 140 x 35 mm. "
                                   "Select another bracket for that end."}));
    resize("140", "35");
    EXPECT_EQ(told().size(), 1) << "told once for the size";
    // two plies of 45: 90 wide; a deeper member misses the depth range
    b.rules.VanrNumberOfEdit.value = 2;
    // The width compared is that of all plies together: 2 x 45 = 90 against a bracket for 45.
    resize("140", "45");
    resize("190", "45");
    // One message from the narrower size and one from each of the two sizes just tried.
    EXPECT_EQ(told().size(), 3);
    EXPECT_EQ(told().at(1), QStringLiteral("The bracket JH 140/45 at the left end does not fit a member of 140 x 90 mm. "
                                           "Select another bracket for that end."));
    // a bracket by others, or an end on full bearing, is not ours to judge
    b.rules.element()->SupplyBracketLeft = false;
    // This size does not fit the bracket either, so the count staying at 3 is due to the supply
    // flag.
    resize("240", "45");
    EXPECT_EQ(told().size(), 3);
}

TEST(BeamandLintelRules, RafterCutEndsOfAnIBeamAreCheckedWithTheReactionOfTheDesign)
{
    struct Case {
        double reaction;
        bool passes, stiffened;
    };
    // The scripted reactions fall into three ranges: 6 kN passes as it is, 11 kN passes with
    // stiffeners, and 13 kN is refused even so.
    const Case cases[] = {{6.0, true, false}, {11.0, true, true}, {13.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        TypedBeam b;
        b.rules.VanrLVLPanel.visible = false;
        b.rules.VanrIBeamPanel.visible = true;
        b.rules.VanrNumOfIBeamEdit.value = 1;
        // The cut is at the right end, so that is the reaction that counts.
        b.rules.element()->AddRafterCutRight = true;
        // The 30 kN on the left is above the 13 kN refused on the right and would fail every case
        // if that end were checked too.
        b.react(30.0, c.reaction);   // the left end has no rafter cut
        const int before = int(b.prompts.texts().size());
        EXPECT_EQ(b.rules.OKBtnClick(), c.passes);
        // On refusal no stiffeners are set: the 13 kN case leaves the flag false.
        EXPECT_EQ(b.rules.element()->StiffenRafterCutRight, c.stiffened);
        EXPECT_EQ(b.prompts.texts().mid(before).contains(TakeoffUtilities::RafterCutMessage), !c.passes);
    }
    // without the I-beam panel the stiffeners go
    TypedBeam b;
    // Both flags are set beforehand, so OK has to clear them for a sawn beam.
    b.rules.element()->StiffenRafterCutLeft = b.rules.element()->StiffenRafterCutRight = true;
    EXPECT_TRUE(b.rules.OKBtnClick());
    EXPECT_FALSE(b.rules.element()->StiffenRafterCutLeft);
    EXPECT_FALSE(b.rules.element()->StiffenRafterCutRight);
}

TEST(BeamandLintelRules, ApplyReactionsDesignsAgainOrClosesForAPickOnAnotherLevel)
{
    TypedBeam b;
    QList<int> opened;
    int answer = 0;
    // Stands in for the dialog that picks reactions: it gives the element one reaction and returns
    // in Level the level on which the user wants to go on picking, or 0 for none.
    b.rules.Dialogs.AddReactions = [&](TElemenData& Element, const QString& SpanText, int& Level) {
        EXPECT_EQ(SpanText, b.rules.SpanLabel);
        opened << Element.SearchMark;
        TApplyReactionFromOtherLevelRecord r;
        r.Level = 2;
        r.ReactionNumber = 1;
        r.Location = 1500;
        r.MemberMark = QStringLiteral("J3");
        Element.ApplyReactionFromOtherLevel_ = {r};
        Level = answer;
        return true;
    };
    // placed on this level: designed again, the reaction listed
    b.design.Sets.clear();
    // False means that the beam dialog stays open.
    EXPECT_FALSE(b.rules.ApplyReactionsBtnClick());
    EXPECT_EQ(opened, QList<int>{b.rules.lineMark()});
    EXPECT_FALSE(b.design.Sets.isEmpty());
    EXPECT_TRUE(b.rules.ReactionsConsideredLabel.Shown);
    EXPECT_EQ(b.rules.ReactionsConsideredLabel.Text,
              QStringLiteral("Beam designed has allowed for the following reactions; \nL2 Reaction 1 from J3 at "
                             "1500mm.\n"));
    EXPECT_EQ(b.rules.reactionLevel(), 0);
    // a pick on level 2: OK without the user, the level handed back
    answer = 2;
    // True means that the dialog closes, so that the pick can be made on the other level.
    EXPECT_TRUE(b.rules.ApplyReactionsBtnClick());
    EXPECT_TRUE(b.rules.ModalResultOK);
    EXPECT_EQ(b.rules.reactionLevel(), 2);
    TDesignData stored;
    // The member was stored by this path although OKBtnClick was not called by the test, so the
    // work is kept while the user is on the other level.
    EXPECT_TRUE(stored.LoadMark(mct_Australia, b.J.jobFolder(), QStringLiteral("House"), b.J.folder.path(),
                                QStringLiteral("B1")));
}

TEST(BeamandLintelRules, TheFirstPaintPlacesAReactionJustPickedOnce)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    BeamandLintelInputs in = J.inputs();
    // Opens the dialog as it is when coming back from a pick on level 2.
    in.ReactionLevel = 2;
    QuietBeamRules rules(in);
    int opened = 0;
    rules.Dialogs.AddReactions = [&](TElemenData&, const QString&, int& Level) {
        ++opened;
        // Returning 0 says that the picking is finished, which keeps the second paint from opening
        // the dialog again.
        Level = 0;
        return true;
    };
    ASSERT_TRUE(rules.FormShow());
    // Showing the form must not open it; that waits for the first paint.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(rules.FormPaint());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rules.reactionLevel(), 0);
    EXPECT_FALSE(rules.FormPaint());
    EXPECT_EQ(opened, 1);
}

TEST(BeamandLintelRules, ConvertToBeamByOthersMovesALintelAndDropsItFromTheReactions)
{
    // True opens the member as a lintel, so it starts out in the list of lintels.
    TypedBeam b(true);
    const int mark = b.rules.lineMark();
    b.rules.element()->Mark = QStringLiteral("L1");
    TDefaultFloorBeamData defaults;
    const int other =
        b.J.job.AddFloorBeamData(mct_Australia, QStringLiteral("B7"), QPoint(3000, 2000), QPoint(3000, 9000),
                                 QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                 QStringLiteral("L"), b.J.folder.path(), 1, -1, true, false, defaults);
    TTakeoffElementData& E = b.J.job.GetElementData();
    ASSERT_TRUE(E.SetFloorBeam(other, 1));
    // B7 refers to the lintel and to another member. Just the reference to L1 may go, since a beam
    // by others has no reactions of its own to pass on.
    E.GetFloorBeamPtr()->AppliedReactions = QStringLiteral("L1,1,3000 P9,2,100");
    b.rules.BeamByOthersBtnClick();
    EXPECT_TRUE(b.rules.convertToBeamByOthers());
    EXPECT_FALSE(b.rules.ModalResultOK);
    // The line mark stays the same: it is no longer found among the lintels but is found among the
    // floor beams.
    EXPECT_FALSE(E.SetLintels(mark, 1));
    ASSERT_TRUE(E.SetFloorBeam(mark, 1));
    EXPECT_FALSE(E.GetFloorBeamPtr()->DesignBeam);
    ASSERT_TRUE(E.SetFloorBeam(other, 1));
    // The removed reference may leave blanks behind, so the text is simplified before comparing.
    EXPECT_EQ(E.GetFloorBeamPtr()->AppliedReactions.simplified(), QStringLiteral("P9,2,100"));
}

TEST(BeamandLintelRules, DetailedCalcsShowTheMemberUnderItsDesignMark)
{
    TypedBeam b;
    b.rules.designData().PutMark(QStringLiteral("B1"));
    // Between calculations the member carries the mark of its model. The view needs the design
    // mark instead, so it is changed for the view and then put back.
    const QString modelMark = b.rules.member().GetBM_Mark();
    QString shown;
    // Reads the mark while the view is open, because it has been restored by the time the button
    // handler returns.
    b.rules.Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData&,
                                  const MemberCalculation::CalculateOptions&) { shown = Member.GetBM_Mark(); };
    b.design.Sets.clear();
    b.rules.ViewDetailedCalcsBtnClick();
    EXPECT_EQ(shown, QStringLiteral("B1"));
    EXPECT_EQ(b.rules.member().GetBM_Mark(), modelMark);
    // designed before the view and again after it
    EXPECT_EQ(b.design.Sets.size(), 2);
}

TEST(BeamandLintelRules, DetailedCalcsAddTheReactionsOfTheCarriedMembersTheSpanSetWasDesignedWith)
{
    // over posts every 2400 mm the beam is designed in windows: the view
    // gets the loads of the window designed last, the governing one
    for (const int posts : {0, 2400}) {
        SCOPED_TRACE(posts);
        BeamJob J;
        ScriptedPrompts prompts;
        ScriptedBeamDesign design;
        // the window carrying B9 governs
        design.LoadedRatio = 0.8;
        TDefaultFloorBeamData defaults;
        const int carried = J.job.AddFloorBeamData(
            mct_Australia, QStringLiteral("B9"), QPoint(4000, 0), QPoint(4000, 2000), QString(), QString(), QString(),
            QString(), QString(), QString(), QString(), QStringLiteral("L"), J.folder.path(), 1, -1, true, false,
            defaults);
        ASSERT_TRUE(J.job.GetElementData().SetFloorBeam(carried, 1));
        TElemenData* b9 = J.job.GetElementData().GetFloorBeamPtr();
        b9->Reactions = QStringLiteral("10.00,20.00, 11.00,21.00,");
        b9->LCStr = QStringLiteral("G+Q,1.2G+1.5Q,");
        b9->LoadFactorStr = QStringLiteral("1.00 1.00,1.20 1.50,");
        // With posts at 0 the condition ends the loop at once; x would otherwise never advance.
        for (int x = posts; posts > 0 && x < 12000; x += posts)
            J.job.AddPostsData(QPoint(x, 2000), QStringLiteral("PB%1").arg(x), -1, 1, QString(), QString(), 90, 90);
        QuietBeamRules rules(J.inputs());
        ASSERT_TRUE(rules.FormShow());
        rules.MarkEdit = QStringLiteral("B1");
        rules.element()->ModelMark = QStringLiteral("Floor beam");
        // B9's support 2 is placed at 20000, beyond the 12000 mm beam, so it acts at the far end.
        rules.element()->AppliedReactions = QStringLiteral("B9,2,20000");
        QString viewed;
        int setsBefore = -1;
        int shown = 0;
        rules.Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData&,
                                    const MemberCalculation::CalculateOptions& Options) {
            ++shown;
            // The beam is designed again after the view, so the number of sets is noted while the
            // view is open.
            setsBefore = int(design.Sets.size());
            ASSERT_TRUE(Options.AddGravityLoads);
            TDynamicLoadData gravity;
            // The scripted option writes its loads into the frame label, which the next line
            // reads.
            Options.AddGravityLoads(gravity, Member);
            viewed = Member.GetFrameLabel();
        };
        design.Sets.clear();
        rules.ViewDetailedCalcsBtnClick();
        ASSERT_EQ(shown, 1);
        ASSERT_GT(setsBefore, 0);
        // The set designed last before the view opened; its loads are the ones the view has to
        // show.
        const QString last = design.Sets.at(setsBefore - 1).Loads;
        // B9's support 2 (20 kN, 21 kN) is on the beam
        EXPECT_TRUE(last.contains(QStringLiteral(",20.00,21.00,~"))) << last.toStdString();
        EXPECT_EQ(viewed, last);
        ASSERT_FALSE(design.ViewLoads.isEmpty());
        // The options were asked for with the same loads, so both the request and the result agree
        // with the design.
        EXPECT_EQ(design.ViewLoads.last(), last);
    }
}

TEST(BeamandLintelRules, BracketNamesUnderTheSupportPictures)
{
    struct Case {
        const char* name;
        bool byOthers;
        TConnectionsByOthers type;
        int bearing;
        bool supplied;
        const char* expected;
    };
    const Case cases[] = {
        {"engineering details", true, EngineeringSpecification, 0, true, "as per engineering details"},
        {"architectural details", true, ArchitecturalDetails, 0, true, "as per architectural details"},
        {"described by others", true, OtherDescription, 0, true, ""},
        {"bears on its support", false, EngineeringSpecification, 1, true, ""},
        {"our bracket", false, EngineeringSpecification, 0, true, "HD 240"},
        {"a bracket by others", false, EngineeringSpecification, 0, false, "JH 90"},
    };
    // One beam serves all cases, so each case sets every field that the label of the right end
    // depends on.
    TypedBeam b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TElemenData* e = b.rules.element();
        // This flag comes first: where the connection is by others, its type decides the text even
        // though a bracket is named and supplied.
        e->ConnectionsByOthersRight = c.byOthers;
        e->ConnectionsByOthersTypeRight = c.type;
        // An end that rests on its support shows no bracket, whatever name is still stored.
        e->FullBearingRight = c.bearing;
        e->SupplyBracketRight = c.supplied;
        e->HangRight = QStringLiteral("HD 240");
        e->BracketByOthersRight = QStringLiteral("JH 90");
        // The left end rests on its support in every case, so its label has to stay empty.
        e->FullBearingLeft = 2;
        b.rules.ShowBracketNames();
        EXPECT_EQ(b.rules.RightBracketNameLabel, QLatin1String(c.expected));
        EXPECT_TRUE(b.rules.LeftBracketNameLabel.isEmpty());
    }
}

TEST(BeamandLintelRules, RangeOfTimberNeedsACalculationAndTreatmentEnablesItsClass)
{
    BeamJob J;
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    QuietBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    // no member type yet
    ASSERT_EQ(rules.CalcLabel[0].Text, QStringLiteral("NOT CALCULATED"));
    rules.DesignTimberBtnClick();
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Not enough information has been entered to calculate the current member."));
    rules.TreatmentclassSelect.items = {QStringLiteral("H2"), QStringLiteral("H3")};
    rules.LOSPTreatedEdit.checked = true;
    // Ticking enables the class list and takes its first entry; unticking disables it and clears
    // the text.
    rules.LOSPTreatedEditClick();
    EXPECT_TRUE(rules.TreatmentclassSelect.enabled);
    EXPECT_EQ(rules.TreatmentclassSelect.text, QStringLiteral("H2"));
    rules.LOSPTreatedEdit.checked = false;
    rules.LOSPTreatedEditClick();
    EXPECT_FALSE(rules.TreatmentclassSelect.enabled);
    EXPECT_TRUE(rules.TreatmentclassSelect.text.isEmpty());
    // analysing the loads only leaves out the timber and the supports
    EXPECT_TRUE(rules.TimberPanel.visible && rules.EndSupportPanel.visible);
    rules.AnalyseLoadsOnlySelect = true;
    // The panels follow the option in both directions, so switching it off has to bring them back.
    rules.AnalyseLoadsOnlySelectClick();
    EXPECT_FALSE(rules.TimberPanel.visible || rules.EndSupportPanel.visible);
    rules.AnalyseLoadsOnlySelect = false;
    rules.AnalyseLoadsOnlySelectClick();
    EXPECT_TRUE(rules.TimberPanel.visible && rules.EndSupportPanel.visible);
}

TEST(BeamandLintelRules, ATimberChangeWarnsWhenTheMemberIsLongerThanItCanBeOrdered)
{
    TypedBeam b;
    TLumoraClientdata& client = b.J.session.ClientData;
    // The client's own limit is used only while the maximum stock lengths are switched off.
    client.PutUseMaximumStockLengths(false);
    b.rules.VanrSelectTimber.text = QStringLiteral("LVL");
    // the member is some 12 m long with its bearings
    struct Case {
        int override;
        bool warns;
    };
    // A limit of 6000 is shorter than the member and warns; 20000 is long enough, and 0 means that
    // no limit is set.
    for (const Case c : {Case{6000, true}, Case{20000, false}, Case{0, false}}) {
        SCOPED_TRACE(c.override);
        client.PutOverrideMaximumStockLength(c.override);
        // Taken before the handler runs, so the comparison covers all prompts of this one call and
        // a second message would fail it.
        const int before = int(b.prompts.texts().size());
        b.rules.VanrSelectTimberClick(false);
        const QStringList said = b.prompts.texts().mid(before);
        EXPECT_EQ(said, c.warns ? QStringList{QStringLiteral("The length of the current member exceeds the maximum "
                                                             "override order length of 6.0m")}
                                : QStringList());
    }
}

namespace {

// Rules recording what each support's bearing check is given.
class RecordingBeamRules final : public BeamandLintelRules {
public:
    using BeamandLintelRules::BeamandLintelRules;
    // The arguments of one bearing check that the test compares; the others are not kept.
    struct Check {
        int Mark = 0;
        bool End = false;
        int Width = 0;
        QString Grade, Material;
    };
    QList<Check> Checks;

protected:
    SupportBearing checkSupportBearing(int Mark, int, bool End, int, int, int Width, const QString& Grade,
                                       const QString& Material) override
    {
        Checks.append({Mark, End, Width, Grade, Material});
        // An empty result lets the design go on as if the check had nothing to report.
        return {};
    }
    void setTimberDisplay() override {}
    void setDepthList() override {}
};

} // namespace

TEST(BeamandLintelRules, TopPlatesAreCheckedWithTheirGradeAndMaterial)
{
    BeamJob J;
    // Gives the walls a top plate grade of NONE, which is why the two ends arrive at the check
    // without a grade.
    J.folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                   "Cavity=50\nDouble Internal=90\nTopPlateGrade=NONE\n");
    TDefaultFloorBeamData defaults;
    struct Support {
        const char* grade;
        const char* material;
        const char* checkedAs;
    };
    // Without a material, the MGP12 beam is checked as MGP, taken from its grade; a given material
    // such as Hardwood is passed on unchanged.
    const Support supports[] = {{"MGP12", "", "MGP"}, {"F17", "Hardwood", "Hardwood"}};
    QList<int> marks;
    for (int i = 0; i < 2; ++i) {
        // The crossing beams stand at 4000 and 8000, between the walls at the two ends, which
        // makes four supports.
        const int x = 4000 * (i + 1);
        marks << J.job.AddFloorBeamData(mct_Australia, QStringLiteral("S%1").arg(i), QPoint(x, 0), QPoint(x, 9000),
                                        QString(), QString(), QLatin1String(supports[i].material), QStringLiteral("240"),
                                        QStringLiteral("45"), QLatin1String(supports[i].grade), QStringLiteral("A"),
                                        QStringLiteral("L"), J.folder.path(), 1, -1, true, false, defaults);
    }
    ScriptedPrompts prompts;
    ScriptedBeamDesign design;
    RecordingBeamRules rules(J.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.element()->ModelMark = QStringLiteral("Floor beam");
    // Showing the form may already have checked the supports, so the list starts again here.
    rules.Checks.clear();
    rules.CalculateBeam();
    QStringList seen;
    for (const auto& c : rules.Checks)
        seen << QStringLiteral("%1 %2 %3 %4 %5").arg(c.Mark).arg(c.End).arg(c.Width).arg(c.Grade, c.Material);
    SCOPED_TRACE(seen.join(u'|').toStdString() + " / " + rules.supportList().join(u' ').toStdString());
    // One check per support from left to right: a wall, the two crossing beams, a wall.
    ASSERT_EQ(rules.Checks.size(), 4);
    // the walls' top plates are "NONE": not checked
    for (int end : {0, 3}) {
        EXPECT_TRUE(rules.Checks.at(end).End);
        EXPECT_TRUE(rules.Checks.at(end).Grade.isEmpty());
    }
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the left wall, so crossing beam i is at i + 1.
        const RecordingBeamRules::Check& c = rules.Checks.at(i + 1);
        EXPECT_EQ(c.Mark, marks.at(i));
        EXPECT_FALSE(c.End);
        EXPECT_EQ(c.Width, 45);
        EXPECT_EQ(c.Grade, QLatin1String(supports[i].grade));
        EXPECT_EQ(c.Material, QLatin1String(supports[i].checkedAs));
    }
}

TEST(BeamandLintelRules, OKSpellChecksTheNotesWhenTheSettingAsks)
{
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check);
        TypedBeam b;
        // The setting has to be in place before OK, which is what reads it.
        b.J.session.SystemData->PutDoSpellCheck(check);
        int checks = 0;
        b.rules.Dialogs.SpellCheckNotes = [&](QStringList& Notes) {
            ++checks;
            // The notes are changed in the list passed in, so the corrected text is what OK has to
            // store.
            Notes.replaceInStrings(QStringLiteral("teh"), QStringLiteral("the"));
        };
        b.rules.NotesEdit = {QStringLiteral("Over teh door")};
        ASSERT_TRUE(b.rules.OKBtnClick());
        EXPECT_EQ(checks, check ? 1 : 0);
        EXPECT_EQ(b.rules.element()->Notes, check ? QStringLiteral("Over the door") : QStringLiteral("Over teh door"));
    }
}

namespace {

// The range-of-timber dialog choosing Timber.
class ChoosingRange final : public DesignProgramDialogs {
public:
    QString Timber;
    int Opened = 0;
    // Installed like the design service above: the constructor takes over and the destructor puts
    // back what was there.
    ChoosingRange() { m_previous = DesignProgramDialogServices::install(this); }
    ~ChoosingRange() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs&, TDesignData& D, TKelvracompData&) override
    {
        ++Opened;
        // An empty Timber acts as a cancelled dialog: it returns false and leaves the design data
        // untouched.
        if (Timber.isEmpty())
            return false;
        // The choice is returned through the design data; the rules then have to find it in their
        // list of timbers.
        D.PutTimber(Timber);
        return true;
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};

} // namespace

TEST(BeamandLintelRules, DesignRangeOfTimberSelectsTheTimberChosenAndDesignsIt)
{
    TypedBeam b;
    ChoosingRange range;
    b.rules.VanrSelectTimber.items = {QStringLiteral("LVL 10"), QStringLiteral("LVL 13")};
    b.rules.VanrSelectTimber.text = QStringLiteral("LVL 10");
    // A calculated member is needed, as the button otherwise refuses before it opens the dialog.
    ASSERT_NE(b.rules.CalcLabel[0].Text, QStringLiteral("NOT CALCULATED"));
    // cancelled: nothing changes
    b.design.Sets.clear();
    // The dialog opens and is cancelled, so there must be no new design and no change of timber.
    b.rules.DesignTimberBtnClick();
    EXPECT_EQ(range.Opened, 1);
    EXPECT_TRUE(b.design.Sets.isEmpty());
    EXPECT_EQ(b.rules.VanrSelectTimber.text, QStringLiteral("LVL 10"));
    range.Timber = QStringLiteral("LVL 13");
    b.rules.DesignTimberBtnClick();
    EXPECT_EQ(b.rules.VanrSelectTimber.text, QStringLiteral("LVL 13"));
    ASSERT_FALSE(b.design.Sets.isEmpty());
    // Checks the design data as well as the box: the beam was designed with LVL 13, not merely
    // shown with it.
    EXPECT_EQ(b.rules.designData().GetTimber(), QStringLiteral("LVL 13"));
    // a timber no longer listed: the first of the list
    range.Timber = QStringLiteral("Gone");
    // "Gone" is not in the list, so the box falls back to the first timber, LVL 10.
    b.rules.DesignTimberBtnClick();
    EXPECT_EQ(b.rules.VanrSelectTimber.text, QStringLiteral("LVL 10"));
}

TEST(MemberModelButtons, GeometryForLengthsWidthsAreasOrASpacingAndLoadsForLoadVariables)
{
    const struct {
        Variables code;
        int spacing;
        bool geometry;
    } geometry[] = {{spn, 0, false}, {lw0, 0, true}, {ls3, 0, true}, {larea, 0, true}, {WPS, 0, false},
                    {lw4, 0, true},  {ls8, 0, true}, {sl1, 0, false}, {spn, 450, true}};
    for (const auto& c : geometry) {
        SCOPED_TRACE(int(c.code));
        TKelvracompData K;
        K.PutVariableArrayCode(1, c.code);
        K.PutSpacing(c.spacing);
        // A length, width or area variable among the model's variables is enough. The span alone
        // is not, but with a spacing of 450 it is.
        EXPECT_EQ(MemberModelButtons::Geometry(K), c.geometry);
    }
    TKelvracompData K;
    K.PutLoadVariableArrayCode(1, Zspare11);
    // Calculation data is optional: neither its absence nor an empty one makes the loads button
    // appear by itself.
    EXPECT_FALSE(MemberModelButtons::Loads(K, nullptr));
    TKelvraCompCalcData calm;
    EXPECT_FALSE(MemberModelButtons::Loads(K, &calm));
    K.PutLoadVariableArrayCode(1, fll);
    // One load variable is enough, even without calculation data.
    EXPECT_TRUE(MemberModelButtons::Loads(K, nullptr));
}
