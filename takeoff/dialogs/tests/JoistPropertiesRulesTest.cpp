/*
 * Drives the joist properties rules against a job model built in memory, with the engine, the
 * user's answers and the job's span lists replaced by scripted ones. JoistJob supplies the area
 * and the inputs, ScriptedDesign stands in for the design services while it lives, and
 * ScriptedJoistRules hands the run its patterns, holes and sizes. The fixtures are made in the
 * order job, prompts, design, rules, so the rules are destroyed first. FormShow already runs a
 * design: patterns added before it are designed on opening, while later ones need DesignJoistRun
 * or OKBtnClick. Results are read from the recorded calculations, the CalcLabel lines, the prompts
 * and the job data.
 */
#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/tests/WallExtents.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A design service whose calculation passes every mark: each piece
// calculated is recorded with its holes, its stress ratio comes from the
// script (0.5 unless told), each support carries 1.5 kN per support
// number down and 0.25 kN per support number up.
class ScriptedDesign final : public TakeoffDesignServices {
public:
    // One call of VanrCalculateMark. The braced list there fills the members by position, so a
    // change of their order here has to be made there too.
    struct Calculation {
        QString Span, Square, Round, MasterMark;
        int EndBearing = 0;
    };
    QStringList Loaded;
    QList<Calculation> Calculations;
    // Spans passed to CalculateCurrentMember, kept apart from Calculations so that a test can tell
    // the pieces tried from the member worked out in full at the end.
    QStringList Finals;
    // Looked up by the trimmed span string. A ratio up to and including 1.0 passes and anything
    // above fails.
    QMap<QString, double> Ratios;
    // Affects CalculateCurrentMember alone: the pieces calculated before it still pass by their
    // ratio.
    bool BearingFailure = false;
    QStringList Stiffened;     // spans that need web stiffeners
    QStringList Reinforced;    // spans with two cantilever reinforcements
    QString Factors;           // natural frequency factors of every model
    double DynamicRatio = 0;   // what the floor-dynamics check gives, when it runs

    // The services are found through one shared slot, so installing keeps the earlier occupant and
    // the destructor puts it back. Nested instances must end in reverse order, which local
    // variables do by themselves; otherwise a pointer to a destroyed object could be left
    // installed.
    ScriptedDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedDesign() override { TakeoffDialogServices::install(m_previous); }

    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        // A blank mark fails the load and isn't recorded, so Loaded holds just the marks that were
        // really given.
        if (Mark.isEmpty())
            return false;
        Loaded << Mark;
        // K carries the mark on to VanrCalculateMark, which records it; that is how a test sees
        // which configuration a piece was designed with.
        K.PutBM_Mark(Mark);
        // CalculateCurrentMember reads the first of these numbers back from K to decide whether a
        // dynamic ratio is written.
        K.PutNaturalFrequencyFactors(Factors);
        return true;
    }
    bool VanrCalculateMark(const TakeoffDialogContext&, TDesignData& D, TKelvracompData& K, bool,
                           int EndBearing) override
    {
        Calculations.append({D.GetSpanString(), D.GetSquareHole(), D.GetRoundHole(), K.GetBM_Mark(), EndBearing});
        calculate(D);
        // True means that the calculation ran, not that the member passed. Pass or fail is left in
        // D by calculate, as MemberOK and the stress ratio.
        return true;
    }
    // Works in a fixed order: the plain result first, then the dynamic ratio, then a scripted
    // bearing failure, and the labels last because the status text is taken from the final
    // MemberOK.
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData& K,
                                DesignStatusLabels& Labels) override
    {
        Finals << D.GetSpanString();
        calculate(D);
        // the engine runs the check only when the first factor asks for it
        if (K.GetNaturalFrequencyFactors().split(u' ', Qt::SkipEmptyParts).value(0) == u"1") {
            // r is a copy, so the ratio takes effect only when the record is put back. Without the
            // check the field is left as it was, even if DynamicRatio is set.
            TDesignRecord r = D.GetDesignDataRecord();
            r.DynamicResponceRatio = DynamicRatio;
            D.PutDesignDataRecord(r);
        }
        // Has to follow calculate, which sets MemberOK from the ratio alone: at the usual 0.5 the
        // member would otherwise read as OK in spite of the bearing failure.
        if (BearingFailure) {
            D.PutMemberOK(false);
            D.PutBearingFailure(true);
        }
        Labels.Status = D.GetMemberOK() ? QStringLiteral("OK TO USE") : QStringLiteral("NOT SUITABLE");
        Labels.Load = BearingFailure ? QStringLiteral("Bearing failure - increase bearing area") : QString();
        return true;
    }
    QString GetMaxDeflectionString(const TDesignData&, const TKelvracompData&) override
    {
        return QStringLiteral("Max. deflection = 7mm from Live Load");
    }

private:
    // Shared by both calculation calls, so the final member gets the same ratio and reactions as
    // the piece with the same spans did before.
    void calculate(TDesignData& D)
    {
        // Trimmed because a pattern may come with a trailing blank, as "3000 " does in one test;
        // it still finds the ratio scripted for "3000".
        const double ratio = Ratios.value(D.GetSpanString().trimmed(), 0.5);
        D.PutMemberCalculated(true);
        D.PutStressRatio(ratio);
        D.PutMemberOK(ratio <= 1.0);
        // Fetched after the three puts above, so that putting the copy back can't undo them.
        TDesignRecord r = D.GetDesignDataRecord();
        r.WebStiffner = Stiffened.contains(r.SpanString.trimmed());
        r.CantileverReinForcement = Reinforced.contains(r.SpanString.trimmed());
        // The count turns up again in the area's reinforcement string, where "1 2," stands for
        // pattern index 1 with two reinforcements.
        r.NumCantReinforcement = r.CantileverReinForcement ? 2 : 0;
        D.PutDesignDataRecord(r);
        // Reactions grow with the support number so that a mix-up of supports shows in the totals.
        // Support 2 gets 3.0 down and -0.5 up; uplift is stored as a negative number under the
        // second index.
        for (int support = 1; support <= 10; ++support) {
            D.PutReaction(support, 1, 1.5 * support);
            D.PutReaction(support, 2, -0.25 * support);
        }
    }
    TakeoffDesignServices* m_previous = nullptr;
};

// The rules with the job model's spans, holes and order lengths scripted
// and a timber with a depth list per width.
class ScriptedJoistRules final : public JoistPropertiesRules {
public:
    using JoistPropertiesRules::JoistPropertiesRules;

    // Parallel lists: the same index in each describes one pattern. Add entries through pattern(),
    // which appends to all five, or the lists fall out of step.
    JoistSpanLists Spans;
    QMap<QString, QString> SquareHoles;   // by the joist's coordinates
    QStringList TooLarge;                 // joists crossed by a service too wide
    // Records each length the run asks about, whatever the answer given by OrderLengthOK.
    QList<int> OrderLengths;
    bool OrderLengthOK = true;
    // Counts only the requests for design spans, so the size search can be checked for not reading
    // them again at each size.
    int DesignSpanCalls = 0;
    // QMap sorts its keys, so the widths are offered in text order: "35", "45", "70". The size
    // search test depends on that order.
    QMap<QString, QStringList> DepthsByWidth{{QStringLiteral("45"), {QStringLiteral("190"), QStringLiteral("240")}}};

