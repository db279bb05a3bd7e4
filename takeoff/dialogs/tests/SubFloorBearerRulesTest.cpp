/*
 * Tests the rules behind the sub-floor bearer dialog without a window, for internal bearers and
 * for bearers along the building outline. The layout, the design calculation, the model picker and
 * the prompts are scripted, while the job records and the design file are real. A test sets the
 * pieces of the bearer, the rules pick a master mark for each piece and ask the scripted design
 * for a result, and the test then checks the recorded runs, the prompts, the record and the saved
 * design. The scripted services install themselves globally and put the previous one back when
 * destroyed, so they have to outlive the rules that use them.
 */
#include "takeoff/dialogs/SubFloorBearerRules.h"

#include "dialogs/DesignProgramDialogs.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Compared whole with the prompt, so the wording and the two blanks after the full stop have to
// match the program's text exactly.
const QString SpanConditions = QStringLiteral(
    "The model you have selected does not contain the span conditions that you have drawn in.  Select another "
    "model of contact Vantree Timber for further information.");

// A design service that calculates every mark: the stress ratio of a piece
// comes from the script (0.5 unless told); each calculation records the
// piece and the master mark it was loaded with.
class ScriptedBearerDesign final : public TakeoffDesignServices {
public:
    // The master mark is taken at the time of the calculation, as the same member record is loaded
    // again for the next piece.
    struct Run {
        QString Span, MasterMark;
    };
    QList<Run> Runs;
    // Loads without DefaultData are not listed here, so this shows what choosing a model loads,
    // apart from the loads made for the pieces.
    QStringList Loaded;   // master marks loaded with the model's defaults
    QMap<QString, double> Ratios;
    // a size passes from this depth (solid timber), 0: every size
    int PassFromDepth = 0;
    bool NeverPass = false;

    // Installing returns the service that was active before. The destructor puts it back, so
    // nested services must be destroyed in the reverse order of their creation.
    ScriptedBearerDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedBearerDesign() override { TakeoffDialogServices::install(m_previous); }

    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool DefaultData) override
    {
        if (DefaultData)
            Loaded << Mark;
        // The mark is left in the member record, where CalculateCurrentMember reads it for the
        // run. An empty mark, a field the model does not fill, is reported as not loaded.
        K.PutBM_Mark(Mark);
        return !Mark.isEmpty();
    }
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData& K,
                                DesignStatusLabels& Labels) override
    {
        Runs.append({D.GetSpanString(), K.GetBM_Mark()});
        // The run keeps the span string as it came, but the look-up trims it, so script keys are
        // written without outer blanks. A ratio of 0 has to be scripted, since a missing key gives
        // 0.5.
        const double ratio = Ratios.value(D.GetSpanString().trimmed(), 0.5);
        // The depth is counted over all members side by side. With PassFromDepth 380, 2 of 190
        // pass (380), while 1 of 190 or 2 of 140 (280) do not.
        const bool ok = !NeverPass && ratio <= 1.0 && D.GetDepth() * D.GetNumberOf() >= PassFromDepth;
        D.PutMemberCalculated(true);
        D.PutStressRatio(ratio);
        D.PutMemberOK(ok);
        Labels.Status = ok ? QStringLiteral("OK TO USE") : QStringLiteral("NOT SUITABLE");
        Labels.StatusOK = ok;
        // True means that the calculation ran, not that the member is suitable. Suitability is
        // told by PutMemberOK and the labels, and the tests for failing bearers depend on this
        // difference.
        return true;
    }
    QStringList spans() const
    {
        QStringList s;
        for (const Run& r : Runs)
            s << r.Span;
        return s;
    }
    QStringList masters() const
    {
        QStringList s;
        for (const Run& r : Runs)
            s << r.MasterMark;
        return s;
    }

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// The model picker answers with the model it is given.
class PickingModel final : public DesignProgramDialogs {
public:
    // Takes the place of the global picker for as long as the object lives, so it is declared just
    // before the click that opens the picker.
    explicit PickingModel(QString Model) : m_model(std::move(Model))
    {
        m_previous = DesignProgramDialogServices::install(this);
    }
    ~PickingModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList&, QString& ModelName, bool,
                                int) override
    {
        // Answers as if the user had chosen the model and pressed OK; the lists offered are
        // ignored.
        ModelName = m_model;
        return true;
    }

private:
    QString m_model;
    DesignProgramDialogs* m_previous = nullptr;
};

// The rules with the sub-floor layout scripted: it gives the bearer the
// pieces and the supports under its ends that the test sets.
class ScriptedBearerRules final : public SubFloorBearerRules {
public:
    using SubFloorBearerRules::SubFloorBearerRules;
    // Each layout writes these pieces into the record, so a change made in the record alone is
    // lost at the next layout.
    QStringList Pieces{QStringLiteral("1800 1800")};
    bool StartOnBearer = true;
    bool EndOnBearer = true;
    // Counts the calls of layout(), which lets a test prove that a change laid the bearer out
    // again.
    int Layouts = 0;
    QMap<QString, QStringList> DepthsByWidth{
        {QStringLiteral("45"), {QStringLiteral("140"), QStringLiteral("190")}},
        {QStringLiteral("90"), {QStringLiteral("140"), QStringLiteral("190")}}};