    // Opens the protected refill to the tests. Call it after changing DepthsByWidth when the form
    // is already showing, or the edits keep the old size.
    void refill() { setTimberDisplay(); }
    // Adds one joist pattern with the marks of the supports at its two ends. A bearing string may
    // hold several marks separated by blanks.
    void pattern(const QString& Span, const QString& Left = QStringLiteral("1"),
                 const QString& Right = QStringLiteral("2"), const QString& Coordinates = QString())
    {
        Spans.Spans << Span;
        // Taken after the append, so the first pattern is joist 3, the second 6 and the third 9. A
        // number that differs from the list position shows whether a label gives the joist's
        // number or its index.
        Spans.Numbers << QString::number(Spans.Spans.size() * 3);
        Spans.LeftBearings << Left;
        Spans.RightBearings << Right;
        // Without given coordinates the position is worked in ("0 1 0 0", "0 2 0 0"), so that two
        // patterns don't share a key in SquareHoles or TooLarge.
        Spans.Coordinates << (Coordinates.isEmpty() ? QStringLiteral("0 %1 0 0").arg(Spans.Spans.size()) : Coordinates);
    }

protected:
    // Gives back the scripted lists whatever the flags say; the flag for design spans only moves
    // the counter.
    void joistSpans(bool DesignSpansOnly, bool, JoistSpanLists& Lists) override
    {
        Lists = Spans;
        if (DesignSpansOnly)
            ++DesignSpanCalls;
    }
    void holeStrings(const QString& Coordinates, bool, QString& Square, QString& Round, QString& Oval,
                     bool& TooLarge) override
    {
        // Coordinates without an entry yield an empty string, which stands for a joist without
        // holes.
        Square = SquareHoles.value(Coordinates);
        Round.clear();
        Oval.clear();
        // The reference parameter hides the member list of the same name, so this-> is needed to
        // reach the list.
        TooLarge = this->TooLarge.contains(Coordinates);
    }
    bool checkOrderLength(int L) override
    {
        OrderLengths << L;
        return OrderLengthOK;
    }
    void setDepthList() override
    {
        // A width missing from the map leaves an empty list, and the depth text then becomes empty
        // too.
        VanrDepthEdit.items = DepthsByWidth.value(VanrWidthEdit.text);
        // The chosen depth survives a change of width if the new width has it. Going from 190 to a
        // width with 240 and 290 selects 240, the first.
        if (!VanrDepthEdit.items.contains(VanrDepthEdit.text))
            VanrDepthEdit.text = VanrDepthEdit.items.value(0);
    }
    void setTimberDisplay() override
    {
        if (VanrSelectTimber.items.isEmpty())
            VanrSelectTimber.items = {QStringLiteral("Test Timber")};
        if (VanrSelectTimber.text.isEmpty())
            VanrSelectTimber.text = VanrSelectTimber.items.first();
        // The visible panel decides which controls the current size is read from, so the solid
        // size edits count here. Tests of I-beam rules switch the two panels afterwards.
        VanrLVLPanel.visible = true;
        VanrIBeamPanel.visible = false;
        VanrWidthEdit.items = DepthsByWidth.keys();
        // The width has to be settled before setDepthList runs, because the depths are looked up
        // by the width's text.
        if (!VanrWidthEdit.items.contains(VanrWidthEdit.text))
            VanrWidthEdit.text = VanrWidthEdit.items.value(0);
        setDepthList();
        VanrGradeEdit.items = {QStringLiteral("F17")};
        VanrGradeEdit.text = QStringLiteral("F17");
    }
};

// Nine master marks, one for each field number that ConfigurationField can return: field 5, three
// equal spans, loads "M5".
const QString NineModels = QStringLiteral("M1,M2,M3,M4,M5,M6,M7,M8,M9");

// A job with a joist area J1 inside its box, the area's boundaries the
// box's four walls, and the member model "Floor joist".
struct JoistJob : DialogsJob {
    // Marks of the external walls on floor 1. The bearing tests rely on walls[i] being the wall
    // under boundary(i), so the order must stay that of the extents given to the area.
    QList<int> walls;
    int area = 0;

    JoistJob() : DialogsJob(1)
    {
        for (const TWallData& w : job.GetTakeoffWallData().GetStartExternalWall(1))
            walls << w.SearchMark;
        const QStringList extents = externalWallExtents(job, 1);
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        area = job.AddNewJoistArea(1, extents, defaults, material);
        TTakeJoistData& joists = job.GetJoistData();
        // The puts below go to the area selected in the joist data, so the new one is selected
        // first.
        joists.SetJoistData(area, 1);
        joists.PutJoistMark(QStringLiteral("J1"));
        joists.PutJoistSpacing(450);
        // Must equal an entry of ModelDescriptions in inputs(), since the model is found by this
        // text.
        joists.PutJoistModelMark(QStringLiteral("Floor joist"));
    }
    // Inputs for opening the existing area. Models is the comma-separated list of master marks
    // paired with "Floor joist"; a test can blank a field in it to leave out a span configuration.
    JoistPropertiesInputs inputs(const QString& Models = NineModels)
    {
        JoistPropertiesInputs in;
        in.Context = context(1);
        in.Context.ModelMarks = {Models};
        in.Context.ModelDescriptions = {QStringLiteral("Floor joist")};
        in.Floor = 1;
        in.AreaMark = area;
        return in;
    }
    // Selects the area again, as the rules may have moved the selection, and returns a reference
    // into the job's own list. A change through it takes effect at once, but fetch it anew after a
    // call that may rebuild the list, as the tests do after OKBtnClick.
    TJoistBoundaryRecord& boundary(int i)
    {
        job.GetJoistData().SetJoistData(area, 1);
        return job.GetJoistData().GetJoistDataPtr()->StartJoistBoundaryRecord[i];
    }
};

QStringList spansOf(const QList<ScriptedDesign::Calculation>& Calculations)
{
    QStringList out;
    for (const auto& c : Calculations)
        out << c.Span;
    return out;
}

} // namespace

// The result is the field's number in the model's list, counted from 1, with 0 where no field
// fits. The negative numbers are overhangs; an empty string gives 0 as well.
TEST(JoistRunRules, ConfigurationFieldsOfTheSpanStrings)
{
    struct Case {
        const char* spans;
        int field;
    };
    const Case cases[] = {
        {"3000", 1}, {"-600 3000", 2}, {"3000 3000", 3}, {"-600 3000 3000", 4}, {"3000 3000 3000", 5},
        {"-600 3000 3000 3000", 6}, {"-600 3000 -600", 7}, {"-600 3000 3000 -600", 8},
        {"-600 3000 3000 3000 -600", 9},
        // a single overhang at the end: S O loads two spans, S S O is not covered
        {"3000 -600", 3}, {"3000 3000 -600", 0}, {"2400 2400 2400 2400", 0}, {"3000 3000 3000 3000 3000", 0},
        {"-600 3000 3000 3000 3000 -600", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        EXPECT_EQ(JoistPropertiesRules::ConfigurationField(QLatin1String(c.spans)), c.field);
    }
}

TEST(JoistRunRules, RunLengthAlongThePitchWithThePlumbCut)
{
    // 3600 / cos 25° = 3972.2 and the plumb cut adds 300 x tan 25° = 139.9, giving 4112.
    EXPECT_EQ(JoistPropertiesRules::RunLength({QStringLiteral("3600")}, 25, 300), 3972 + 140);
    // Shows that the two parts are rounded one by one: 4618.8 and 138.6 become 4619 + 139 = 4758,
    // while rounding their sum would give 4757.
    EXPECT_EQ(JoistPropertiesRules::RunLength({QStringLiteral("4000")}, 30, 240), 4619 + 139);
    // the longest pattern counts, an overhang by its length
    EXPECT_EQ(JoistPropertiesRules::RunLength({QStringLiteral("3000"), QStringLiteral("-600 3000 -600")}, 0, 300),
              4200);
}

// The second argument is the number of values per hole, the last of them its distance along the
// joist; start and length of the piece follow. Holes outside are dropped, and those inside keep
// their size but get a new distance.
TEST(JoistRunRules, HolesInsideAPieceAreMeasuredFromItsStart)
{
    const QString square = QStringLiteral("100,60,5000,100,60,12000,");
    // The piece runs from 600 to 9600, so the hole at 5000 is kept as 5000 - 600 = 4400 and the
    // one at 12000 is left out.
    EXPECT_EQ(JoistPropertiesRules::HolesInside(square, 3, 600, 9000), "100,60,4400,");
    // From 3600 to 12600 both holes are inside: 5000 - 3600 = 1400 and 12000 - 3600 = 8400.
    EXPECT_EQ(JoistPropertiesRules::HolesInside(square, 3, 3600, 9000), "100,60,1400,100,60,8400,");
    EXPECT_EQ(JoistPropertiesRules::HolesInside(square, 3, 0, 3600), "");
    // from the far end: 13200 - 12000 = 1200
    EXPECT_EQ(JoistPropertiesRules::HolesInside(square, 3, 0, 3600, true, 13200), "100,60,1200,");
    // Two values per hole this time. Of the distances 2000 and 7000 only the first lies between
    // 1000 and 4000, and it becomes 1000.
    EXPECT_EQ(JoistPropertiesRules::HolesInside(QStringLiteral("50,2000,40,7000,"), 2, 1000, 3000), "50,1000,");
    // a hole on the piece's end is not inside it
    EXPECT_EQ(JoistPropertiesRules::HolesInside(square, 3, 5000, 3000), "");
}

TEST(JoistRunDesign, TheNineConfigurationsLoadTheirMasterMarks)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    for (const char* s : {"3000", "-600 3000", "3000 3000", "-600 3000 3000", "3000 3000 3000",
                          "-600 3000 3000 3000", "-600 3000 -600", "-600 3000 3000 -600", "-600 3000 3000 3000 -600"})
        rules.pattern(QLatin1String(s));
    // Opening the form may have used the engine already, so the record is cleared to hold this run
    // alone.
    design.Calculations.clear();
    ASSERT_TRUE(rules.DesignJoistRun());
    ASSERT_EQ(design.Calculations.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(design.Calculations[i].MasterMark, QStringLiteral("M%1").arg(i + 1)) << i;
    // The nine pieces tie at a ratio of 0.5 and the first one stays the governing joist; its
    // number is 1 x 3.
    EXPECT_EQ(rules.CalcLabel[0].Text, "OK TO USE (Joist 3)");
    EXPECT_EQ(prompts.asked().size(), 0) << prompts.texts().join("|").toStdString();
}

TEST(JoistRunDesign, FourSpansAreDesignedAsTwoWindowsAndAMissingFieldIsRefused)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    {
        ScriptedJoistRules rules(f.inputs());
        ASSERT_TRUE(rules.FormShow());
        rules.pattern(QStringLiteral("2400 2400 2400 2400"));
        design.Calculations.clear();
        EXPECT_TRUE(rules.DesignJoistRun());
        // No field takes four spans, so they are covered by spans 1 to 3 and spans 2 to 4. Both
        // windows have the same text and are still calculated one after the other.
        EXPECT_EQ(spansOf(design.Calculations), QStringList({"2400 2400 2400", "2400 2400 2400"}));
        EXPECT_EQ(design.Calculations[0].MasterMark, "M5");
    }
    // a model without two spans: nothing is calculated
    ScriptedJoistRules rules(f.inputs(QStringLiteral("M1,M2,,M4,M5,M6,M7,M8,M9")));
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    rules.pattern(QStringLiteral("3000 3000"));
    design.Calculations.clear();
    design.Finals.clear();
    // Prompts given while the form opened are counted out, so that the check below sees only what
    // this run asked.
    const int before = int(prompts.asked().size());
    // "3000" has its mark M1 and could be designed, yet nothing is: the blank third field is found
    // before the first calculation, so the result is "NOT CALCULATED" and not a half-finished run.
    EXPECT_FALSE(rules.DesignJoistRun());
    EXPECT_TRUE(design.Calculations.isEmpty());
    EXPECT_TRUE(design.Finals.isEmpty());
    ASSERT_EQ(prompts.asked().size(), before + 1);
    EXPECT_TRUE(prompts.texts().last().startsWith("The model you have selected does not contain the span conditions"));
    EXPECT_EQ(rules.CalcLabel[0].Text, "NOT CALCULATED");
}

// Unlike a blank field in the model, a shape that no field covers is met only when its turn comes.
// "3000" has been calculated by then, and the result reads "NOT SUITABLE" instead of "NOT
// CALCULATED".
TEST(JoistRunDesign, APieceNoFieldCoversEndsTheRunInsteadOfTakingAnotherModel)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    rules.pattern(QStringLiteral("3000 3000 -600"));
    design.Calculations.clear();
    EXPECT_FALSE(rules.DesignJoistRun());
    EXPECT_EQ(spansOf(design.Calculations), QStringList({"3000"}));
    EXPECT_EQ(rules.CalcLabel[0].Text, "NOT SUITABLE");
    EXPECT_TRUE(prompts.texts().last().startsWith("The model you have selected does not contain"));
}

TEST(JoistRunDesign, SplitPiecesAndWindowsTakeOnlyTheirOwnHoles)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    // The whole length is 600 + 4 x 3000 + 600 = 13200, which the far end piece needs for
    // measuring its holes backwards.
    rules.pattern(QStringLiteral("-600 3000 3000 3000 3000 -600"), "1", "2", QStringLiteral("0 0 13200 0"));
    rules.SquareHoles[QStringLiteral("0 0 13200 0")] = QStringLiteral("200,100,5000,");
    design.Calculations.clear();
    ASSERT_TRUE(rules.DesignJoistRun());
    ASSERT_EQ(spansOf(design.Calculations),
              QStringList({"-600 3000", "-600 3000", "3000 3000 3000", "3000 3000 3000"}));
    // The hole at 5000 lies beyond the first end piece, which stops at 3600. Seen from the far end
    // it is at 13200 - 5000 = 8200, beyond the second one as well.
    EXPECT_EQ(design.Calculations[0].Square, "");
    EXPECT_EQ(design.Calculations[1].Square, "");
    // The first window starts after the overhang, at 600, and the second one span later, at 3600,
    // so the same hole is at 4400 in one and 1400 in the other.
    EXPECT_EQ(design.Calculations[2].Square, "200,100,4400,");
    EXPECT_EQ(design.Calculations[3].Square, "200,100,1400,");
    EXPECT_EQ(design.Calculations[0].MasterMark, "M2");
    EXPECT_EQ(design.Calculations[2].MasterMark, "M5");
}

TEST(JoistRunDesign, RepeatsAndShortSpansAreNotDesignedAgain)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    // Set before 300 joins the list below, so a later refresh of the depths finds the text among
    // the items and keeps it instead of going back to 190.
    rules.VanrDepthEdit.text = QStringLiteral("300");
    rules.DepthsByWidth[QStringLiteral("45")] << QStringLiteral("300");
    rules.pattern(QStringLiteral("3000"), "11", "12");
    rules.pattern(QStringLiteral("3000 "), "13", "12");   // the same pattern: its bearings take the reactions
    // Too short to be designed after a longer pattern. Its right bearing 14 is missing from the
    // reactions expected below.
    rules.pattern(QStringLiteral("500"), "11", "14");
    design.Ratios[QStringLiteral("3000")] = 0.8;
    design.Calculations.clear();
    design.Finals.clear();
    ASSERT_TRUE(rules.DesignJoistRun());
    // One calculation for three patterns: the second differs from the first only by a trailing
    // blank and the third is short.
    EXPECT_EQ(spansOf(design.Calculations), QStringList({"3000"}));
    EXPECT_EQ(design.Finals, QStringList({"3000"}));
    // support 1 of "3000": 1.5 down, 0.25 up; support 2: 3.0 and 0.5
    EXPECT_EQ(rules.bearingReactions(), QStringList({"11 1.50 -0.25", "12 3.00 -0.50", "13 1.50 -0.25"}));
    // From the scripted ratio: 0.8 x 100.
    EXPECT_EQ(rules.CalcLabel[1].Text, "Member loaded to 80% of capacity");
    EXPECT_EQ(rules.CalcLabel[2].Text, "Max. deflection = 7mm from Live Load");
    // the model asks for no floor-dynamics check: no response is claimed
    EXPECT_EQ(rules.CalcLabel[3].Text, "");
    EXPECT_EQ(rules.GoverningJoistNumber, 3);

    // as the first pattern the short span is designed
    rules.Spans = JoistSpanLists();
    rules.pattern(QStringLiteral("500"));
    rules.pattern(QStringLiteral("3000"));
    design.Calculations.clear();
    rules.DesignJoistRun();
    // Order decides here: with nothing designed before it, the same "500" that was passed over
    // above is calculated.
    EXPECT_EQ(spansOf(design.Calculations), QStringList({"500", "3000"}));
}