    // a solid timber with two widths
    void solidTimber()
    {
        // Called after FormShow, so the values put here replace whatever showing the dialog left
        // in the timber fields.
        VanrSelectTimber.items = {QStringLiteral("MGP10")};
        VanrSelectTimber.text = QStringLiteral("MGP10");
        VanrLVLPanel.visible = true;
        VanrWidthEdit.items = {QStringLiteral("45"), QStringLiteral("90")};
        VanrWidthEdit.text = QStringLiteral("45");
        // The width has to be set before this call, because the depths are looked up by it. Width
        // 45 gives 140 and 190, and an empty depth becomes 140.
        setDepthList();
        VanrGradeEdit.text = QStringLiteral("MGP10");
    }

protected:
    void layout(int, bool) override
    {
        ++Layouts;
        TSubFloorDataClass& s = subFloor();
        const SubFloorBearerInputs& in = inputs();
        // An outline bearer keeps its pieces in the boundary segment, an internal one in its own
        // record. Only the internal bearer also gets the supports under its ends. If the mark is
        // not found on the floor, nothing is written.
        if (in.Outline) {
            if (s.SetSubExternalBoundarySearchMark(in.SearchMark, in.Floor))
                s.GetSubExternalBoundaryPtr()->DesignSpanStr1 = Pieces;
        } else if (s.SetInternalBearerRecordSearchMark(in.SearchMark, in.Floor)) {
            TInternalBearerRecord& b = *s.GetInternalBearerRecordPtr();
            b.DesignSpanStr = Pieces;
            b.StartBearOntoBearer = StartOnBearer;
            b.EndBearOntoBearer = EndOnBearer;
            // This is the figure the spacing label shows after a design, whatever spacing was
            // asked for in the edit field.
            b.ActualPierSpacing = 1800;
        }
    }
    void setDepthList() override
    {
        VanrDepthEdit.items = DepthsByWidth.value(VanrWidthEdit.text);
        // A depth that the new width also offers is kept; otherwise the first one is taken. A
        // width without depths leaves the text empty.
        if (!VanrDepthEdit.items.contains(VanrDepthEdit.text))
            VanrDepthEdit.text = VanrDepthEdit.items.value(0);
    }
    // With an empty body, a call from the rules leaves the timber fields as solidTimber() set
    // them.
    void setTimberDisplay() override {}
};

// A job whose floor 1 is a sub-floor with one internal bearer on the model
// "BEARER" (master marks for fields 1 to 5) and a boundary segment.
struct BearerJob : DialogsJob {
    int bearerMark = 0;
    int segmentMark = 0;
    BearerJob() : DialogsJob(1)
    {
        // The floor is marked as a sub-floor before the bearer is added to it.
        job.PutSubFloorPlan(1, true);
        TSubFloorDataClass& s = job.GetSubFloorData();
        int last = 100, line = 0;
        // The new record's mark comes back in line, and it is the key by which the tests find the
        // bearer again.
        s.AddInternalBearerRecord(QPoint(0, 4500), QPoint(12000, 4500), last, line, 1);
        bearerMark = line;
        // The pointer below refers to the selected record, so the selection has to come first.
        s.SetInternalBearerRecordSearchMark(line, 1);
        s.GetInternalBearerRecordPtr()->ModelMark = QStringLiteral("BEARER");
        s.GetInternalBearerRecordPtr()->MaxPierSpacing = 1800;
    }
    TInternalBearerRecord& bearer()
    {
        // The selection is shared with the rules, which may have moved it. Selecting again at each
        // call makes sure the test reads this bearer.
        job.GetSubFloorData().SetInternalBearerRecordSearchMark(bearerMark, 1);
        return *job.GetSubFloorData().GetInternalBearerRecordPtr();
    }
    SubFloorBearerInputs inputs(bool AutoCalc = false)
    {
        SubFloorBearerInputs in;
        in.Context = context(1);
        // The two lists belong together by index. In a marks string the position is the piece
        // field: BEARER fills 1 to 5, while F3ONLY has two empty places and then BR3 in the third.
        in.Context.ModelDescriptions = {QStringLiteral("BEARER"), QStringLiteral("F3ONLY")};
        in.Context.ModelMarks = {QStringLiteral("BR1,BR2,BR3,BR4,BR5,,,,"), QStringLiteral(",,BR3,,,,,,")};
        in.Floor = 1;
        in.SearchMark = bearerMark;
        in.AutoCalc = AutoCalc;
        return in;
    }
    QStringList designMarks()
    {
        QStringList marks;
        TDesignData d;
        // Read from the design file at each call, so the list shows what has really been saved or
        // removed, not what the dialog holds.
        d.LoadAllMarks(jobFolder(), QStringLiteral("House"), &marks, true);
        return marks;
    }
};

// The order of the members matters: they are destroyed from last to first, so the rules go before
// the job they point into and before the design service they call.
struct Opened {
    ScriptedBearerDesign design;
    ScriptedPrompts prompts;
    BearerJob job;
    std::unique_ptr<ScriptedBearerRules> rules;
    void open(const QStringList& Pieces = {QStringLiteral("1800 1800")}, bool AutoCalc = false)
    {
        rules = std::make_unique<ScriptedBearerRules>(job.inputs(AutoCalc));
        rules->Pieces = Pieces;
        // With AutoCalc the design already runs inside FormShow, before solidTimber() fills the
        // fields. An ASSERT here leaves only open(), not the test that called it.
        ASSERT_TRUE(rules->FormShow());
        rules->solidTimber();
    }
    // the pieces designed and the piece designed last with its master mark
    void redesign(const QStringList& Pieces)
    {
        rules->Pieces = Pieces;
        // Set in the record as well as in the script, so DesignBearer finds the same pieces
        // whether or not a layout runs first.
        job.bearer().DesignSpanStr = Pieces;
        // Drops the runs made while the dialog opened, so a test sees just the ones of this
        // redesign.
        design.Runs.clear();
        rules->DesignBearer();
    }
};