// The marks in the first argument are separated by blanks, and each of them gets both values. Down
// and uplift are compared on their own, so the two figures shown for a bearing may come from
// different calls.
TEST(JoistRunDesign, BearingReactionsKeepTheLargestDownAndUpliftByMagnitude)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    rules.DesignJoistRun();
    rules.AddBearingReactions(QStringLiteral("7 8"), 2.0, -1.0);
    rules.AddBearingReactions(QStringLiteral("7"), 1.0, -3.456);
    rules.AddBearingReactions(QStringLiteral("8"), 5.0, 0.5);
    // The first two entries belong to bearings 1 and 2 of the run. Bearing 7 keeps 2.0 over 1.0
    // and -3.456 over -1.0; bearing 8 takes 5.0 but keeps -1.0, as 0.5 is smaller in magnitude.
    EXPECT_EQ(rules.bearingReactions().mid(2), QStringList({"7 2.00 -3.46", "8 5.00 -1.00"}));
}

// The smaller of the two ends' bearing lengths is what reaches the engine. As set up here,
// BearingDistance 1 takes half the wall's width, 2 the full width and 3 the length given in
// SpecificBearingLength.
TEST(JoistRunDesign, MinimumEndBearingByTheBoundariesBearingTypes)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    // the "BV" walls: 90 mm internal skin
    const int wall = f.walls[0];
    const int other = f.walls[2];
    ASSERT_EQ(rules.SupportBearingWidth(wall), 90);
    f.boundary(0).BearingDistance = 1;
    f.boundary(2).BearingDistance = 2;
    rules.pattern(QStringLiteral("3000"), QString::number(wall), QString::number(other));
    // The left end names two supports, as where a joist runs over both. The half bearing of the
    // first would give 45, but two marks at one end count as 90.
    rules.pattern(QStringLiteral("3000 3000"), QString::number(wall) + u' ' + QString::number(other),
                  QString::number(other));
    rules.pattern(QStringLiteral("2000"), QString::number(other), QString::number(f.walls[1]));
    f.boundary(1).BearingDistance = 3;
    f.boundary(1).SpecificBearingLength = 70;
    design.Calculations.clear();
    rules.DesignJoistRun();
    ASSERT_EQ(design.Calculations.size(), 3);
    // Full 90 at one end and half of 90 at the other: the smaller, 45, is passed.
    EXPECT_EQ(design.Calculations[0].EndBearing, 45);   // half of 90, full 90
    EXPECT_EQ(design.Calculations[1].EndBearing, 90);   // two marks at one end count 90
    // The other wall gives its full 90, so the specific 70 is the smaller.
    EXPECT_EQ(design.Calculations[2].EndBearing, 70);   // a specific length
}

TEST(JoistRunDesign, RafterRunsCheckTheirLengthAlongThePitch)
{
    JoistJob f;
    // Done before the rules are made, since the floor's kind picks the rafter captions and the
    // pitch control when the form opens.
    f.job.PutFloorPlan(1, false);
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    EXPECT_EQ(rules.Caption, "Rafter Properties");
    EXPECT_EQ(rules.SpacingLabel, "Maximium Rafter Spacing");
    EXPECT_TRUE(rules.RafterPitchEdit.visible);
    rules.DepthsByWidth[QStringLiteral("45")] = {QStringLiteral("300")};
    // The depth 190 selected on opening isn't in the new list, so the refill moves it to 300, the
    // depth the plumb cut is worked out with.
    rules.refill();
    rules.RafterPitchEdit.text = QStringLiteral("25");
    rules.pattern(QStringLiteral("3600"));
    rules.OrderLengths.clear();
    rules.DesignJoistRun();
    ASSERT_FALSE(rules.OrderLengths.isEmpty());
    // The same sum as in the run length test: 3972 along the pitch plus 140 for the plumb cut.
    EXPECT_EQ(rules.OrderLengths.first(), 4112);
    // a length that cannot be supplied is not suitable
    rules.OrderLengthOK = false;
    // The stress ratio is still 0.5, so the length alone makes the run fail.
    EXPECT_FALSE(rules.DesignJoistRun());
    EXPECT_EQ(rules.CalcLabel[0].Text, "NOT SUITABLE");
    EXPECT_EQ(rules.CalcLabel[0].Colour, JoistResultLine::LineColour::Red);
}

TEST(JoistSizeSearch, TriesCountsThenWidthsThenDepthsAndStopsOnCancel)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    // Given before FormShow, which fills the width and depth lists from it.
    rules.DepthsByWidth = {{QStringLiteral("35"), {QStringLiteral("140"), QStringLiteral("190")}},
                           {QStringLiteral("45"), {QStringLiteral("190"), QStringLiteral("240")}},
                           {QStringLiteral("70"), {QStringLiteral("240"), QStringLiteral("290")}}};
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("4800"));
    QStringList status;
    // Called with the text of each size as it is tried, so the number of lines equals the number
    // of sizes.
    rules.Search.Line = [&](const QString& s) { status << s; };
    // no size passes
    design.Ratios[QStringLiteral("4800")] = 1.5;
    rules.DesignSpanCalls = 0;
    EXPECT_FALSE(rules.VanrAutoSelTimbClick());
    // Four counts x three widths x two depths = 24. The depth changes fastest, then the width,
    // then the count, so index 6 is the first size with two side by side.
    ASSERT_EQ(status.size(), 24);
    EXPECT_EQ(status[0], "Test Timber 1/140x35 F17");
    EXPECT_EQ(status[1], "Test Timber 1/190x35 F17");
    EXPECT_EQ(status[2], "Test Timber 1/190x45 F17");
    EXPECT_EQ(status[5], "Test Timber 1/290x70 F17");
    EXPECT_EQ(status[6], "Test Timber 2/140x35 F17");
    EXPECT_EQ(status[23], "Test Timber 4/290x70 F17");
    // Two reads of the design spans for 24 sizes: the joists don't change with the size, so the
    // search doesn't fetch them at each step.
    EXPECT_EQ(rules.DesignSpanCalls, 2);
    EXPECT_EQ(prompts.texts().last(), "No combination for Test Timber will work.  Select another timber.");

    // Cancel pressed during the third size: the search stops there
    status.clear();
    int asked = 0;
    // Asked once for each size, after its line has been shown. It answers yes at the third, so
    // three lines come out and the search ends as if nothing had worked.
    rules.Search.Cancelled = [&] { return ++asked >= 3; };
    EXPECT_FALSE(rules.VanrAutoSelTimbClick());
    EXPECT_EQ(status.size(), 3);
    EXPECT_EQ(prompts.texts().last(), "No combination for Test Timber will work.  Select another timber.");

    // the first size that passes stays selected
    rules.Search.Cancelled = {};
    status.clear();
    design.Ratios[QStringLiteral("4800")] = 0.9;
    EXPECT_TRUE(rules.VanrAutoSelTimbClick());
    // 0.9 is within the limit, so the first size, 1/140x35, is accepted and no further one is
    // tried.
    EXPECT_EQ(status.size(), 1);
    EXPECT_EQ(rules.VanrDepthEdit.text, "140");
    EXPECT_EQ(rules.VanrWidthEdit.text, "35");
    EXPECT_TRUE(rules.CalcLabel[0].Text.startsWith("OK TO USE"));
}

// Each case breaks one field only, so the message shows which check refused it. The dialog must
// stay open, with ModalResultOK still false.
TEST(JoistProperties, OKRefusesWhatCannotBeWrittenBack)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    struct Case {
        const char* spacing;
        const char* mark;
        bool model;
        const char* message;
    };
    const Case cases[] = {
        {"0", "J1", true, "An invalid joist spacing has been entered."},
        {"abc", "J1", true, "An invalid joist spacing has been entered."},
        {"450", "", true, "No Mark has been entered."},
        {"450", "J1", false, "No member type has been selected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        rules.SpacingEdit = QLatin1String(c.spacing);
        rules.MarkEdit = QLatin1String(c.mark);
        // The member type is read from the area and not from an edit, so it is changed in the job
        // data.
        f.job.GetJoistData().SetJoistData(f.area, 1);
        f.job.GetJoistData().PutJoistModelMark(c.model ? QStringLiteral("Floor joist") : QString());
        EXPECT_FALSE(rules.OKBtnClick());
        EXPECT_FALSE(rules.ModalResultOK);
        EXPECT_EQ(prompts.texts().last(), QLatin1String(c.message));
    }
    // the area's own mark comes back
    EXPECT_EQ(rules.MarkEdit, "J1");
}

// The pattern is added after opening and no run is called for, so the saved span string also shows
// that OK designs the area itself before writing it.
TEST(JoistProperties, OKWritesTheAreaBackAndSavesItsDesign)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    rules.SpacingEdit = QStringLiteral("600");
    rules.MarkEdit = QStringLiteral("j7");
    rules.DescriptionEdit = QStringLiteral("Ground floor");
    ASSERT_TRUE(rules.OKBtnClick()) << prompts.texts().join("|").toStdString();
    TTakeJoistData& joists = f.job.GetJoistData();
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    // Typed as "j7": the mark is turned to capitals before it is stored, and the design is saved
    // under the same text.
    EXPECT_EQ(joists.GetJoistMark(), "J7");
    EXPECT_EQ(joists.GetJoistSpacing(), 600);
    EXPECT_EQ(joists.GetJoistDescription(), "Ground floor");
    EXPECT_EQ(joists.GetJoistMaterial(), "Test Timber");
    EXPECT_EQ(joists.GetJoistDepth(), "190");
    EXPECT_TRUE(joists.GetJoistOk());
    // A fresh object loads the mark from the job's folder, so the checks below see what was saved
    // and not what the dialog still holds.
    TDesignData stored;
    ASSERT_TRUE(stored.LoadMark(mct_Australia, f.jobFolder(), QStringLiteral("House"), f.folder.path(),
                                QStringLiteral("J7")));
    EXPECT_EQ(stored.GetSpanString(), "3000");
    EXPECT_EQ(stored.GetSpacing(), 600);
    EXPECT_TRUE(stored.GetMemberOK());
}

TEST(JoistProperties, CancelGivesBackTheAreaAndItsDesignMark)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    {
        // the area's design as it was saved before
        TDesignData before;
        before.InitDesignRecord();
        before.PutMark(QStringLiteral("J1"));
        before.PutSpanString(QStringLiteral("2700"));
        before.PutTimber(QStringLiteral("Test Timber"));
        before.PutDepth(240);
        // Saved before the form opens, so that there is an earlier design for Cancel to give back.
        ASSERT_TRUE(before.SaveMark(f.jobFolder(), QStringLiteral("House"), f.folder.path()));
    }
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    rules.SpacingEdit = QStringLiteral("300");
    // Leaving the edit writes the value to the area at once. The check for 300 below makes sure
    // there really is a change for Cancel to take back.
    rules.SpacingExit();
    rules.MarkEdit = QStringLiteral("J9");
    rules.MarkExit();
    rules.DesignJoistRun();
    TTakeJoistData& joists = f.job.GetJoistData();
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    ASSERT_EQ(joists.GetJoistSpacing(), 300);

    // No keeps everything
    prompts.script(mrNo);
    EXPECT_FALSE(rules.CancelBtnClick());
    prompts.script(mrYes);
    ASSERT_TRUE(rules.CancelBtnClick());
    EXPECT_EQ(prompts.texts().last(), "Do you wish to exit the Joist properties design window?");
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    EXPECT_EQ(joists.GetJoistSpacing(), 450);
    EXPECT_EQ(joists.GetJoistMark(), "J1");
    TDesignData marks;
    QStringList names;
    marks.LoadAllMarks(f.jobFolder(), QStringLiteral("House"), &names, true);
    // Only J1 is left: the mark J9 typed in the meantime must not stay behind as a design of its
    // own.
    EXPECT_EQ(names, QStringList({"J1"}));
    EXPECT_TRUE(marks.LoadMark(mct_Australia, f.jobFolder(), QStringLiteral("House"), f.folder.path(),
                               QStringLiteral("J1")));
    EXPECT_EQ(marks.GetTimber(), "Test Timber");
}

// The design that Cancel runs reads the spacing, description, capacity and
// penetration box from the controls: the design mark saved must be the one
// the dialog was opened with, not the edits cancelled.
TEST(JoistProperties, CancelSavesTheDesignMarkWithTheAreaAsItWasOpened)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    {
        TDesignData before;
        before.InitDesignRecord();
        before.PutMark(QStringLiteral("J1"));
        before.PutSpanString(QStringLiteral("2700"));
        before.PutTimber(QStringLiteral("Test Timber"));
        before.PutDepth(240);
        before.PutSpacing(450);
        before.PutDesignCapacity(100);
        ASSERT_TRUE(before.SaveMark(f.jobFolder(), QStringLiteral("House"), f.folder.path()));
    }
    TTakeJoistData& joists = f.job.GetJoistData();
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    // The description is put on the area but not on the saved mark. Finding it in the stored
    // design at the end shows that Cancel wrote the mark again and didn't just leave the old one.
    joists.PutJoistDescription(QStringLiteral("Ground floor"));
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.pattern(QStringLiteral("3000"));
    // Four edits follow, one for each value that the design takes from the controls: spacing,
    // description, capacity and the penetration box.
    rules.SpacingEdit = QStringLiteral("300");
    rules.SpacingExit();
    rules.DescriptionEdit = QStringLiteral("Changed");
    rules.StressRatioEdit.value = 90;
    rules.IgnorePenetrationCheck = true;
    rules.DesignJoistRun();
    prompts.script(mrYes);
    ASSERT_TRUE(rules.CancelBtnClick());

    // The controls must be back before the design is saved, or the mark would carry 300, "Changed"
    // and 90 although the area itself is restored.
    EXPECT_EQ(rules.SpacingEdit, QStringLiteral("450"));
    EXPECT_EQ(rules.DescriptionEdit, QStringLiteral("Ground floor"));
    EXPECT_EQ(rules.StressRatioEdit.value, 100);
    EXPECT_FALSE(rules.IgnorePenetrationCheck);
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    EXPECT_EQ(joists.GetJoistSpacing(), 450);
    TDesignData stored;
    ASSERT_TRUE(stored.LoadMark(mct_Australia, f.jobFolder(), QStringLiteral("House"), f.folder.path(),
                                QStringLiteral("J1")));
    EXPECT_EQ(stored.GetSpacing(), 450);
    EXPECT_EQ(stored.GetDesignDataRecord().Description, QStringLiteral("Ground floor"));
    EXPECT_EQ(stored.GetDesignCapacity(), 100);
    EXPECT_FALSE(stored.GetIgnoreIBeamPenetration());
}