TEST(SubFloorBearerRules, PieceFieldsFollowTheFirstSpanAndTheCount)
{
    // The field follows from the count of spans and the sign of the first. One span gives 1, two
    // give 3, or 2 when the first is negative; three give 5, or 4 when the first is negative. Thus
    // "2400 -600" is 3, as a negative last span counts like any other, and a blank piece is 0.
    const struct {
        const char* piece;
        int field;
    } cases[] = {{"2100", 1}, {"3000 3000", 3}, {"-450 3000", 2}, {"2400 -600", 3}, {"-450 3000 3000", 4},
                 {"3000 3000 3000", 5}, {"3000 3000 -600", 5}, {"1800 1800 1800 1800", 5}, {"  ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SubFloorBearerRules::PieceField(QLatin1String(c.piece)), c.field) << c.piece;
    // On equal ratios the first one wins, here index 1 of the two 0.9 values. When no ratio is
    // above 0 the answer is still the first piece, and only an empty list gives -1.
    EXPECT_EQ(SubFloorBearerRules::GoverningPiece({0.4, 0.9, 0.9}), 1);
    EXPECT_EQ(SubFloorBearerRules::GoverningPiece({0, 0, 0}), 0);
    EXPECT_EQ(SubFloorBearerRules::GoverningPiece({}), -1);
    EXPECT_EQ(SubFloorBearerRules::FootingTypeText(5).Text, "Footing Type 5");
    EXPECT_FALSE(SubFloorBearerRules::FootingTypeText(1).Red);
    // The values just outside 1 to 5 on both sides get the advice in place of a type number.
    for (int t : {0, 6})
        EXPECT_EQ(SubFloorBearerRules::FootingTypeText(t).Text, "Seek Engineering advise for footing requirements.");
    EXPECT_TRUE(SubFloorBearerRules::FootingTypeText(6).Red);
}

TEST(SubFloorBearerRules, PiecesAreDesignedWithTheirFieldAndTheGreatestRatioGoverns)
{
    Opened o;
    o.open();
    // Two spans use field 3 and a single span field 1, hence BR3 and BR1. Both ratios are the
    // unscripted 0.5, so the tie goes to the first piece.
    o.redesign({QStringLiteral("3000 3000"), QStringLiteral("2100")});
    // each piece, then the governing one again (the first: equal ratios)
    EXPECT_EQ(o.design.spans(), (QStringList{"3000 3000", "2100", "3000 3000"}));
    EXPECT_EQ(o.design.masters(), (QStringList{"BR3", "BR1", "BR3"}));
    EXPECT_TRUE(o.rules->Passed());
    EXPECT_EQ(o.rules->CalcLabel.Text, "OK TO USE");
    EXPECT_EQ(o.rules->CalculatedPierSpacingLabel.Text, "Calculated pier/stump spacing = 1800 mm.");

    // equal consecutive pieces once; the second of three governs
    o.design.Ratios = {{QStringLiteral("1800"), 0.4}, {QStringLiteral("2400 2400"), 0.9},
                       {QStringLiteral("-450 3000 3000"), 0.9}};
    // The second 1800 is skipped because it equals the piece before it. The two ratios of 0.9 tie,
    // and "2400 2400" wins as the earlier one, so it is designed a second time, with BR3.
    o.redesign({QStringLiteral("1800"), QStringLiteral("1800"), QStringLiteral("2400 2400"),
                QStringLiteral("-450 3000 3000")});
    EXPECT_EQ(o.design.spans(), (QStringList{"1800", "2400 2400", "-450 3000 3000", "2400 2400"}));
    EXPECT_EQ(o.design.masters().last(), "BR3");
    EXPECT_EQ(o.rules->designData().GetSpanString(), "2400 2400");
    // the governing design is what the design file holds
    TDesignData saved;
    // The governing piece is calculated last so that its design is the one left under the bearer's
    // mark; without that run the file would hold "-450 3000 3000".
    saved.LoadMark(mct_Australia, o.job.jobFolder(), QStringLiteral("House"), o.job.folder.path(),
                   o.job.bearer().Mark);
    EXPECT_EQ(saved.GetSpanString(), "2400 2400");

    // no ratio above 0: the first piece
    o.design.Ratios = {{QStringLiteral("-450 3000"), 0}, {QStringLiteral("3000 3000 3000"), 0}};
    o.redesign({QStringLiteral("-450 3000"), QStringLiteral("3000 3000 3000")});
    EXPECT_EQ(o.design.masters(), (QStringList{"BR2", "BR5", "BR2"}));
    EXPECT_TRUE(o.prompts.texts().isEmpty()) << o.prompts.texts().join("|").toStdString();
}

TEST(SubFloorBearerRules, AModelWithoutTheSpanConditionsIsRefused)
{
    {
        // a model with field 3 only: the internal bearer loses its model
        Opened o;
        o.open();
        o.job.bearer().ModelMark = QStringLiteral("F3ONLY");
        // The first piece has its mark, BR3, but 2100 needs field 1, which this model leaves
        // empty.
        o.redesign({QStringLiteral("3000 3000"), QStringLiteral("2100")});
        EXPECT_EQ(o.prompts.texts(), QStringList{SpanConditions});
        // No run at all, not even for the piece that has a mark: the fields of all pieces are
        // checked before the first calculation.
        EXPECT_TRUE(o.design.Runs.isEmpty());
        EXPECT_TRUE(o.job.bearer().ModelMark.isEmpty());
        EXPECT_EQ(o.rules->CalcLabel.Text, "NOT CALCULATED");
        EXPECT_FALSE(o.rules->Passed());
    }
    {
        // an empty piece list
        Opened o;
        o.open();
        // Without pieces there is nothing to choose a field for, and this is treated like a model
        // that lacks the field. Here the bearer's model is BEARER, which fills all five.
        o.redesign({});
        EXPECT_EQ(o.prompts.texts(), QStringList{SpanConditions});
        EXPECT_TRUE(o.job.bearer().ModelMark.isEmpty());
    }
    {
        // the outline keeps its model and only says so
        ScriptedBearerDesign design;
        BearerJob job;
        TSubFloorDataClass& s = job.job.GetSubFloorData();
        TSubExternalBoundary segment = TSubFloorDataClass::newExternalBoundary();
        TStartSubFloorData* lists = s.floorLists(1);
        // The same number goes into the inputs below, as the rules find the segment by this mark.
        segment.SearchMark = 500;
        segment.PlaceBearerAlongBoundary = true;
        segment.ModelMark = QStringLiteral("F3ONLY");
        segment.MaxPierSpacing = 1800;
        segment.WallType = QStringLiteral("BV");
        lists->StartExternalBoundary.push_back(segment);
        SubFloorBearerInputs in = job.inputs();
        in.Outline = true;
        in.SearchMark = 500;
        ScriptedPrompts prompts;
        ScriptedBearerRules rules(in);
        rules.Pieces = {QStringLiteral("2100")};
        ASSERT_TRUE(rules.FormShow());
        // the outline's own layout runs at its recalculations
        rules.PierSpacingChange();
        // Looks for the message among others, since the outline may give further prompts on the
        // way.
        EXPECT_TRUE(prompts.texts().contains(SpanConditions)) << prompts.texts().join("|").toStdString();
        s.SetSubExternalBoundarySearchMark(500, 1);
        EXPECT_EQ(s.GetSubExternalBoundaryPtr()->ModelMark, "F3ONLY");
    }
}

TEST(SubFloorBearerRules, MarksAreGivenNormalisedAndKeptUnique)
{
    Opened o;
    o.open();
    // a new bearer gets its mark at show; its show-time copy has none
    const QString given = o.rules->MarkEdit;
    ASSERT_FALSE(given.isEmpty());
    EXPECT_EQ(o.job.bearer().Mark, given);
    EXPECT_TRUE(o.job.designMarks().contains(given));

    // Leaving the field removes the blank and turns the mark to upper case. The design saved under
    // the former mark is removed at that moment, before any new design is made.
    o.rules->MarkEdit = QStringLiteral("c 7");
    o.rules->MarkExit();
    EXPECT_EQ(o.rules->MarkEdit, "C7");
    EXPECT_FALSE(o.job.designMarks().contains(given));

    // B3 renamed B4: the design file holds no B3
    o.rules->MarkEdit = QStringLiteral("B3");
    o.rules->MarkExit();
    // The design has to be saved under B3 first, or the check after the second rename would prove
    // nothing.
    o.rules->DesignBearer();
    ASSERT_TRUE(o.job.designMarks().contains("B3"));
    o.rules->MarkEdit = QStringLiteral("B4");
    o.rules->MarkExit();
    o.rules->DesignBearer();
    EXPECT_FALSE(o.job.designMarks().contains("B3"));
    EXPECT_TRUE(o.job.designMarks().contains("B4"));

    // another member's mark
    TDesignData other;
    other.PutMark(QStringLiteral("B9"));
    // Saved in the same job, so the mark is taken by a design that does not belong to this bearer.
    ASSERT_TRUE(other.SaveMark(o.job.jobFolder(), QStringLiteral("House"), o.job.folder.path()));
    o.rules->MarkEdit = QStringLiteral("B9");
    o.rules->MarkExit();
    EXPECT_EQ(o.prompts.texts().last(), "The mark B9 already exists.");
    // The refused mark is replaced by the last accepted one, so the field never keeps a mark that
    // would overwrite the other member's design.
    EXPECT_EQ(o.rules->MarkEdit, "B4");
}

TEST(SubFloorBearerRules, PierSpacingZeroRecalculatesButIsRefusedAtOK)
{
    Opened o;
    o.open();
    // Counted from here, because opening the dialog may already have laid the bearer out.
    const int layouts = o.rules->Layouts;
    o.design.Runs.clear();
    o.rules->PierSpacingEdit = QStringLiteral("0");
    o.rules->PierSpacingChange();
    EXPECT_EQ(o.rules->Layouts, layouts + 1);
    EXPECT_FALSE(o.design.Runs.isEmpty());
    // While the user types, a value such as 0 goes into the record and is calculated with. The
    // limit of 100 is applied at OK, which then leaves the dialog open.
    EXPECT_EQ(o.job.bearer().MaxPierSpacing, 0);
    EXPECT_FALSE(o.rules->OKBtnClick());
    EXPECT_EQ(o.prompts.texts().last(), "The pier spacing mist be greater than or equal to 100mm.");
    EXPECT_FALSE(o.rules->ModalResultOK);

    o.rules->PierSpacingEdit = QStringLiteral("1800");
    o.rules->NotesEdit = {QStringLiteral("first "), QStringLiteral("second")};
    // PierSpacingChange is not called this time, so the 1800 found in the record below was taken
    // from the edit field by OK itself.
    EXPECT_TRUE(o.rules->OKBtnClick()) << o.prompts.texts().join("|").toStdString();
    // The lines are joined without a separator; the blank comes from the end of the first line.
    EXPECT_EQ(o.job.bearer().Notes, "first second");
    EXPECT_EQ(o.job.bearer().MaxPierSpacing, 1800);
    EXPECT_EQ(o.job.bearer().Material, "MGP10");
    EXPECT_TRUE(o.job.bearer().MemberOK_);
}

TEST(SubFloorBearerRules, AModelStartingAtFieldThreeLoadsFieldThreeAndLowCapacityWarns)
{
    Opened o;
    o.open({QStringLiteral("2400 2400")});
    // Declared after the dialog has opened, so it answers the model click below, and it is
    // destroyed before the rules.
    PickingModel picker(QStringLiteral("F3ONLY"));
    o.design.Runs.clear();
    o.rules->MemberTypeClick();
    // The defaults come from the first field that the model fills, here the third. The piece "2400
    // 2400" also needs field 3, so the model is accepted and designed.
    EXPECT_EQ(o.design.Loaded.value(0), "BR3");
    EXPECT_EQ(o.job.bearer().ModelMark, "F3ONLY");
    EXPECT_EQ(o.design.masters().value(0), "BR3");
    EXPECT_TRUE(o.rules->Passed());

    const qsizetype before = o.prompts.texts().size();
    // The limit itself is still accepted: 80 gives no prompt and 79 gives one.
    o.rules->StressRatioEdit.value = 80;
    o.rules->StressRatioExit();
    EXPECT_EQ(o.prompts.texts().size(), before);
    o.rules->StressRatioEdit.value = 79;
    o.rules->StressRatioExit();
    // value() gives an empty string if no prompt came, so a missing warning fails the comparison
    // and does not stop the program.
    EXPECT_EQ(o.prompts.texts().value(before),
              "The current Beam will only be designed to 79% of its allowable strength. Change the \"Design To "
              "Capacity\" if this is not correct.");
}

TEST(SubFloorBearerRules, AutoCalcClosesWithOKWithoutInput)
{
    Opened o;
    o.open({QStringLiteral("1800 1800")}, true);
    // Set by FormShow alone; the test presses no button.
    EXPECT_TRUE(o.rules->ModalResultOK);
    EXPECT_TRUE(o.prompts.asked().isEmpty());
    EXPECT_FALSE(o.design.Runs.isEmpty());
}

TEST(SubFloorBearerRules, AFailingBearerIsStoredAsFailing)
{
    // calculated, but not suitable: the stored flag is the design's result
    // at every place it is stored (auto-calculation, OK, the outline's
    // bearer); one that passes is stored as passing
    for (bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "passes" : "fails");
        {
            Opened o;
            o.design.NeverPass = !passes;
            // Starts as the opposite of the expected result, so the check holds only if the flag
            // was really written. The cases below do the same.
            o.job.bearer().MemberOK_ = !passes;
            o.open({QStringLiteral("1800 1800")}, true);
            EXPECT_FALSE(o.design.Runs.isEmpty());
            EXPECT_EQ(o.rules->Passed(), passes);
            EXPECT_EQ(o.job.bearer().MemberOK_, passes);
        }
        {
            Opened o;
            o.design.NeverPass = !passes;
            o.open();
            o.rules->PierSpacingEdit = QStringLiteral("1800");
            // Set after opening, since the design made while the dialog opens could already have
            // changed the flag. What is read later was therefore stored by OK.
            o.job.bearer().MemberOK_ = !passes;
            // OK is accepted for an unsuitable bearer as well; it is stored as failing, not
            // refused.
            EXPECT_TRUE(o.rules->OKBtnClick()) << o.prompts.texts().join("|").toStdString();
            EXPECT_EQ(o.rules->CalcLabel.Text, passes ? "OK TO USE" : "NOT SUITABLE");
            EXPECT_EQ(o.job.bearer().MemberOK_, passes);
        }
        {
            ScriptedBearerDesign design;
            design.NeverPass = !passes;
            ScriptedPrompts prompts;
            BearerJob job;
            TSubExternalBoundary segment = TSubFloorDataClass::newExternalBoundary();
            segment.SearchMark = 500;
            segment.PlaceBearerAlongBoundary = true;
            segment.ModelMark = QStringLiteral("BEARER");
            segment.MaxPierSpacing = 1800;
            segment.WallType = QStringLiteral("BV");
            segment.MemberOK = !passes;
            // The pieces are put into the segment itself, because with AutoCalc the design runs
            // during FormShow and reads them from there.
            segment.DesignSpanStr1 = QStringList{QStringLiteral("2100")};
            job.job.GetSubFloorData().floorLists(1)->StartExternalBoundary.push_back(segment);
            SubFloorBearerInputs in = job.inputs(true);
            in.Outline = true;
            in.SearchMark = 500;
            ScriptedBearerRules rules(in);
            rules.Pieces = {QStringLiteral("2100")};
            rules.WallTypeSelect.items = {QStringLiteral("BV")};
            ASSERT_TRUE(rules.FormShow());
            EXPECT_FALSE(design.Runs.isEmpty()) << prompts.texts().join("|").toStdString();
            TSubFloorDataClass& s = job.job.GetSubFloorData();
            // Selected again by mark, so the flag is read from the stored segment and not from the
            // local copy, which was copied into the list.
            ASSERT_TRUE(s.SetSubExternalBoundarySearchMark(500, 1));
            EXPECT_EQ(s.GetSubExternalBoundaryPtr()->MemberOK, passes);
        }
    }
}

TEST(SubFloorBearerRules, CancelPutsTheRecordAndItsDesignBack)
{
    Opened o;
    o.open();
    const QString given = o.rules->MarkEdit;
    o.rules->PierSpacingEdit = QStringLiteral("2400");
    o.rules->PierSpacingChange();
    // The change is written to the record at once, so Cancel has something to put back; it cannot
    // simply leave the record alone.
    ASSERT_EQ(o.job.bearer().MaxPierSpacing, 2400);
    o.rules->CancelBtnClick();
    EXPECT_EQ(o.job.bearer().MaxPierSpacing, 1800);
    // a new bearer keeps the mark its designs were saved under until the
    // caller removes it
    EXPECT_EQ(o.job.bearer().Mark, given);
    EXPECT_FALSE(o.rules->ModalResultOK);
}

TEST(SubFloorBearerRules, EndsOnNothingStandOnPiers)
{
    Opened o;
    // open() is not used here, because the missing support has to be scripted before FormShow lays
    // the bearer out.
    o.rules = std::make_unique<ScriptedBearerRules>(o.job.inputs());
    o.rules->EndOnBearer = false;
    TInternalBearerRecord& b = o.job.bearer();
    b.StartConnectionsByOthers = true;
    b.StartConnectionsByOthersType = EngineeringSpecification;
    b.FullBearingEnd = 2;
    ASSERT_TRUE(o.rules->FormShow());
    // The argument true stands for the end of the bearer, and the dialog shows that end on the
    // left: the missing end support forces LeftPierSelect, while the connection set at the start
    // appears in the right label.
    EXPECT_TRUE(o.rules->pierForced(true));
    EXPECT_FALSE(o.rules->pierForced(false));
    EXPECT_TRUE(o.rules->LeftPierSelect);
    EXPECT_FALSE(o.rules->RIghtPierSelect);
    EXPECT_EQ(o.rules->RightBracketNameLabel, "as per engineering details");
    EXPECT_EQ(o.rules->LeftBracketNameLabel, "");

    // Clearing the box by a click is undone, because a pier is forced at this end.
    o.rules->LeftPierSelect = false;
    o.rules->PierSelectClick(true);
    EXPECT_TRUE(o.rules->LeftPierSelect);
    EXPECT_EQ(o.prompts.texts().last(),
              "A pier/stump must be at this support as there is no underlying member to support this bearer.");
    int opened = 0;
    // Counts the openings and answers as if cancelled. The forced end gives its message without
    // opening the dialog; the other end opens it once.
    o.rules->Dialogs.EndSupport = [&](bool, double, double, int) {
        ++opened;
        return false;
    };
    o.rules->SupportDoubleClick(true);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(o.prompts.texts().last(), "This support is automatically set to sit on a pier as there is no "
                                        "underlying member to support this bearer.");
    o.rules->SupportDoubleClick(false);
    EXPECT_EQ(opened, 1);
}

TEST(SubFloorBearerRules, SizeSearchTriesOneMemberThroughEverySizeBeforeTwo)
{
    Opened o;
    o.open();
    QStringList lines;
    o.rules->Search.Line = [&](const QString& L) { lines << L; };
    // only two members of 190 pass
    o.design.PassFromDepth = 380;
    EXPECT_TRUE(o.rules->VanrAutoSelTimbClick());
    // For each number of members the widths are taken in turn, and for each width its depths. The
    // search ends at the first size that passes, 2 of 190 (380), so the two-member sizes of width
    // 90 are not tried.
    EXPECT_EQ(lines, (QStringList{"MGP10 1/140x45 MGP10", "MGP10 1/190x45 MGP10", "MGP10 1/140x90 MGP10",
                                  "MGP10 1/190x90 MGP10", "MGP10 2/140x45 MGP10", "MGP10 2/190x45 MGP10"}));
    EXPECT_EQ(o.rules->VanrNumberOfEdit.value, 2);
    EXPECT_EQ(o.rules->VanrDepthEdit.text, "190");
    EXPECT_TRUE(o.prompts.texts().isEmpty());

    // Cancel in the status window stops after the current size
    lines.clear();
    // No size can pass now, so it is the cancel after the third line that ends the search. A
    // cancelled search gives the same message as one without a result and also clears the busy
    // state.
    o.design.NeverPass = true;
    o.rules->Search.Cancelled = [&] { return lines.size() >= 3; };
    EXPECT_FALSE(o.rules->VanrAutoSelTimbClick());
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(o.prompts.texts().last(), "No combination for MGP10 will work.  Select another timber.");
    EXPECT_FALSE(o.rules->busy());
}

TEST(SubFloorBearerRules, OutlineWithoutBearerShowsOnlyTheWallAndRemovesTheMark)
{
    ScriptedBearerDesign design;
    ScriptedPrompts prompts;
    BearerJob job;
    TSubExternalBoundary segment = TSubFloorDataClass::newExternalBoundary();
    segment.SearchMark = 500;
    segment.WallType = QStringLiteral("BV");
    segment.Mark = QStringLiteral("B7");
    segment.StartPlotPoint = QPoint(0, 0);
    // The sides 3000 and 4000 make a length of 5000 by Pythagoras, so the label shows the distance
    // between the points and not one of the coordinates.
    segment.EndPlotPoint = QPoint(3000, 4000);
    segment.IGWallBeam = true;
    segment.IGIs2StoreyBuilding = true;
    // Copied from the first segment but with the two-storey flag cleared, so the Yes below has a
    // visible effect on a segment other than the edited one.
    TSubExternalBoundary other = segment;
    other.SearchMark = 501;
    other.Mark.clear();
    other.IGIs2StoreyBuilding = false;
    job.job.GetSubFloorData().floorLists(1)->StartExternalBoundary = {segment, other};
    TDesignData stored;
    stored.PutMark(QStringLiteral("B7"));
    // The design has to be in the file beforehand, otherwise its absence at the end would show
    // nothing.
    ASSERT_TRUE(stored.SaveMark(job.jobFolder(), QStringLiteral("House"), job.folder.path()));

    SubFloorBearerInputs in = job.inputs();
    in.Outline = true;
    in.SearchMark = 500;
    ScriptedBearerRules rules(in);
    rules.WallTypeSelect.items = {QStringLiteral("BV")};
    ASSERT_TRUE(rules.FormShow());
    EXPECT_EQ(rules.Caption, "Building Outline Properties");
    EXPECT_EQ(rules.WallLengthLabel, "5000 mm");
    EXPECT_FALSE(rules.BearerPanel);
    EXPECT_FALSE(rules.BearerDesignPanel);
    EXPECT_FALSE(rules.StumpPanel);
    // The answer is queued before OK, which asks the question.
    prompts.script(mrYes);
    EXPECT_TRUE(rules.OKBtnClick()) << prompts.texts().join("|").toStdString();
    rules.FormClose();
    EXPECT_FALSE(job.designMarks().contains("B7"));
    // Yes to the two-storey question: every segment as this one
    ASSERT_EQ(prompts.asked().size(), 1);
    for (const TSubExternalBoundary& s : job.job.GetSubFloorData().floorLists(1)->StartExternalBoundary) {
        EXPECT_TRUE(s.IGIs2StoreyBuilding) << s.SearchMark;
        if (s.SearchMark == 500) {
            EXPECT_TRUE(s.Mark.isEmpty());
        }
    }
}

TEST(SubFloorBearerRules, CancelSavesTheDesignMarkWithTheCapacityAndPierSpacingTheBearerWasOpenedWith)
{
    Opened o;
    o.open();
    // This first session stores the bearer with its mark and a design at capacity 100. The second
    // dialog therefore opens an existing bearer and not a new one.
    ASSERT_TRUE(o.rules->OKBtnClick()) << o.prompts.texts().join("|").toStdString();
    const QString mark = o.job.bearer().Mark;
    ASSERT_FALSE(mark.isEmpty());
    // Loads the design from the file at each call, so it tells what is saved and not what either
    // dialog holds.
    auto storedCapacity = [&] {
        TDesignData stored;
        EXPECT_TRUE(stored.LoadMark(mct_Australia, o.job.jobFolder(), QStringLiteral("House"), o.job.folder.path(),
                                    mark));
        return stored.GetDesignCapacity();
    };
    ASSERT_EQ(storedCapacity(), 100);

    ScriptedBearerRules rules(o.job.inputs());
    ASSERT_TRUE(rules.FormShow());
    rules.solidTimber();
    ASSERT_EQ(rules.StressRatioEdit.value, 100);
    ASSERT_EQ(rules.PierSpacingEdit, "1800");
    // Only the value is changed; the design run by PierSpacingChange picks it up and saves it with
    // the new spacing.
    rules.StressRatioEdit.value = 90;
    rules.PierSpacingEdit = QStringLiteral("2400");
    rules.PierSpacingChange();
    // the changed bearer is designed (and its mark saved) while the dialog is open
    ASSERT_EQ(storedCapacity(), 90);
    // Cleared so that the runs counted afterwards come from Cancel. Putting the fields back is not
    // enough: the saved design holds 90 until the bearer is designed again with the old values.
    o.design.Runs.clear();
    rules.CancelBtnClick();

    EXPECT_FALSE(o.design.Runs.isEmpty());
    EXPECT_EQ(rules.StressRatioEdit.value, 100);
    EXPECT_EQ(rules.PierSpacingEdit, "1800");
    EXPECT_EQ(storedCapacity(), 100);
    EXPECT_EQ(o.job.bearer().MaxPierSpacing, 1800);
    EXPECT_EQ(o.job.bearer().Mark, mark);
}

TEST(SubFloorBearerRules, CancelOnTheOutlineSavesTheDesignMarkWithTheCapacityAndPierSpacingItWasOpenedWith)
{
    ScriptedBearerDesign design;
    ScriptedPrompts prompts;
    BearerJob job;
    TSubExternalBoundary segment = TSubFloorDataClass::newExternalBoundary();
    segment.SearchMark = 500;
    segment.ModelMark = QStringLiteral("BEARER");
    segment.Mark = QStringLiteral("SB1");
    segment.PlaceBearerAlongBoundary = true;
    segment.MaxPierSpacing = 1800;
    // Opening designs the bearer from the pieces in the segment, so they are given before
    // FormShow.
    segment.DesignSpanStr1 = {QStringLiteral("1800 1800")};
    job.job.GetSubFloorData().floorLists(1)->StartExternalBoundary = {segment};
    SubFloorBearerInputs in = job.inputs();
    in.Outline = true;
    in.SearchMark = 500;
    // Finds the segment by mark at each use, as the local one is merely the source of the copy in
    // the list.
    auto segmentNow = [&]() -> TSubExternalBoundary& {
        job.job.GetSubFloorData().SetSubExternalBoundarySearchMark(500, 1);
        return *job.job.GetSubFloorData().GetSubExternalBoundaryPtr();
    };
    auto storedCapacity = [&] {
        TDesignData stored;
        EXPECT_TRUE(stored.LoadMark(mct_Australia, job.jobFolder(), QStringLiteral("House"), job.folder.path(),
                                    QStringLiteral("SB1")));
        return stored.GetDesignCapacity();
    };
    ScriptedBearerRules rules(in);
    rules.Pieces = {QStringLiteral("1800 1800")};
    ASSERT_TRUE(rules.FormShow());
    // opening designs the bearer along the segment under its mark
    ASSERT_TRUE(job.designMarks().contains("SB1"));
    ASSERT_EQ(storedCapacity(), 100);
    ASSERT_EQ(rules.StressRatioEdit.value, 100);
    rules.StressRatioEdit.value = 85;
    rules.PierSpacingEdit = QStringLiteral("2400");
    rules.PierSpacingChange();
    ASSERT_EQ(segmentNow().MaxPierSpacing, 2400);
    ASSERT_EQ(storedCapacity(), 85);
    design.Runs.clear();
    // Must restore three places: the edit fields, the segment and the design in the file, where
    // capacity 85 has replaced 100.
    rules.CancelBtnClick();

    EXPECT_FALSE(design.Runs.isEmpty());
    EXPECT_EQ(rules.StressRatioEdit.value, 100);
    EXPECT_EQ(rules.PierSpacingEdit, "1800");
    EXPECT_EQ(storedCapacity(), 100);
    EXPECT_EQ(segmentNow().MaxPierSpacing, 1800);
    EXPECT_TRUE(segmentNow().PlaceBearerAlongBoundary);
}

TEST(SubFloorBearerRules, OutlineBearerTickedThenCancelledLeavesNoDesignMarkAndANewWallTypeClearsTheSkins)
{
    ScriptedBearerDesign design;
    ScriptedPrompts prompts;
    BearerJob job;
    // Written before FormShow so that both wall types are in the list when the second dialog looks
    // for BB.
    job.folder.write(QStringLiteral("WallType.dta"),
                     "[Wall Types]\nBV=1\nBB=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                     "Double Internal=90\n[BB]\nSingle Skin=0\nDouble External=110\nCavity=40\nDouble Internal=90\n");
    TSubExternalBoundary segment = TSubFloorDataClass::newExternalBoundary();
    segment.SearchMark = 500;
    segment.WallType = QStringLiteral("BV");
    segment.ModelMark = QStringLiteral("BEARER");
    segment.ExtSkin = 110;
    segment.IntSkin = 90;
    job.job.GetSubFloorData().floorLists(1)->StartExternalBoundary = {segment};
    SubFloorBearerInputs in = job.inputs();
    in.Outline = true;
    in.SearchMark = 500;
    auto segmentNow = [&]() -> TSubExternalBoundary& {
        job.job.GetSubFloorData().SetSubExternalBoundarySearchMark(500, 1);
        return *job.job.GetSubFloorData().GetSubExternalBoundaryPtr();
    };
    {
        ScriptedBearerRules rules(in);
        rules.Pieces = {QStringLiteral("1800 1800")};
        ASSERT_TRUE(rules.FormShow());
        const QString mark = rules.MarkEdit;
        ASSERT_FALSE(mark.isEmpty());
        // ticking the box lays the bearer out and designs it at once
        rules.PierSpacingEdit = QStringLiteral("1800");
        rules.PlaceBearerAlongBoundaryEdit = true;
        rules.PlaceBearerAlongBoundaryClick();
        EXPECT_TRUE(rules.BearerPanel);
        EXPECT_TRUE(rules.StumpPanel);
        // A single piece is also run twice, once for its ratio and once more as the governing
        // piece.
        EXPECT_EQ(design.spans(), (QStringList{"1800 1800", "1800 1800"}));
        EXPECT_TRUE(job.designMarks().contains(mark));
        rules.CancelBtnClick();
        rules.FormClose();
        // The bearer did not exist when the dialog opened, so its design is removed and not
        // recalculated with old values.
        EXPECT_FALSE(job.designMarks().contains(mark));
        EXPECT_FALSE(segmentNow().PlaceBearerAlongBoundary);
        EXPECT_EQ(segmentNow().ExtSkin, 110);
    }
    {
        // a wall type chosen anew sets the cavities again; keeping it does not
        ScriptedBearerRules rules(in);
        ASSERT_TRUE(rules.FormShow());
        ASSERT_TRUE(rules.WallTypeSelect.items.contains("BB"));
        EXPECT_TRUE(rules.OKBtnClick()) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(segmentNow().ExtSkin, 110);
        rules.WallTypeSelect.text = QStringLiteral("BB");
        EXPECT_TRUE(rules.OKBtnClick());
        EXPECT_EQ(segmentNow().WallType, "BB");
        // Both skins become 0 although the file gives BB 110 and 90: a new type clears the stored
        // values, it does not copy the table into the segment.
        EXPECT_EQ(segmentNow().ExtSkin, 0);
        EXPECT_EQ(segmentNow().IntSkin, 0);
    }
}

} // namespace

TEST(SubFloorBearerRules, ViewDetailedCalcsShowsTheDesignedMemberUnderItsDesignMark)
{
    Opened o;
    o.open();
    o.design.Runs.clear();
    QStringList shownMarks;
    // Stays at -1 if the view is never opened, so the check for more than 0 also covers that case.
    int runsBefore = -1;
    const TKelvraCompCalcData* shownCalc = nullptr;
    o.rules->Dialogs.Results = [&](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                   const MemberCalculation::CalculateOptions&) {
        // The mark is read inside the callback, because the member record carries the design mark
        // only while the view is open.
        shownMarks << Member.GetBM_Mark();
        shownCalc = &Calc;
        runsBefore = int(o.design.Runs.size());
    };
    o.rules->ViewDetailedCalcsClick();
    ASSERT_EQ(shownMarks.size(), 1);
    EXPECT_EQ(shownMarks.first(), o.rules->designData().GetMark());
    EXPECT_NE(shownCalc, nullptr);
    // designed before the view opened and again after it closed, and the
    // member record has its own mark back
    EXPECT_GT(runsBefore, 0);
    EXPECT_GT(int(o.design.Runs.size()), runsBefore);
    // The last run is the one made after the view closed, so the record must again have the master
    // mark that run was loaded with.
    EXPECT_EQ(o.rules->member().GetBM_Mark(), o.design.Runs.last().MasterMark);
    EXPECT_NE(o.rules->member().GetBM_Mark(), o.rules->designData().GetMark());
}