TEST(JoistProperties, ANewAreaCancelledIsRemoved)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    JoistPropertiesInputs in = f.inputs();
    // A new area comes without a mark of its own, just with a list of boundary lines from which
    // FormShow makes it.
    in.NewArea = true;
    in.AreaMark = 0;
    f.job.GetJoistData().SetJoistData(f.area, 1);
    f.job.GetJoistData().GetJoistBoundaries(in.BoundaryList);
    QStringList extents;
    // Writes each boundary as "mark x1 y1 x2 y2 0", taken from J1, so the new area covers the same
    // box.
    for (const TJoistBoundaryRecord& b : f.job.GetJoistData().GetJoistDataPtr()->StartJoistBoundaryRecord)
        extents << QStringLiteral("%1 %2 %3 %4 %5 0")
                       .arg(b.SearchMark)
                       .arg(b.StartExtent.x())
                       .arg(b.StartExtent.y())
                       .arg(b.EndExtent.x())
                       .arg(b.EndExtent.y());
    in.BoundaryList = extents;
    ScriptedJoistRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    EXPECT_NE(rules.areaMark(), f.area);
    // The fixture's J1 and the area that opening has just added. After Cancel the count must be
    // back to one.
    EXPECT_EQ(f.job.GetJoistData().GetJoistAreaList(1)->size(), 2u);
    EXPECT_FALSE(rules.MarkEdit.isEmpty());
    prompts.script(mrYes);
    ASSERT_TRUE(rules.CancelBtnClick());
    EXPECT_EQ(f.job.GetJoistData().GetJoistAreaList(1)->size(), 1u);
}

// With RecalculateOnly the form does its work inside FormShow and accepts by itself. ModalResultOK
// is therefore true even for a failed run; the outcome is in the area's JoistOk flag.
TEST(JoistProperties, RecalculateOnlyAcceptsOnlyARunThatIsOK)
{
    struct Case {
        const char* name;
        bool joists;
        bool bearingFailure;
        bool ok;
    };
    const Case cases[] = {
        {"OK TO USE", true, false, true},
        {"no joists", false, false, false},
        {"bearing failure", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoistJob f;
        ScriptedPrompts prompts;
        ScriptedDesign design;
        design.BearingFailure = c.bearingFailure;
        JoistPropertiesInputs in = f.inputs();
        in.RecalculateOnly = true;
        ScriptedJoistRules rules(in);
        if (c.joists)
            rules.pattern(QStringLiteral("3000"));
        f.job.GetJoistData().SetJoistData(f.area, 1);
        // Set to the opposite of what is expected, so the check can pass only if the run really
        // writes the flag.
        f.job.GetJoistData().PutJoistOk(!c.ok);
        ASSERT_TRUE(rules.FormShow());
        EXPECT_TRUE(rules.ModalResultOK);
        f.job.GetJoistData().SetJoistData(f.area, 1);
        EXPECT_EQ(f.job.GetJoistData().GetJoistOk(), c.ok);
        if (c.bearingFailure) {
            EXPECT_TRUE(rules.CalcLabel[1].Shown);
            EXPECT_EQ(rules.CalcLabel[1].Text, "Bearing failure - increase bearing area");
        }
        if (!c.joists) {
            EXPECT_TRUE(rules.CalcLabel[1].Shown);
            EXPECT_EQ(rules.CalcLabel[1].Text, "No joists to calculate");
        }
    }
}

TEST(JoistProperties, SpecificEndBlockingAsksByTheClientsState)
{
    struct Case {
        int state;
        bool asked;
        const char* name;
    };
    // available in the sixth flag only: WA (5) reads it, TAS (6) reads the fifth
    const Case cases[] = {{0, false, "ALL"}, {1, true, "VIC"}, {5, false, "WA"}, {6, true, "TAS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoistJob f;
        ScriptedPrompts prompts;
        ScriptedDesign design;
        f.session.ClientData.PutState(TState(c.state));
        ScriptedJoistRules rules(f.inputs());
        rules.pattern(QStringLiteral("3000"));
        ASSERT_TRUE(rules.FormShow());
        // Only an I-beam size has its end blocking looked up by state; for solid timber the
        // question is asked in any case, as the next test shows.
        rules.VanrLVLPanel.visible = false;
        rules.VanrIBeamPanel.visible = true;
        TJoistBoundaryRecord& b = f.boundary(0);
        b.ApplyEndBlocking = true;
        b.NewBlockingMaterialSelection = 1;
        b.SpecificBlocingMaterial = QStringLiteral("Rim Board");
        // Registered under the current joist depth, so it has to come after the panels are
        // switched, because that depth depends on which one is visible.
        KelvraComp_LumoraTimberSize::PutSizeAvaliable(mct_Australia, f.folder.path(), QStringLiteral("Rim Board"),
                                                      QString(), QString::number(rules.CurrentJoistDepth()), false, 0,
                                                      {false, false, false, false, false, true});
        const int before = int(prompts.asked().size());
        // No keeps the blocking and refuses OK, so the user can change it by hand. The Yes further
        // down turns the blocking off on the boundary itself.
        prompts.script(mrNo);
        const bool ok = rules.OKBtnClick();
        EXPECT_EQ(int(prompts.asked().size()) > before, c.asked);
        if (c.asked) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(prompts.asked()[before].text,
                      QString::number(rules.CurrentJoistDepth()) + " deep Rim Board end blocking is not avaliable in "
                          + c.name
                          + ".  Do you wish for the program to turn off this blocking (yes) or do you wish to "
                            "manually change this (no).");
            EXPECT_TRUE(f.boundary(0).ApplyEndBlocking);
            prompts.script(mrYes);
            rules.OKBtnClick();
            EXPECT_FALSE(f.boundary(0).ApplyEndBlocking);
        }
    }
}

// The solid size panel stays visible here. No size or state is set up for the material, as the
// question doesn't depend on them.
TEST(JoistProperties, SolidTimberWithSpecificEndBlockingAlwaysAsks)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"));
    ASSERT_TRUE(rules.FormShow());
    TJoistBoundaryRecord& b = f.boundary(1);
    b.ApplyEndBlocking = true;
    b.NewBlockingMaterialSelection = 1;
    b.SpecificBlocingMaterial = QStringLiteral("LVL Rim");
    prompts.script(mrNo);
    EXPECT_FALSE(rules.OKBtnClick());
    EXPECT_TRUE(prompts.texts().last().startsWith("It appears that you have selected to use LVL Rim as an end "
                                                  "blocking material."));
}

TEST(JoistProperties, ADoubledJoistOnAButtInSupportNeedsItsBracket)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"));
    ASSERT_TRUE(rules.FormShow());
    f.job.GetJoistData().SetJoistData(f.area, 1);
    TJoistData& area = *f.job.GetJoistData().GetJoistDataPtr();
    TJoistPointData joist;
    joist.JoistNumber = 4;
    joist.StartBearMark = f.walls[0];
    joist.EndBearMark = f.walls[2];
    area.StartJoistPointData << joist;
    area.StartAdditionalJoistInfo << TAdditionalJoistInfo{4, 2, true};
    // Zero is the butt-in support, where the joist ends against its bearing and a doubled one
    // needs a bracket. The joist starts on this wall.
    f.boundary(0).BearingDistance = 0;
    // removed: not checked
    EXPECT_TRUE(rules.OKBtnClick()) << prompts.texts().join("|").toStdString();
    // Removing no longer excuses the entry, and no bracket has been given for it, so the same OK
    // is now refused with the joist's number, 4.
    area.StartAdditionalJoistInfo.last().Remove = false;
    EXPECT_FALSE(rules.OKBtnClick());
    EXPECT_EQ(prompts.texts().last(), "Brackets for double joist 4 has not been selected.");
}

// Both strings name patterns by their index from 0. "0 " is the first pattern with stiffeners; "1
// 2," is the second pattern with two reinforcements. The fifth result line is shown only if one of
// the lists has an entry.
TEST(JoistRunDesign, StiffenerAndReinforcementListsAndTheirResultLine)
{
    struct Case {
        QStringList stiffened, reinforced;
        const char* stiffeners;
        const char* reinforcement;
        const char* line5;
    };
    const Case cases[] = {
        {{}, {}, "", "", nullptr},
        {{"3000"}, {}, "0 ", "", "Web stiffeners at supports required."},
        {{}, {"-600 2400"}, "", "1 2,", "Cant reinforement required."},
        {{"3000"}, {"-600 2400"}, "0 ", "1 2,", "Cant reinforement and Web stiffeners at supports required."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stiffeners + std::string("/") + c.reinforcement);
        JoistJob f;
        ScriptedPrompts prompts;
        ScriptedDesign design;
        design.Stiffened = c.stiffened;
        design.Reinforced = c.reinforced;
        ScriptedJoistRules rules(f.inputs());
        // Added before FormShow, so the run made on opening fills both lists and no further call
        // is needed.
        rules.pattern(QStringLiteral("3000"));
        rules.pattern(QStringLiteral("-600 2400"));
        ASSERT_TRUE(rules.FormShow());
        ASSERT_TRUE(rules.CalcLabel[0].Text.startsWith("OK TO USE"));
        f.job.GetJoistData().SetJoistData(f.area, 1);
        EXPECT_EQ(f.job.GetJoistData().GetJoistWebStiffenerStr(), QLatin1String(c.stiffeners));
        EXPECT_EQ(f.job.GetJoistData().GetJoistCantReinforcementStr(), QLatin1String(c.reinforcement));
        EXPECT_EQ(rules.CalcLabel[4].Shown, c.line5 != nullptr);
        if (c.line5) {
            EXPECT_EQ(rules.CalcLabel[4].Text, QLatin1String(c.line5));
        }
    }
}

TEST(JoistProperties, AGradeChangeLeavesTheTreatmentBlankWhileApplyTreatmentIsUnticked)
{
    JoistJob f;
    // the shipped timber lists, which offer H2 for radiata pine
    const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.absoluteFilePath(name), f.folder.file(name));
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.VanrSelectTimber.text = QStringLiteral("Radiata Pine");
    rules.LOSPTreatedEdit.checked = false;
    // The handler turns the tick into the class list's state; the tick alone wouldn't disable it.
    rules.ApplyTreatmentClick();
    ASSERT_FALSE(rules.TreatmentclassSelect.enabled);

    // Two grades, so that the text really changes at least once whichever grade was selected
    // before.
    for (const char* grade : {"MGP12", "MGP10"}) {
        SCOPED_TRACE(grade);
        rules.VanrGradeEdit.text = QLatin1String(grade);
        rules.GradeChange();
        ASSERT_TRUE(rules.LOSPTreatedEdit.visible);
        // Makes sure H2 is on offer. Otherwise the blank text below could come from an empty list
        // instead of from the missing tick.
        ASSERT_TRUE(rules.TreatmentclassSelect.items.contains(QStringLiteral("H2")));
        EXPECT_FALSE(rules.LOSPTreatedEdit.checked);
        EXPECT_FALSE(rules.TreatmentclassSelect.enabled);
        EXPECT_EQ(rules.TreatmentclassSelect.text, QString());
    }

    // ticked, the class chosen stays through the next grade change
    rules.LOSPTreatedEdit.checked = true;
    rules.ApplyTreatmentClick();
    rules.TreatmentclassSelect.text = QStringLiteral("H2");
    rules.VanrGradeEdit.text = QStringLiteral("MGP12");
    rules.GradeChange();
    EXPECT_TRUE(rules.TreatmentclassSelect.enabled);
    EXPECT_EQ(rules.TreatmentclassSelect.text, QStringLiteral("H2"));
}

// Whether the line is shown follows the model's first factor and not the ratio: a check that gives
// 0 is still shown as 0%, while 0.37 without a check isn't shown at all.
TEST(JoistRunDesign, TheDynamicResponseLineOnlyWhereTheModelChecksFloorDynamics)
{
    struct Case {
        const char* factors;
        double ratio;
        const char* line4;   // nullptr: not shown
    };
    const Case cases[] = {
        {"", 0.37, nullptr},
        {"0 0 0 0 0 0 0 0 0 0 0 0 1", 0.37, nullptr},   // the static check alone
        {"1 0 0.3 0 0 0.4 0.6 0.5 8 0.19 0.1 0.5 0", 0.37, "Dynamic Response 37%"},
        {"1 0 0.3 0 0 0.4 0.6 0.5 8 0.19 0.1 0.5 0", 0.0, "Dynamic Response 0%"},   // f1 above the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factors);
        JoistJob f;
        ScriptedPrompts prompts;
        ScriptedDesign design;
        design.Factors = QLatin1String(c.factors);
        design.DynamicRatio = c.ratio;
        ScriptedJoistRules rules(f.inputs());
        rules.pattern(QStringLiteral("3000"));
        ASSERT_TRUE(rules.FormShow());
        ASSERT_TRUE(rules.CalcLabel[0].Text.startsWith("OK TO USE"));
        EXPECT_EQ(rules.CalcLabel[3].Shown, c.line4 != nullptr);
        EXPECT_EQ(rules.CalcLabel[3].Text, c.line4 ? QLatin1String(c.line4) : QLatin1String(""));
    }
}

TEST(JoistRunDesign, APreCamberedGlulamCannotCarryACantilever)
{
    JoistJob f;
    // Both timbers are glued laminated and differ only in PreCamber, so the refusal can be traced
    // to the camber. Written before the rules are made, so the file is there when they look a
    // timber up.
    f.folder.write(QStringLiteral("TimbProp.dta"), "[Camber Glulam]\nGlueLam=1\nPreCamber=15\n"
                                                    "[Straight Glulam]\nGlueLam=1\nPreCamber=0\n");
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("-600 3000"));
    ASSERT_TRUE(rules.FormShow());
    for (const char* timber : {"Straight Glulam", "Camber Glulam"}) {
        SCOPED_TRACE(timber);
        const bool cambered = QLatin1String(timber) == QLatin1String("Camber Glulam");
        rules.VanrSelectTimber.items = {QLatin1String(timber)};
        rules.VanrSelectTimber.text = QLatin1String(timber);
        const int before = int(prompts.asked().size());
        // The straight timber passes with the same overhang pattern, so it is the camber together
        // with the cantilever that stops the run.
        EXPECT_EQ(rules.DesignJoistRun(), !cambered);
        EXPECT_EQ(rules.CalcLabel[0].Text.startsWith("NOT SUITABLE"), cambered);
        if (cambered) {
            EXPECT_EQ(prompts.texts().value(before),
                      "Camber glulam beam shall not be used for member with cantilever, please use straight beam.");
            // Only the first line may remain: the others would show figures from the straight
            // timber's run before.
            for (int i = 1; i < 5; ++i)
                EXPECT_FALSE(rules.CalcLabel[i].Shown);
            EXPECT_FALSE(rules.designData().GetMemberOK());
            f.job.GetJoistData().SetJoistData(f.area, 1);
            EXPECT_FALSE(f.job.GetJoistData().GetJoistOk());
        }
    }
}

TEST(JoistProperties, TheCapacityWarningIsGivenBelow80)
{
    // The two sides of the limit: 79 warns and 80 doesn't.
    for (int capacity : {79, 80}) {
        SCOPED_TRACE(capacity);
        JoistJob f;
        ScriptedPrompts prompts;
        ScriptedDesign design;
        ScriptedJoistRules rules(f.inputs());
        ASSERT_TRUE(rules.FormShow());
        rules.StressRatioEdit.value = capacity;
        rules.DesignCapacityExit();
        EXPECT_EQ(prompts.asked().size(), capacity < 80 ? 1 : 0);
        if (capacity < 80) {
            EXPECT_EQ(prompts.texts().last(), "The current Beam will only be designed to 79% of its allowable "
                                              "strength. Change the \"Design To Capacity\" if this is not correct.");
        }
    }
}

TEST(JoistProperties, AMarkOfAnotherMemberIsRefusedAndTheAreasOwnComesBack)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    {
        TDesignData other;
        other.InitDesignRecord();
        other.PutMark(QStringLiteral("B4"));
        ASSERT_TRUE(other.SaveMark(f.jobFolder(), QStringLiteral("House"), f.folder.path()));
    }
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    // Compared in its stored form: capitals and no blanks, so "b 4" clashes with B4.
    rules.MarkEdit = QStringLiteral("b 4");
    rules.MarkExit();
    EXPECT_EQ(prompts.texts().last(), "The mark B4 already exists.");
    EXPECT_EQ(rules.MarkEdit, "J1");
    const int asked = int(prompts.asked().size());
    rules.MarkEdit = QStringLiteral("J1");
    rules.MarkExit();
    // J1 is the area's own mark, so entering it again isn't a clash and nothing is asked.
    EXPECT_EQ(prompts.asked().size(), asked);
}

// OK passes without a question about the rafter cut and simply clears its stiffening, as the size
// in use comes from the solid panel.
TEST(JoistProperties, ARafterCutOnASolidSizeLosesItsStiffeningUnchecked)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"), QString::number(f.walls[0]), QString::number(f.walls[2]));
    TJoistBoundaryRecord& b = f.boundary(0);
    b.AddRafterCut = true;
    b.StiffenRafterCut = true;
    b.BearingDistance = 2;
    f.boundary(2).BearingDistance = 2;
    ASSERT_TRUE(rules.FormShow());
    ASSERT_TRUE(rules.OKBtnClick()) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(f.boundary(0).StiffenRafterCut);
}

TEST(JoistProperties, TheBeamsAndLintelsCarryingTheAreaAreNamedOnOK)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    TTakeoffData& job = f.job;
    const QString path = f.folder.path();
    // End points of a line across the 12000 width at the given height, so each member below lies
    // within the area's box.
    auto at = [](int y) { return std::pair{QPoint(0, y), QPoint(12000, y)}; };
    const auto [s1, e1] = at(3000);
    const int b1 = job.AddFloorBeamData(mct_Australia, QStringLiteral("B1"), s1, e1, QString(), QString(),
                                        QStringLiteral("Radiata Pine"), QStringLiteral("240"), QStringLiteral("45"),
                                        QStringLiteral("MGP10"), QString(), QStringLiteral("L"), path, 1, -1, true,
                                        false, TDefaultFloorBeamData());
    const auto [s2, e2] = at(6000);
    const int b2 = job.AddFloorBeamData(mct_Australia, QStringLiteral("B2"), s2, e2, QString(), QString(),
                                        QStringLiteral("Radiata Pine"), QStringLiteral("240"), QStringLiteral("45"),
                                        QStringLiteral("MGP10"), QString(), QStringLiteral("L"), path, 1, -1, true,
                                        false, TDefaultFloorBeamData());
    const auto [s3, e3] = at(7500);
    const int l1 = job.AddLintelsData(mct_Australia, QStringLiteral("L1"), s3, e3, QString(), QString(),
                                      QStringLiteral("Radiata Pine"), QStringLiteral("240"), QStringLiteral("45"),
                                      QStringLiteral("MGP10"), QString(), QStringLiteral("L"), path, 1, false,
                                      TDefaultFloorBeamData());
    TTakeJoistData& joists = job.GetJoistData();
    ASSERT_TRUE(joists.SetJoistData(f.area, 1));
    TJoistData& area = *joists.GetJoistDataPtr();
    // Deliberately not the order of the message. "B2, B1, L1" shows that beams come before lintels
    // and that within a kind the order of the supports is kept.
    for (int mark : {l1, b2, b1}) {
        TInternalSupportRecord s;
        s.SearchMark = mark;
        area.StartInternalSupportRecord << s;
    }
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"));
    ASSERT_TRUE(rules.FormShow());
    ASSERT_TRUE(rules.OKBtnClick());
    EXPECT_TRUE(prompts.texts().contains("Check the design parameters of members B2, B1, L1 before finishing the "
                                         "current job."))
        << prompts.texts().join("|").toStdString();
}

TEST(JoistRunDesign, APenetrationTooWideIsReportedOnceAndMarksThePreliminarySize)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"), "1", "2", QStringLiteral("0 0 3000 0"));
    // Matches the pattern's coordinates exactly; that string is how holeStrings finds the joist.
    rules.TooLarge << QStringLiteral("0 0 3000 0");
    ASSERT_TRUE(rules.FormShow());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.texts().first(), "One or more penetrations through the I-Beams were found to exceed the maximum "
                                       "width of 450.\nThese penetrations have not been designed. Seek further "
                                       "engineering advise about suitability of current selection.");
    EXPECT_TRUE(rules.PreliminarySizeOnly.visible);
    rules.DesignJoistRun();
    // The second run finds the same penetration but asks nothing more; the visible preliminary
    // size mark goes on showing it.
    EXPECT_EQ(prompts.asked().size(), 1);
    rules.TooLarge.clear();
    rules.DesignJoistRun();
    // The mark follows the latest run, so it goes once no joist has a penetration that is too
    // wide.
    EXPECT_FALSE(rules.PreliminarySizeOnly.visible);
}

TEST(JoistProperties, TheSizeOfNeitherPanelIs200By45)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.VanrDepthEdit.text = QStringLiteral("240");
    rules.VanrWidthEdit.text = QStringLiteral("45");
    rules.VanrNumberOfEdit.value = 2;
    EXPECT_EQ(rules.CurrentJoistDepth(), 240);
    EXPECT_EQ(rules.CurrentJoistWidth(), 45);
    EXPECT_EQ(rules.CurrentJoistCount(), 2);
    // With both panels hidden the edits are ignored: 200, 45 and a count of 1 come back in place
    // of the 240, 45 and 2 entered above.
    rules.VanrLVLPanel.visible = false;
    rules.VanrIBeamPanel.visible = false;
    EXPECT_EQ(rules.CurrentJoistDepth(), 200);
    EXPECT_EQ(rules.CurrentJoistWidth(), 45);
    EXPECT_EQ(rules.CurrentJoistCount(), 1);
    // choosing a timber sets the number side by side back to 1
    rules.VanrLVLPanel.visible = true;
    rules.VanrSelectTimberClick();
    EXPECT_EQ(rules.VanrNumberOfEdit.value, 1);
}

TEST(JoistProperties, OpeningListsTheFloorsSetoutPointsAndTheWallsAbove)
{
    JoistJob f;
    f.job.PutNumberOfFloors_(2);
    f.job.GetJoistData().PutSetoutPoint(1, QPoint(0, 0));
    f.job.GetJoistData().PutSetoutPoint(1, QPoint(12000, 0));
    f.job.GetJoistData().SetJoistData(f.area, 1);
    f.job.GetJoistData().PutSelectedSetoutPoint(2);
    ScriptedPrompts prompts;
    ScriptedDesign design;
    ScriptedJoistRules rules(f.inputs());
    ASSERT_TRUE(rules.FormShow());
    // Points are listed by their number from 1 in the order they were added, with "None" as the
    // last choice.
    EXPECT_EQ(rules.SetoutPointList.items, QStringList({"1", "2", "None"}));
    EXPECT_EQ(rules.SetoutPointList.text, "2");
    EXPECT_TRUE(rules.DeleteSetoutPointBtn.enabled);
    // floor 1 of 2 shows the walls from above
    EXPECT_TRUE(rules.ShowAllWallsFromAbove.visible);
    EXPECT_TRUE(rules.ShowPosts.checked);
    EXPECT_EQ(rules.Caption, "Joist Properties");
    EXPECT_EQ(rules.SpacingLabel, "Maximium Joist Spacing");
    EXPECT_FALSE(rules.RafterPitchEdit.visible);
}

TEST(JoistRunDesign, AModelMissingFromTheListIsReported)
{
    JoistJob f;
    ScriptedPrompts prompts;
    ScriptedDesign design;
    f.job.GetJoistData().SetJoistData(f.area, 1);
    f.job.GetJoistData().PutJoistModelMark(QStringLiteral("Withdrawn model"));
    ScriptedJoistRules rules(f.inputs());
    rules.pattern(QStringLiteral("3000"));
    // Opening succeeds although the model can't be found. Only the design is given up, before the
    // engine is called.
    ASSERT_TRUE(rules.FormShow());
    EXPECT_EQ(rules.CalcLabel[0].Text, "NOT CALCULATED");
    EXPECT_EQ(prompts.texts().last(),
              "The selected model has not been found.  Reselect the model or contact Vantree Timber if problem "
              "persists.");
    EXPECT_TRUE(design.Calculations.isEmpty());
}
