/*
 * Exercises the procedures behind the design window: checking and designing a mark, filling the
 * status box, and carrying values between the picture fields, the timber lists, the job files and
 * the mark. A typical test builds a mark with markOfModel or syntheticModel, sets up a
 * DesignMainView, calls a procedure and then compares the view, the mark's record and the prompts
 * that ScriptedPrompts collected. Job supplies a fresh folder with settings, so saved marks do not
 * leak between tests. SizeTextHook, AcceptingChooser and FixedCalculator replace process-wide
 * hooks for as long as they live, so they have to exist before the call that needs them.
 * ScriptedWindow answers the view's callbacks, and its pointers have to be set before a procedure
 * reaches its width handler.
 */
#include "design/window/DesignMainFunctionUnit.h"

#include "engine/mark/MasterMark.h"
#include "design/dialogs/LoadMagnitudeRules.h"
#include "design/outputs/DesignOutPut1.h"
#include "model/member/LumoraModelList.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "design/tests/ModelOwnSizes.h"
#include "core/files/TKXReader.h"
#include "core/load/LoadVariables.h"
#include "dialogs/KXImageInputLayout.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/MemberLoadsRules.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "dialogs/DesignProgramDialogs.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

using namespace DesignMainFunctionUnit;

namespace {

// The trailing slash is part of the value: callers append "BMP/" and a file name directly to it.
QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// The size text of the design printouts, as a stand-in while they are
// missing: number, size, grade and timber as given.
struct SizeTextHook {
    SizeTextHook()
    {
        // The depth is printed before the width although the hook receives the width first. One
        // piece of 90 deep and 45 wide MGP10 gives "1/90x45 MGP10 MGP10". Tests that compare whole
        // status lines build their expected text in the same order, so a change here has to be
        // made there too.
        printoutHooks().GetDesignSizeString = [](MaterialCodeTypeSet, const QString&, const QString& Timber,
                                                 int NumberOf, int Width, int Depth, const QString& Grade) {
            return QStringLiteral("%1/%2x%3 %4 %5").arg(NumberOf).arg(Depth).arg(Width).arg(Grade, Timber);
        };
    }
    // Puts back default-constructed hooks, not the ones found on entry, so two of these objects do
    // not nest: the inner one's end would leave the outer one without its size text. The test that
    // runs without printouts relies on this reset.
    ~SizeTextHook() { printoutHooks() = DesignPrintoutHooks(); }
};

// A job in a fresh folder: its settings point at "JOB" there.
struct Job {
    // Has to stay the first member. Members are initialised in the order of declaration, and
    // system's initialiser already calls folder.path().
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    // With folder and name set here, the procedures that look up the current job find "JOB" in
    // this folder, which is also where the tests save marks and write JOB.TAM.
    Job() { system.PutLastFileName(folder.path(), QStringLiteral("JOB")); }
};

// A mark of a shipped model at the model's own sizes and values, as a new
// mark of the design program starts.
void markOfModel(const QString& model, TDesignData& D, TKelvracompData& K)
{
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("J1"));
    D.PutMasterMark(model);
    // A failing ASSERT returns from this helper, not from the calling test, which then goes on
    // with a mark that has no sizes. The model has to be loaded before the next step, because
    // withModelsOwnSizes reads the sizes from K.
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, shippedData(), model, K, true, D));
    // Works on a copy of the record and puts it back whole. Callers that want another span or
    // spacing therefore set it after this helper has run, otherwise it would be overwritten here.
    TDesignRecord R = withModelsOwnSizes(D.GetDesignDataRecord(), K);
    D.PutDesignDataRecord(R);
}

// A member model without a library: a joist of 90x45 MGP10 pine
// carrying a UDL, with input variables as given.
void syntheticModel(TKelvracompData& K, TDesignData& D)
{
    PutUniformJoistModel(K, QStringLiteral("FJX"), QStringLiteral("0.5"), QStringLiteral("3600"));
    // The mark is complete for this model: timber, grade, depth, width and span are set, and the
    // model asks for no spacing, pitch or dimensions. A line in the status box thus comes from
    // what a test takes away or adds afterwards.
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("J1"));
    D.PutMasterMark(QStringLiteral("FJX"));
    D.PutTimber(QStringLiteral("MGP10"));
    D.PutGrade(QStringLiteral("MGP10"));
    D.PutDepth(90);
    D.PutWidth(45);
    D.PutSpanString(QStringLiteral("3600"));
}

// Reads through Current(), so it follows the layout in use. With WideScreenPanelVisible set it
// returns the wide layout's box, which is why the test of the two layouts names Normal and Wide
// itself.
QStringList lines(const DesignMainView& V) { return V.Current().MemberStatusBox.Lines; }

} // namespace

TEST(DesignCurrentMark, EveryCheckAddsItsLineInOrderAndTheMarkIsNotCalculated)
{
    Job job;
    // One way to spoil the complete mark of syntheticModel, with the full list of lines expected.
    // Comparing the whole list also proves that no other check spoke up and that the order is
    // kept.
    struct Case {
        const char* name;
        std::function<void(TDesignData&, TKelvracompData&, DesignMainView&)> set;
        QStringList expected;
    };
    // Closes each expected list: one failed check is enough to stop the mark from being
    // calculated, and this line follows after all the others.
    const QString end = QStringLiteral("MEMBER NOT CALCULATED.");
    // The words of the span string are numbered from 1, whatever they hold. In "LS3 3600 0" word 1
    // is not a number and word 3 is zero, so spans 1 and 3 are reported while 3600 passes as span
    // 2.
    const std::vector<Case> cases = {
        {"no model", [](TDesignData& D, TKelvracompData&, DesignMainView&) { D.PutMasterMark(QString()); },
         {"No model has been selected to design.", end}},
        {"no timber", [](TDesignData& D, TKelvracompData&, DesignMainView&) { D.PutTimber(QString()); },
         {"No timber has been selected.", end}},
        {"no I-beam code",
         [](TDesignData& D, TKelvracompData&, DesignMainView& V) {
             // With the I-beam panel shown, an empty grade is reported as a missing code. The
             // depth of 0 set below adds no line of its own, as the code stands for the section.
             V.Current().VanrIBeamPanelVisible = true;
             D.PutGrade(QString());
             D.PutDepth(0);
         },
         {"No I Beam code has been selected for MGP10.", end}},
        {"no size or grade",
         [](TDesignData& D, TKelvracompData&, DesignMainView&) {
             // All three are cleared together to fix the order of the lines: depth, width, then
             // grade. The timber stays set, since its name is part of each message.
             D.PutDepth(0);
             D.PutWidth(0);
             D.PutGrade(QString());
         },
         {"No depth has been selected for MGP10.", "No width has been selected for MGP10.",
          "No grade has been selected for MGP10.", end}},
        {"analysed only: sizes not needed",
         [](TDesignData& D, TKelvracompData&, DesignMainView&) {
             // An analysis does not ask for a section, so the depth of 0 goes unreported. The span
             // is still needed, and "0" counts as not entered.
             D.PutAnalyseMemberOnly(true);
             D.PutDepth(0);
             D.PutSpanString(QStringLiteral("0"));
         },
         {"Span number 1 has not been entered.", end}},
        {"LS3 is no load width name",
         [](TDesignData& D, TKelvracompData&, DesignMainView&) { D.PutSpanString(QStringLiteral("LS3 3600 0")); },
         {"Span number 1 has not been entered.", "Span number 3 has not been entered.", end}},
        {"spacing and pitch of the model",
         [](TDesignData&, TKelvracompData& K, DesignMainView&) {
             // The values go into the model, not the mark. A model that has a spacing or pitch
             // makes the check ask for the mark's own, which is still missing here.
             K.PutSpacing(450);
             K.PutPitch(22.5);
         },
         {"No spacing has been entered.", "The pitch of the member has not entered.", end}},
        {"dimension variables up to the first other one",
         [](TDesignData& D, TKelvracompData& K, DesignMainView&) {
             // Variable 1 is a load width without a value in the mark, so its description is
             // reported. Variable 2 is one as well but gets 1200 below and passes.
             K.PutVariableArrayCode(1, lw0);
             K.PutVariableArrayDescription(1, QStringLiteral("Floor load width"));
             K.PutVariableArrayCode(2, ls1);
             K.PutVariableArrayDescription(2, QStringLiteral("Roof load width"));
             D.PutDimensionValues(2, 1200);
             // The spacing code is not a dimension variable and ends the scan at position 3.
             // Variable 4 would be reported as missing if the scan went on past it.
             K.PutVariableArrayCode(3, spc);
             K.PutVariableArrayCode(4, lw2);
             K.PutVariableArrayDescription(4, QStringLiteral("Never asked"));
         },
         {"Floor load width has not been entered.", end}},
        {"shown load rows and the wind button",
         [](TDesignData& D, TKelvracompData&, DesignMainView& V) {
             // Rows are indexed from 0 and load values from 1, so LoadRows[0] belongs to load
             // value 1. That value is unset, hence the line about the floor live load.
             V.Current().LoadRows[0].Visible = true;
             V.Current().LoadRows[0].LabelCaption = QStringLiteral("Floor Live Load");
             V.Current().LoadRows[1].Visible = true;
             V.Current().LoadRows[1].LabelCaption = QStringLiteral("Point Load");
             // Load value 2 belongs to LoadRows[1], so the point load counts as entered and yields
             // no line.
             D.PutLoadValues(2, 1.5);
             // This row has a caption but is not visible, so its missing load is not asked for.
             // The visible wind button below does ask for a wind speed.
             V.Current().LoadRows[2].LabelCaption = QStringLiteral("Hidden");
             V.Current().WindBtnVisible = true;
         },
         {"No Floor Live Load has been entered.", "No Wind Speed has been Selected.", end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDesignData D;
        TKelvracompData K;
        syntheticModel(K, D);
        DesignMainView V;
        // Runs after syntheticModel, which would otherwise overwrite what the case sets, and
        // before the call under test. The mark, model and view are new in each round, so cases
        // cannot affect one another.
        c.set(D, K, V);
        ScriptedPrompts prompts;
        DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
        EXPECT_EQ(lines(V), c.expected);
        EXPECT_FALSE(D.GetMemberCalculated());
        // The messages about missing input leave the box in its default font. The other fonts
        // belong to the verdicts of a member that was designed.
        EXPECT_EQ(V.Current().MemberStatusBox.Font, DefaultStatusFont);
        // Missing input is reported in the status box alone, with no message box.
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
}

TEST(DesignCurrentMark, TheWideLayoutsTwinsAreUsedWhenItIsShown)
{
    Job job;
    TDesignData D;
    TKelvracompData K;
    syntheticModel(K, D);
    D.PutTimber(QString());
    DesignMainView V;
    // This flag makes Current() return Wide instead of Normal. The test then looks at both members
    // directly, to see which one was written.
    V.WideScreenPanelVisible = true;
    // The preset text would be lost if the call wrote to the hidden layout or cleared it.
    V.Normal.MemberStatusBox.Lines = QStringList{"left alone"};
    DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
    EXPECT_EQ(V.Wide.MemberStatusBox.Lines, QStringList({"No timber has been selected.", "MEMBER NOT CALCULATED."}));
    EXPECT_EQ(V.Normal.MemberStatusBox.Lines, QStringList{"left alone"});
}

TEST(DesignCurrentMark, APitchTheModelDoesNotUseIsClearedWithoutALine)
{
    Job job;
    TDesignData D;
    TKelvracompData K;
    syntheticModel(K, D);
    // The synthetic model has no pitch, so the mark's 15 has no meaning for it and is expected to
    // go back to 0.
    D.PutPitch(15);
    // Without a timber the member cannot be designed. The pitch is cleared all the same, so the
    // clearing does not depend on the checks passing.
    D.PutTimber(QString());
    // Lowered after the setters above, so that a raised flag afterwards can come from the call
    // alone.
    D.PutDataChanged(false);
    DesignMainView V;
    DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
    EXPECT_EQ(D.GetPitch(), 0);
    EXPECT_TRUE(D.GetDataChanged());
    EXPECT_EQ(lines(V), QStringList({"No timber has been selected.", "MEMBER NOT CALCULATED."}));
}

TEST(DesignCurrentMark, PictureMaximaOfTheDesignValuesReportTheFirstViolationOnly)
{
    Job job;
    TDesignData D;
    TKelvracompData K;
    syntheticModel(K, D);
    D.PutSpanString(QStringLiteral("3600 -450"));
    DesignMainView V;
    // the overhang may be a quarter of the member's length (SPN, 4050 mm
    // over span and overhang); the third item would fail as well but is
    // not reported
    V.Current().Picture = {
        {QStringLiteral("SPN"), 3600, false, QString(), false, 0},
        {QStringLiteral("OHR"), 1100, true, QStringLiteral("SPN/4"), false, 0},
        {QStringLiteral("SPC"), 700, true, QStringLiteral("600"), false, 0},
    };
    // In the maximum "SPN/4" the name SPN stands for 3600 + 450 = 4050 from the span string,
    // giving 4050 / 4 = 1012.5. The 3600 held by the SPN item is not used; it would give 900.
    DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
    EXPECT_EQ(lines(V), QStringList({"OHR value is NOT valid (1100).", "Maximum value for OHR is 1012.5.",
                                     "MEMBER NOT CALCULATED."}));
    // within its maximum the item passes and the next one is checked
    V.Current().Picture[1].Value = 450;
    // 450 is within 1012.5, so the search moves on to SPC. There 600.1 exceeds 600 by a tenth and
    // is refused, which shows that the values are compared as real numbers and not rounded first.
    V.Current().Picture[2].Value = 600.1;
    DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
    EXPECT_EQ(lines(V), QStringList({"SPC value is NOT valid (600.1).", "Maximum value for SPC is 600.",
                                     "MEMBER NOT CALCULATED."}));
}

TEST(CheckRibbonPlateWidth, OneMemberAndMatchingWidths)
{
    DesignMainView V;
    TDesignData D;
    // R is the test's own copy. The call changes the record inside D, not R, so the fields wanted
    // for the next step have to be set in R and put into D again.
    TDesignRecord R;
    R.Width = 90;
    R.NumberOf = 2;
    D.PutDesignDataRecord(R);
    {
        // Each block has its own ScriptedPrompts, so the texts compared are those of a single
        // call.
        ScriptedPrompts prompts;
        EXPECT_TRUE(CheckRibbonPlateWidth(D, V));   // no ribbon plate
        // Two members are allowed as long as no ribbon plate is added.
        EXPECT_EQ(D.GetNumberOf(), 2);
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
    R.AddRibbonPlate = true;
    R.RibbonPlateWidth = 90;
    D.PutDesignDataRecord(R);
    V.Current().VanrNumberOfEdit = 2;
    {
        ScriptedPrompts prompts;
        // Returns true although the number was wrong: that is corrected from 2 to 1, in the mark
        // and in the edit alike, and the user is told. Only the widths can make the call fail in
        // this test.
        EXPECT_TRUE(CheckRibbonPlateWidth(D, V));
        EXPECT_EQ(D.GetNumberOf(), 1);
        EXPECT_EQ(V.Current().VanrNumberOfEdit, 1);
        EXPECT_EQ(prompts.texts(), QStringList({"When adding a ribbon plate, the number of the selected timber can "
                                                "only be one. This will now be set to 1."}));
    }
    // R still holds the 2 from the start, because the correction went into D. Setting 1 here keeps
    // the message about the number out of the next step.
    R.NumberOf = 1;
    R.RibbonPlateWidth = 70;
    D.PutDesignDataRecord(R);
    {
        ScriptedPrompts prompts;
        // Unlike the number, differing widths are not corrected: 90 against 70 returns false and
        // leaves the choice to the user.
        EXPECT_FALSE(CheckRibbonPlateWidth(D, V));
        EXPECT_EQ(prompts.texts(), QStringList({"A top plate width of 90mm has been selected but a ribbon plate width "
                                                "of 70mm has been selected. Both of the widths must be the same. "
                                                "Select the appropriate widths before continuing."}));
    }
}

TEST(DesignCurrentMark, TheShippedFloorJoistAgainstTheSimplySupportedBeam)
{
    // FJ1 at its shipped settings: G 40 kg/m^2 (0.392 kPa) and Q 1.5 kPa
    // over the spacing, one span. R = wL/2; the capacity used follows M = wL^2/8.
    Job job;
    // Supplies the size text that the verdict lines contain. Without it the box would show a
    // notice in place of the size.
    SizeTextHook size;
    struct Run {
        TDesignRecord R;
        QStringList lines;
        StatusFont font;
    };
    // Builds a new mark and model for each run, so the runs differ in span and spacing alone and
    // their stress ratios can be divided by one another.
    auto design = [&](const QString& span, int spacing) {
        TDesignData D;
        TKelvracompData K;
        markOfModel(QStringLiteral("FJ1"), D, K);
        // Set after markOfModel, which fills the record with the model's own values.
        D.PutSpanString(span);
        D.PutSpacing(spacing);
        DesignMainView V;
        ScriptedPrompts prompts;
        DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        return Run{D.GetDesignDataRecord(), lines(V), V.Current().MemberStatusBox.Font};
    };
    const Run base = design(QStringLiteral("3600"), 450);
    ASSERT_TRUE(base.R.MemberCalculated);
    ASSERT_TRUE(base.R.MemberOK) << base.lines.join("|").toStdString();
    // Line loads in kN/m. G is 40 * 9.8 / 1000 = 0.392 kPa times 0.45 m = 0.1764, and Q is 1.5 *
    // 0.45 = 0.675.
    const double G = 40 * 9.8 / 1000 * 0.45, Q = 1.5 * 0.45, L = 3.6;
    // The first index is the support, the second the load combination. Combination 1 is 1.2G +
    // 1.5Q = 1.22418 kN/m, which gives 1.22418 * 3.6 / 2 = 2.2035 kN at both ends.
    EXPECT_NEAR(base.R.Reaction1[0][1], (1.2 * G + 1.5 * Q) * L / 2, 1e-6);
    EXPECT_NEAR(base.R.Reaction1[1][1], (1.2 * G + 1.5 * Q) * L / 2, 1e-6);
    // Combination 0 is the dead load alone at 1.35G: 1.35 * 0.1764 * 1.8 = 0.4287 kN.
    EXPECT_NEAR(base.R.Reaction1[0][0], 1.35 * G * L / 2, 1e-6);
    // The ratios tested further down hold only while bending governs: a moment grows with the
    // square of the span, a shear force just with the span.
    EXPECT_EQ(base.R.FailActionType, Moment);

    // Taken from the designed record, so the test does not repeat the model's size. The run with
    // the long span uses the same text, since the size is the model's in each run.
    const QString sizeText = QStringLiteral("%1/%2x%3 %4 %5")
                                 .arg(base.R.NumberOf)
                                 .arg(base.R.Depth)
                                 .arg(base.R.Width)
                                 .arg(base.R.Grade, base.R.Timber);
    // Ends the test when lines are missing, because at() past the end of a list is a fatal error
    // in Qt.
    ASSERT_GE(base.lines.size(), 3);
    EXPECT_EQ(base.lines.at(0), QStringLiteral("A ") + sizeText + QStringLiteral(" is OK to use"));
    // The ratio is shown as a whole percentage, rounded to nearest: 0.634 would read 63%.
    EXPECT_EQ(base.lines.at(1), QStringLiteral("Member is loaded to %1% of its capacity")
                                    .arg(std::lround(base.R.StressRatio_ * 100)));
    EXPECT_TRUE(base.lines.at(2).startsWith(QStringLiteral("Max. deflection = "))) << base.lines.at(2).toStdString();
    EXPECT_EQ(base.font, OkStatusFont);

    // the moment, and so the capacity used, goes with the load and the
    // square of the span
    const Run wider = design(QStringLiteral("3600"), 900);
    // Going from 450 to 900 doubles both line loads at the same span, so the capacity used doubles
    // exactly.
    EXPECT_NEAR(wider.R.StressRatio_ / base.R.StressRatio_, 2.0, 1e-6);
    const Run shorter = design(QStringLiteral("3000"), 450);
    EXPECT_EQ(shorter.R.FailActionType, Moment);
    // The load is that of the base run, the span 3000 instead of 3600: (3000 / 3600)^2 = 0.6944 of
    // the base ratio.
    EXPECT_NEAR(shorter.R.StressRatio_ / base.R.StressRatio_, std::pow(3000.0 / 3600.0, 2), 1e-6);

    // far too long a span: not suitable, in the red italic font
    const Run tooLong = design(QStringLiteral("9000"), 900);
    EXPECT_FALSE(tooLong.R.MemberOK);
    EXPECT_EQ(tooLong.lines, QStringList({QStringLiteral("A ") + sizeText + QStringLiteral(" is not suitable."),
                                          QStringLiteral("Select another size.")}));
    EXPECT_EQ(tooLong.font, NotSuitableStatusFont);
}

namespace {

// Saves marks of the given names into the job's design file.
void saveMarks(Job& job, const QStringList& names)
{
    for (const QString& name : names) {
        // A new object for each name, so a saved mark carries nothing over from the one before.
        TDesignData D;
        D.PutMark(name);
        D.PutMasterMark(QStringLiteral("FJ1"));
        ASSERT_TRUE(D.SaveMark(job.folder.path(), QStringLiteral("JOB"), shippedData())) << D.lastError().toStdString();
    }
}

} // namespace

TEST(GetNextFreeMarkName, TheFirstNumberUsedByNeitherJob)
{
    Job job;
    TDesignData D;
    // With no design file yet, numbering starts at 1, and the prefix "l" is returned in upper
    // case.
    EXPECT_EQ(GetNextFreeMarkName(QStringLiteral("l"), job.system, D), "L1");
    // "l3" is stored in lower case on purpose: it has to block L3 just as an upper-case name
    // would.
    saveMarks(job, {QStringLiteral("L1"), QStringLiteral("l3")});
    // the takeoff job's marks count as well
    job.folder.write(QStringLiteral("JOB.TAM"), "[All Marks]\nL2=1\n");
    // L1 and l3 come from the design file and L2 from the takeoff's, so 4 is the first number free
    // in both.
    EXPECT_EQ(GetNextFreeMarkName(QStringLiteral("L"), job.system, D), "L4");
    // Numbers are counted for each prefix separately; the L marks do not push B beyond 1.
    EXPECT_EQ(GetNextFreeMarkName(QStringLiteral("B"), job.system, D), "B1");
}

TEST(CheckMarkLabel, UpperCaseWithoutBlanksAndTheRefusals)
{
    Job job;
    saveMarks(job, {QStringLiteral("B1"), QStringLiteral("B10")});
    job.folder.write(QStringLiteral("JOB.TAM"), "[All Marks]\nT5=1\n");
    // The edit and mark columns hold what is expected afterwards. After these refusals both show
    // B10 again, so a name that was turned down does not stay in the edit.
    struct Case {
        const char* typed;
        bool accepted;
        const char* edit;     // the edit afterwards
        const char* mark;     // the mark's name afterwards
        const char* message;  // "" for none
    };
    // Blanks are removed inside the name as well as around it, so " b 1 " clashes with B1 from the
    // design file and "t5" with T5 from the takeoff's. "b10" is the mark's own name and is
    // accepted although the file holds it.
    const Case cases[] = {
        {" b 1 ", false, "B10", "B10", "The mark \"B1\" already exists."},
        {"t5", false, "B10", "B10", "The mark \"T5\" already exists."},
        {"   ", false, "B10", "B10", "A Mark Label must exist."},
        {"b10", true, "B10", "B10", ""},
        {"n 7", true, "N7", "N7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TDesignData D;
        // The mark being renamed is itself one of those saved above, which is what makes retyping
        // its own name a case to test.
        D.PutMark(QStringLiteral("B10"));
        D.PutDataChanged(false);
        DesignMainView V;
        V.Current().MarkEdit = QString::fromLatin1(c.typed);
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckMarkLabel(D, job.system, V), c.accepted);
        EXPECT_EQ(V.Current().MarkEdit, c.edit);
        EXPECT_EQ(D.GetMark(), c.mark);
        // An empty message has the terminating zero as its first character, which is false here
        // and stands for no prompt at all.
        EXPECT_EQ(prompts.texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        // The flag is expected exactly when the name ends up different from B10, which is the "n
        // 7" row. Refused names and the mark's own name leave the data unchanged.
        EXPECT_EQ(D.GetDataChanged(), QString::fromLatin1(c.mark) != "B10");
    }
    // a comma is refused by the character check; the typed text stays
    TDesignData D;
    D.PutMark(QStringLiteral("B10"));
    DesignMainView V;
    V.Current().MarkEdit = QStringLiteral("a,b");
    ScriptedPrompts prompts;
    EXPECT_FALSE(CheckMarkLabel(D, job.system, V));
    // This refusal differs from those in the table: the upper-cased text remains in the edit for
    // the user to correct, and the focus goes back to it. The mark keeps its old name.
    EXPECT_EQ(V.Current().MarkEdit, "A,B");
    EXPECT_EQ(D.GetMark(), "B10");
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(V.Focus, FocusTarget::MarkEdit);
}

TEST(UpdateMarkDescription, OnlyAChangedTextMarksTheDataChanged)
{
    TDesignData D;
    TDesignRecord R;
    R.Description = QStringLiteral("Kitchen");
    D.PutDesignDataRecord(R);
    DesignMainView V;
    V.Current().DescriptionEdit = QStringLiteral("Kitchen");
    UpdateMarkDescription(D, V);
    // The unchanged text is tried first, while the flag is still down. After the second call it is
    // up, and this check could no longer tell anything.
    EXPECT_FALSE(D.GetDataChanged());
    V.Current().DescriptionEdit = QStringLiteral("Lounge");
    UpdateMarkDescription(D, V);
    EXPECT_TRUE(D.GetDataChanged());
    EXPECT_EQ(D.GetDesignDataRecord().Description, "Lounge");
}

TEST(HandleTabKey, PagesAndFocusByTheFieldLeft)
{
    // The flags description and exitTimber say which field was just left; firstRow and wind say
    // what the load page has to offer.
    struct Case {
        const char* name;
        bool wide, description, exitTimber, firstRow, wind;
        const char* page;
        FocusTarget focus;
    };
    // Leaving the description leads to the timber, on a page whose name depends on the layout.
    // Leaving the stress ratio leads to the first load button, failing that to the wind button,
    // and with neither to the button that selects a timber. In the wide layout the stress ratio
    // row with loads moves nothing.
    const Case cases[] = {
        {"description, normal", false, true, false, true, true, "MaterialPage", FocusTarget::TimberSelect},
        {"description, wide", true, true, false, true, true, "TabSheet2", FocusTarget::TimberSelect},
        {"stress ratio, load rows", false, false, true, true, true, "LoadPage", FocusTarget::FirstLoadButton},
        {"stress ratio, load rows, wide", true, false, true, true, true, "", FocusTarget::None},
        {"stress ratio, no rows, no wind", false, false, true, false, false, "", FocusTarget::AutoTimberSelectButton},
        {"stress ratio, wind only", false, false, true, false, true, "LoadPage", FocusTarget::WindButton},
        {"nothing left", false, false, false, true, true, "", FocusTarget::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMainView V;
        V.WideScreenPanelVisible = c.wide;
        V.DescriptionLeft = c.description;
        V.ExitTimber = c.exitTimber;
        V.Current().LoadRows[0].Visible = c.firstRow;
        V.Current().WindBtnVisible = c.wind;
        HandleTabKey(Qt::Key_Tab, V);
        EXPECT_EQ(V.ActivePage, c.page);
        EXPECT_EQ(V.Focus, c.focus);
        // Both flags serve for one key press. If they stayed set, the next Tab would jump again
        // although another field had been left.
        EXPECT_FALSE(V.DescriptionLeft);
        EXPECT_FALSE(V.ExitTimber);
    }
    // another key only clears the flags
    DesignMainView V;
    V.DescriptionLeft = true;
    HandleTabKey(Qt::Key_A, V);
    EXPECT_EQ(V.Focus, FocusTarget::None);
    EXPECT_FALSE(V.DescriptionLeft);
}

TEST(SetLoadInputRow, TypedPointLoadsAndButtonRows)
{
    EXPECT_TRUE(IsLoadRowVariable(FPL));
    EXPECT_TRUE(IsLoadRowVariable(wdl));
    EXPECT_TRUE(IsLoadRowVariable(sl2));
    EXPECT_FALSE(IsLoadRowVariable(Zspare11));
    EXPECT_FALSE(IsLoadRowVariable(lw0));
    LoadRowState row;
    // The label is placed from these two: 200 - 80 = 120, less a gap of 10, gives the 110 expected
    // below.
    row.ValueLeft = 200;
    row.LabelWidth = 80;
    // A point load is typed in directly, so the edit is enabled and there is no button. The other
    // loads of this test are chosen through the button, with the edit locked.
    SetLoadInputRow(row, LoadUnitsText(kN), QStringLiteral("Point Load 1"), IsTypedLoadVariable(PL1), true);
    EXPECT_TRUE(row.Visible);
    EXPECT_EQ(row.LabelCaption, "Point Load 1");
    EXPECT_EQ(row.LabelLeft, 110);
    EXPECT_EQ(row.UnitCaption, "kN");
    EXPECT_TRUE(row.ValueEnabled);
    EXPECT_FALSE(row.ButtonVisible);
    // The same row is used again without a reset, as happens when another model is shown. The call
    // therefore has to set both states and not just switch one on.
    SetLoadInputRow(row, LoadUnitsText(kg_per_m2), QStringLiteral("Roof load"), IsTypedLoadVariable(rdl), true);
    EXPECT_FALSE(row.ValueEnabled);
    EXPECT_TRUE(row.ButtonVisible);
    EXPECT_EQ(row.UnitCaption, "kg/m^2");
    SetLoadInputRow(row, LoadUnitsText(kPa), QString(), false, false);
    EXPECT_FALSE(row.Visible);
    // Hiding the row has to take its button along, which the step before had made visible.
    EXPECT_FALSE(row.ButtonVisible);
}

TEST(ReplaceSpan, SpansOverhangsAndTheTrailingBlank)
{
    struct Case {
        const char* spans;
        int n, value;
        const char* expected;
    };
    // n counts the positive words; a negative word is an overhang and is skipped. Span 2 of "-600
    // 3000 4000" is thus 4000. A blank is left behind when the replaced span is the last word, but
    // not when another word follows, as in "3000 4200 -450".
    const Case cases[] = {
        {"-600 3000 4000", 2, 4500, "-600 3000 4500 "},
        {"-600 3000 4000", 1, 3300, "-600 3300 4000"},
        {"3000 4000", 1, 3600, "3600 4000"},
        {"3000", 1, 3600, "3600 "},
        {"3000 4000 -450", 2, 4200, "3000 4200 -450"},
        {"3000 4000", 2, 4200, "3000 4200 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        EXPECT_EQ(ReplaceSpan(QString::fromLatin1(c.spans), c.n, c.value), c.expected);
    }
    // Overhangs count with their absolute length, 600 + 3000 + 4500 = 8100, and the trailing blank
    // adds no further word.
    EXPECT_EQ(MemberLengthOf(QStringLiteral("-600 3000 4500 "), 0), 8100);
    // 3600 on the slope of 30 degrees: 3600 / cos 30
    EXPECT_EQ(MemberLengthOf(QStringLiteral("3600"), 30), std::lround(3600 / std::cos(M_PI / 6)));
}

TEST(ApplyPictureInputValue, ChangedValuesAreStoredAndDesignedUnchangedOnesAreNot)
{
    Job job;
    SizeTextHook size;
    TDesignData D;
    TKelvracompData K;
    markOfModel(QStringLiteral("FJ1"), D, K);
    // a single span and right overhang: the overhang is the last word
    D.PutSpanString(QStringLiteral("3600 -450"));
    D.PutSpacing(450);
    DesignMainView V;
    ScriptedPrompts prompts;
    struct Case {
        const char* field;
        double value;
        bool changes;
        const char* spans;
    };
    // The rows share one mark and build on each other, so their order matters: OHR 600 is a change
    // the first time and none when repeated. Overhangs are typed as positive numbers and stored
    // negative as a word of the span string.
    const Case cases[] = {
        {"SPC", 450, false, "3600 -450"},
        {"SPN1", 3600, false, "3600 -450"},
        {"SPN1", 3000, true, "3000 -450"},
        {"OHR", 600, true, "3000 -600"},
        {"OHR", 600, false, "3000 -600"},
        {"OHL", 300, true, "-300 -600"},
        {"SPC", 600, true, "-300 -600"},
        {"PITCH", 0, false, "-300 -600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
        D.PutDataChanged(false);
        // A marker for whether the member was designed: a changed value replaces it with a
        // verdict, an unchanged one has to leave it in place.
        V.Current().MemberStatusBox.Lines = QStringList{"before"};
        const bool changed = ApplyPictureInputValue(QString::fromLatin1(c.field), D, shippedData(), job.system,
                                                    job.client, K, c.value, V);
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(D.GetDataChanged(), c.changes);
        EXPECT_EQ(D.GetSpanString(), c.spans);
        EXPECT_EQ(V.Current().MemberStatusBox.Lines == QStringList{"before"}, !c.changes);
    }
    // Left by the last SPC row. The first SPC row gave the 450 already stored and changed nothing.
    EXPECT_EQ(D.GetSpacing(), 600);
}

TEST(ApplyPictureInputValue, EverySpanFieldOfTheShippedPicturesTakesTheTypedSpan)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    // Counts the span fields met over all the pictures. Without it the test would also pass if the
    // loop below skipped everything.
    int fields = 0;
    for (const char* model : {"FJ1", "FJ2", "BR1", "BR2", "LN1", "RF1", "RF2"}) {
        SCOPED_TRACE(model);
        TDesignData D;
        TKelvracompData K;
        markOfModel(QLatin1String(model), D, K);
        QFile in(shippedData() + QStringLiteral("BMP/") + QLatin1String(model) + QStringLiteral(".PCT"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        TKXReader reader(bytes);
        KXImageInputLayout::Layout layout;
        ASSERT_EQ(KXImageInputLayout::readLayout(reader, layout, bytes.size()).status,
                  KXImageInputLayout::ReadStatus::Ok);
        // Only the names and the caption flags are taken from the layout; these are what the loop
        // needs to find the fields and what the call gets to work with.
        QList<PictureItemState> picture;
        for (const KXImageInputLayout::ItemRecord& record : layout.items) {
            PictureItemState item;
            item.varName = record.varName;
            item.IsCaption = record.isCaption;
            picture.append(item);
        }
        // the fields that are neither the spacing, the pitch, an overhang
        // nor a variable of the model stand for the spans, in order
        int span = 0;
        for (int f = 0; f < picture.size(); ++f) {
            const QString name = picture.at(f).varName.toUpper();
            bool variable = false;
            // A model has 18 variable slots, counted from 1. A field named after one of them holds
            // a dimension and not a span.
            for (int i = 1; i <= 18; ++i)
                variable = variable || LoadVariables::variableName(K.GetVariableArrayCode(i)).toUpper() == name;
            if (picture.at(f).IsCaption || variable || name == QLatin1String("SPC") || name == QLatin1String("PITCH")
                || name == QLatin1String("OHL") || name == QLatin1String("OHR"))
                continue;
            // Counts the span fields from the left of the layout, so the first one found is taken
            // as span 1, the next as span 2.
            ++span;
            ++fields;
            SCOPED_TRACE(name.toStdString());
            // Gives 2100 for the first span and 2200 for the second. Different numbers show up a
            // value stored in the wrong span.
            const int typed = 2000 + 100 * span;
            // Read anew for each field, because the spans typed for earlier fields of the same
            // model are still in the mark.
            QStringList expected = D.GetSpanString().split(u' ', Qt::SkipEmptyParts);
            int positive = 0;
            // The counter goes up at positive words only, since && does not evaluate its right
            // side for an overhang. With span = 2 and "-600 3000 4000" the word 4000 is replaced.
            // Counting continues to the end, which the assertion after the loop relies on.
            for (QString& word : expected)
                if (KelvraCompString::Str_to_Real(word) > 0 && ++positive == span)
                    word = QString::number(typed);
            ASSERT_EQ(positive >= span, true) << "the model has a span for the field";
            D.PutDataChanged(false);
            DesignMainView view;
            view.Current().Picture = picture;
            EXPECT_TRUE(ApplyPictureInputValue(picture.at(f).varName, D, shippedData(), job.system, job.client, K,
                                               typed, view));
            // Compared word by word, because replacing the last span leaves a trailing blank in
            // the string.
            EXPECT_EQ(D.GetSpanString().split(u' ', Qt::SkipEmptyParts), expected);
            EXPECT_TRUE(D.GetDataChanged());
            // and the picture shows it again
            QList<PictureItemState> shown = picture;
            // The way back from the mark to the picture. It runs on a copy, so picture stays as
            // the layout gave it for the next field.
            DesignOutPut1::SetImageInputFromDesignData(shown, D, K, true);
            EXPECT_EQ(shown.at(f).Value, typed);
        }
    }
    EXPECT_EQ(fields, 9) << "one field for each span of the seven models";
}

// A new mark of each shipped model, given only what the design window
// lets a user give it: the model's values typed into its picture's fields
// and a standard load chosen for each of its loads.
TEST(DesignCurrentMark, EveryShippedModelDesignsFromThePictureFieldsAndTheStandardLoads)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    int designed = 0;
    for (MaterialCodeTypeSet mct : {mct_Australia, mct_NewZealand}) {
        // Has to go along with the loop variable: DesignCurrentMark is handed the client and not
        // the code type, while the models are loaded by mct.
        job.client.PutMaterialCodeType(mct);
        QStringList marks, descriptions, locations, pictures;
        ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(shippedData(), marks, descriptions, mct, locations, pictures));
        // An entry may hold several model names separated by commas, so it is split again below.
        for (const QString& entry : marks)
            for (const QString& model : entry.split(u',', Qt::SkipEmptyParts)) {
                SCOPED_TRACE(testing::Message() << mct << " " << model.toStdString());
                // the model as its defaults: no spacing, pitch or dimensions
                TKelvracompData defaults;
                TDesignData unused;
                // A second copy of the model, loaded with the flag off and with its own throw-away
                // mark. It supplies the spacing, pitch and dimensions to type in, while K is the
                // model the mark is designed with.
                ASSERT_TRUE(DesignCalc::LoadMasterMark(mct, shippedData(), model, defaults, false, unused));
                TDesignData D;
                TKelvracompData K;
                D.InitDesignRecord();
                D.PutMark(QStringLiteral("M1"));
                D.PutMasterMark(model);
                ASSERT_TRUE(DesignCalc::LoadMasterMark(mct, shippedData(), model, K, true, D));
                TDesignRecord R = D.GetDesignDataRecord();
                const TTimberRecord& t = K.GetTimberRecord();
                R.Timber = t.Timber;
                R.Grade = t.Grade;
                R.Depth = t.Depth;
                R.Width = t.Width;
                R.NumberOf = t.NumberOf;
                R.DesignCapacity = 100;
                R.BearingString = K.GetBearing();
                // Cleared so that the loads designed with are the standard ones put in further
                // down and not values that came with the model.
                for (double& load : R.LoadValues)
                    load = 0;
                D.PutDesignDataRecord(R);

                QFile in(shippedData() + QStringLiteral("BMP/") + model + QStringLiteral(".PCT"));
                ASSERT_TRUE(in.open(QIODevice::ReadOnly));
                const QByteArray bytes = in.readAll();
                TKXReader reader(bytes);
                KXImageInputLayout::Layout layout;
                ASSERT_EQ(KXImageInputLayout::readLayout(reader, layout, bytes.size()).status,
                          KXImageInputLayout::ReadStatus::Ok);
                DesignMainView V;
                // All words of the model's length string, overhangs included. Below, the left
                // overhang is taken from the first word and the right one from the last.
                QStringList spans = K.GetBM_lengthXAxis().split(u' ', Qt::SkipEmptyParts);
                QStringList positive;
                for (const QString& w : spans)
                    if (KelvraCompString::Str_to_Real(w) > 0)
                        positive << w;
                for (const KXImageInputLayout::ItemRecord& item : layout.items) {
                    if (item.isCaption)
                        continue;
                    const QString name = item.varName.toUpper();
                    // Remains 0 when no branch knows the field, and the assertion after the
                    // branches then names it. A new kind of picture field is noticed that way and
                    // not silently left out.
                    double value = 0;
                    // Overhangs are stored negative but typed positive, hence the absolute values.
                    // Span n is word n - 1 of the positive words; value() returns an empty string
                    // if there is no such word, which ends as 0.
                    if (name == QLatin1String("SPC"))
                        value = defaults.GetSpacing();
                    else if (name == QLatin1String("PITCH"))
                        value = defaults.GetPitch();
                    else if (name == QLatin1String("OHL"))
                        value = std::abs(KelvraCompString::Str_to_Real(spans.first()));
                    else if (name == QLatin1String("OHR"))
                        value = std::abs(KelvraCompString::Str_to_Real(spans.last()));
                    else if (const int n = PictureSpanNumber(name); n > 0)
                        value = KelvraCompString::Str_to_Real(positive.value(n - 1));
                    else
                        for (int i = 1; i <= 18; ++i)
                            if (LoadVariables::variableName(defaults.GetVariableArrayCode(i)).toUpper() == name)
                                value = defaults.GetVariableArrayvalue(i);
                    ASSERT_GT(value, 0) << "a value for the field " << name.toStdString();
                    ApplyPictureInputValue(item.varName, D, shippedData(), job.system, job.client, K, value, V);
                }
                for (int i = 1; i <= 8; ++i) {
                    const QString description = K.GetLoadVariableArrayDescription(i);
                    if (description.isEmpty())
                        continue;
                    // The first line offered is as good as any here; what matters is that each
                    // load of the model has at least one standard line to choose.
                    const QStringList standard = LoadMagnitudeRules::StandardLoadLines(
                        shippedData(), K.GetLoadVariableArrayCode(i));
                    ASSERT_FALSE(standard.isEmpty()) << "standard loads for " << description.toStdString();
                    D.PutLoadValues(i, LoadMagnitudeRules::LineMagnitude(standard.first()));
                    // The row is shown so that the check for missing loads covers it. The load
                    // counts from 1 and the row from 0, hence the i - 1.
                    V.Current().LoadRows[static_cast<std::size_t>(i - 1)].Visible = true;
                    V.Current().LoadRows[static_cast<std::size_t>(i - 1)].LabelCaption = description;
                }
                EXPECT_EQ(D.GetPitch(), defaults.GetPitch());
                // Typing the fields one after the other has to give back the model's own spans,
                // with overhangs in place and signs kept.
                EXPECT_EQ(D.GetSpanString().split(u' ', Qt::SkipEmptyParts), spans);
                DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
                // Asks that the member was calculated, not that it passed: a standard load may be
                // too much for the model's size.
                EXPECT_TRUE(D.GetMemberCalculated()) << lines(V).join(u'|').toStdString();
                EXPECT_FALSE(lines(V).contains(QStringLiteral("MEMBER NOT CALCULATED.")))
                    << lines(V).join(u'|').toStdString();
                ++designed;
            }
    }
    EXPECT_EQ(designed, 18) << "the nine models of each library";
}

TEST(SetRibbonPlateLabel, TheFirstMissingItemOrTheSize)
{
    TDesignData D;
    TDesignRecord R;
    DesignMainView V;
    V.RibbonPlateCheck = true;
    D.PutDesignDataRecord(R);
    // Takes the tick over into the mark's record first and then sets the label, which names the
    // first item missing in the order timber, grade, depth, width.
    UpdateRibbonPlateControls(D, V);
    EXPECT_TRUE(D.GetDesignDataRecord().AddRibbonPlate);
    EXPECT_TRUE(V.RibbonPlateLabelVisible);
    EXPECT_TRUE(V.SelectRibbonPlateSizeEnabled);
    EXPECT_EQ(V.RibbonPlateLabel, "No timber selected");
    // Read back because the call above set AddRibbonPlate inside D. Putting the old R back would
    // switch the plate off again.
    R = D.GetDesignDataRecord();
    R.RibbonPlateTimber = QStringLiteral("MGP10");
    D.PutDesignDataRecord(R);
    SetRibbonPlateLabel(D, V);
    EXPECT_EQ(V.RibbonPlateLabel, "No grade selected");
    R.RibbonPlateGrade = QStringLiteral("MGP10");
    D.PutDesignDataRecord(R);
    SetRibbonPlateLabel(D, V);
    EXPECT_EQ(V.RibbonPlateLabel, "No depth selected");
    R.RibbonPlateDepth = 35;
    D.PutDesignDataRecord(R);
    SetRibbonPlateLabel(D, V);
    EXPECT_EQ(V.RibbonPlateLabel, "No width selected");
    R.RibbonPlateWidth = 90;
    D.PutDesignDataRecord(R);
    SetRibbonPlateLabel(D, V);
    EXPECT_EQ(V.RibbonPlateLabel, "35x90 MGP10 MGP10");
    // Without the tick the label is emptied as well as hidden, even though the record has a
    // complete size.
    V.RibbonPlateCheck = false;
    UpdateRibbonPlateControls(D, V);
    EXPECT_FALSE(D.GetDesignDataRecord().AddRibbonPlate);
    EXPECT_EQ(V.RibbonPlateLabel, "");
    EXPECT_FALSE(V.RibbonPlateLabelVisible);
}

TEST(DesignCurrentMark, VerdictsOfAnalysisTakeoffMarksAndBrackets)
{
    Job job;
    SizeTextHook size;
    // Designs the floor joist after set has changed its record. The caller gets the status lines
    // and the font, and through out, if given, the record as the design left it.
    auto run = [&](const std::function<void(TDesignRecord&)>& set, TDesignRecord* out = nullptr) {
        TDesignData D;
        TKelvracompData K;
        markOfModel(QStringLiteral("FJ1"), D, K);
        D.PutSpanString(QStringLiteral("3600"));
        D.PutSpacing(450);
        // Fetched after the span and spacing were put in, so that writing the whole record back
        // does not lose them.
        TDesignRecord R = D.GetDesignDataRecord();
        set(R);
        D.PutDesignDataRecord(R);
        DesignMainView V;
        DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
        if (out)
            *out = D.GetDesignDataRecord();
        return std::make_pair(lines(V), V.Current().MemberStatusBox.Font);
    };
    ScriptedPrompts prompts;

    // analysed only: the font stays
    auto analysed = run([](TDesignRecord& R) { R.AnalyseMemberOnly = true; });
    EXPECT_EQ(analysed.first, QStringList{"Member has been analysed"});
    EXPECT_EQ(analysed.second, DefaultStatusFont);

    // a takeoff mark the takeoff could not design is left alone
    TDesignRecord out;
    auto unable = run(
        [](TDesignRecord& R) {
            R.MarkFromTakeoff = true;
            R.UnableToDesign = true;
        },
        &out);
    EXPECT_EQ(unable.first, QStringList{"UNABLE TO CALCULATE CURRENT MEMBER."});
    // Calculation is not attempted for such a mark, so the record remains uncalculated and the
    // single line replaces the usual ones.
    EXPECT_FALSE(out.MemberCalculated);

    // on brackets without a bracket: red in the size the box had, even
    // though the member passes
    auto noBracket = run([](TDesignRecord& R) { R.EndsSupportedByBrackets = true; }, &out);
    EXPECT_TRUE(out.MemberOK);
    // The notice takes the place of the OK lines. The member itself passes, as the record shows,
    // but the box must not say so while the ends have no bracket.
    EXPECT_EQ(noBracket.first, QStringList{"No bracket selected."});
    EXPECT_EQ(noBracket.second, (StatusFont{8, 255, 0, 0, false, false}));

    // a bracket of the shipped catalogue: the OK lines, then the bracket
    // and the fixing of the option the capacity check chose
    TConnectionDesignData catalogue;
    QStringList brackets;
    catalogue.LoadAll(shippedData(), brackets);
    ASSERT_FALSE(brackets.isEmpty());
    // Catalogue entries are comma-separated, with the bracket's name in the first field.
    const QString name = brackets.first().section(u',', 0, 0);
    auto bracket = run(
        [&](TDesignRecord& R) {
            R.EndsSupportedByBrackets = true;
            R.BracketName = name;
        },
        &out);
    ASSERT_TRUE(out.MemberOK) << bracket.first.join("|").toStdString();
    // Options count from 1. The number is needed below to look up the nails, so the test ends here
    // if the capacity check chose none.
    ASSERT_GE(out.BracketConnectionOption, 1);
    // Loads the one bracket by name into the catalogue object, so that the nail getters below
    // answer for it.
    ASSERT_TRUE(catalogue.Load(shippedData(), QString(), name, -1));
    ASSERT_GE(bracket.first.size(), 5);
    EXPECT_TRUE(bracket.first.at(0).endsWith(" is OK to use"));
    // The last two lines, whatever number of OK lines comes before them. The nails are those of
    // the option stored in the record, so box and record have to agree.
    EXPECT_EQ(bracket.first.mid(bracket.first.size() - 2),
              QStringList({QStringLiteral("Selected bracket : ") + name + u'.',
                           QStringLiteral("Fix with %1/%2")
                               .arg(catalogue.GetNumberOfNails(out.BracketConnectionOption))
                               .arg(catalogue.GetNail(out.BracketConnectionOption))}));
    EXPECT_EQ(bracket.second, OkStatusFont);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST(DesignCurrentMark, WithoutTheDesignPrintoutsTheSizeTextSaysItIsMissing)
{
    // No SizeTextHook here: the test needs the hooks in their default state, in which the text of
    // a missing printout takes the place of the size. The verdict is still reached.
    Job job;
    TDesignData D;
    TKelvracompData K;
    markOfModel(QStringLiteral("FJ1"), D, K);
    D.PutSpanString(QStringLiteral("3600"));
    D.PutSpacing(450);
    DesignMainView V;
    DesignCurrentMark(shippedData(), D, K, job.system, job.client, V);
    ASSERT_FALSE(lines(V).isEmpty());
    EXPECT_EQ(lines(V).first(), "A GetDesignSizeString is not available yet. is OK to use");
}

namespace {

// The main window as the procedures see it, with the model picker answered
// by a script and the takeoff's default loads.
class ScriptedWindow : public DesignMainView {
public:
    // The answer of the model picker. An empty name plays the Cancel button, which returns false
    // and leaves the caller's variables as they were.
    QString PickModel = QStringLiteral("FJ1");
    QString Prefix = QStringLiteral("J");
    int Asked = 0;
    // what the window's width handler works on
    TDesignData* Mark = nullptr;
    TKelvracompData* Model = nullptr;
    TNewLumoraTimberSize* Sizes = nullptr;
    Job* TheJob = nullptr;
    void TimberWidthChange(int Sender) override
    {
        // Passes the window itself back in as the view. A procedure that calls TimberWidthChange
        // thus ends up in the real handler, as it would with the program's window.
        TimberWidthChanged(static_cast<TimberSender>(Sender), *Mark, *Model, shippedData(), TheJob->system, *Sizes,
                           TheJob->client, *this);
    }
    bool ShowLoadMasterMarkDlg2(const QString&, const ModelListsState&, QString& MasterMark, QString& DefaultMarkPrefix,
                                bool, bool& EndsSupported) override
    {
        // Counted before the answer is looked at, so a cancelled picker counts too.
        ++Asked;
        if (PickModel.isEmpty())
            return false;
        MasterMark = PickModel;
        DefaultMarkPrefix = Prefix;
        EndsSupported = false;
        return true;
    }
    void SetDefaultLoads(TKelvracompData& Model, TDesignData& Mark, const TTakeoffData& TakeoffData) override
    {
        MemberLoadsRules::SetDefaultLoads(Model, Mark, TakeoffData);
    }
    // the picture fields take the mark's span and spacing
    void SetImageInputFromDesignData(TDesignData& Mark, TKelvracompData&, bool) override
    {
        // Only the spacing and the first span are refreshed. For "3600 -450" the field SPN1 takes
        // the first word, 3600; other fields keep what they had.
        for (PictureItemState& item : Current().Picture) {
            if (item.varName.compare(QLatin1String("SPC"), Qt::CaseInsensitive) == 0)
                item.Value = Mark.GetSpacing();
            if (item.varName.compare(QLatin1String("SPN1"), Qt::CaseInsensitive) == 0)
                item.Value = KelvraCompString::Str_to_Int(Mark.GetSpanString().section(u' ', 0, 0));
        }
    }
};

} // namespace

TEST(DesignMainFunctionUnit, FirstUseANewMarkOnTheShippedFloorJoistIsOkToUse)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    // a new job with the "Standard" loads of the shipped load profiles
    TTakeoffData takeoff;
    // The new mark gets its loads from this takeoff data, by way of the window's SetDefaultLoads.
    // The expected reactions at the end of the test come from this profile.
    takeoff.Init(QStringLiteral("Standard"), shippedData(), &job.system, mct_Australia);
    TKelvraCompCalcData calc;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    TKelvracompData model;
    TDesignData mark;
    QStringList roofLoadWidths;
    ModelListsState lists;
    ScriptedWindow window;
    window.Mark = &mark;
    window.Model = &model;
    window.Sizes = &timberSizes;
    window.TheJob = &job;
    // Besides the empty mark list this fills lists with the models, which AddNewMark needs for the
    // picker and the model's label.
    LoadMarkList(job.system, shippedData(), true, mark, lists, true, job.client, window);
    EXPECT_TRUE(window.Current().MarkListBox.isEmpty());
    EXPECT_EQ(lists.Descriptions.value(0), "Floor joist");

    // File > New Mark on the floor joist
    ASSERT_TRUE(AddNewMark(mark, takeoff, job.system, roofLoadWidths, lists, shippedData(), job.client, calc,
                           timberSizes, model, {}, window))
        << prompts.texts().join("|").toStdString();
    EXPECT_EQ(window.Asked, 1);
    // The prefix J from the picker and the first free number in an empty job.
    EXPECT_EQ(mark.GetMark(), "J1");
    EXPECT_EQ(mark.GetMasterMark(), "FJ1");
    EXPECT_EQ(window.Current().ModelLabel, "Floor joist");
    EXPECT_FALSE(window.Current().Picture.isEmpty());
    EXPECT_FALSE(window.VanrSelectTimber.items.isEmpty());
    // Both guards have to be down again when the call returns, since the display is then complete.
    EXPECT_FALSE(window.SettingUpDisplay);
    EXPECT_FALSE(window.SettingUpTimber);

    // the span and spacing typed into the picture, a timber chosen
    ApplyPictureInputValue(QStringLiteral("SPN1"), mark, shippedData(), job.system, job.client, model, 3600, window);
    ApplyPictureInputValue(QStringLiteral("SPC"), mark, shippedData(), job.system, job.client, model, 450, window);
    const QString timber = QStringLiteral("Radiata Pine");
    ASSERT_TRUE(window.VanrSelectTimber.items.contains(timber)) << window.VanrSelectTimber.items.join("|").toStdString();
    // The handler reads the choice from the view, so the text has to be set before the call, as a
    // combo box would have done.
    window.VanrSelectTimber.text = timber;
    TimberSelectionChanged(TimberSender::TimberSelect, mark, model, shippedData(), timberSizes, job.system,
                           job.client, window);
    EXPECT_EQ(mark.GetGrade(), window.VanrGradeEdit.text);
    EXPECT_FALSE(window.VanrDepthEdit.items.isEmpty());
    // the deepest section the list offers for the span
    const QString deepest = window.VanrDepthEdit.items.value(window.VanrDepthEdit.items.size() - 1);
    // The depth is put straight into the mark and the handler then called for the width, which
    // must keep the 90, 190 or whatever depth was chosen, as long as the list offers it.
    mark.PutDepth(KelvraCompString::Str_to_Int(deepest));
    TimberWidthChanged(TimberSender::WidthEdit, mark, model, shippedData(), job.system, timberSizes, job.client,
                       window);
    EXPECT_EQ(mark.GetDepth(), KelvraCompString::Str_to_Int(deepest));
    const QStringList box = window.Current().MemberStatusBox.Lines;
    ASSERT_GE(box.size(), 2) << box.join("|").toStdString();
    EXPECT_TRUE(box.at(0).endsWith(" is OK to use")) << box.join("|").toStdString();
    const TDesignRecord R = mark.GetDesignDataRecord();
    EXPECT_EQ(R.Timber, timber);
    EXPECT_EQ(R.NumberOf, 1);
    EXPECT_EQ(box.at(1), QStringLiteral("Member is loaded to %1% of its capacity").arg(std::lround(R.StressRatio_ * 100)));
    // the reactions of the simply supported joist under the job's floor
    // loads over the spacing: the dead load of the profile 40 kg/m^2
    // (0.392 kPa), the live load 1.5 kPa, each shown with its unit
    double G = 0, Q = 0;
    // Rebuilds the line loads from what the window shows. Dead loads are in kg/m^2 and are
    // converted, 40 * 9.8 / 1000 = 0.392 kPa, live loads are in kPa already; times 0.45 m both
    // become kN/m.
    for (int k = 0; k < 8; ++k) {
        const auto& row = window.Current().LoadRows[k];
        if (!row.Visible)
            continue;
        // The caption decides the unit expected and which of G and Q is filled. The value is
        // assigned and not added, so the test counts on one row of each kind.
        const bool dead = row.LabelCaption.toLower().contains("dead");
        EXPECT_EQ(row.UnitCaption, dead ? "kg/m^2" : "kPa") << row.LabelCaption.toStdString();
        (dead ? G : Q) = (dead ? R.LoadValues[k] * 9.8 / 1000 : R.LoadValues[k]) * 0.45;
    }
    EXPECT_NEAR(G, 40 * 9.8 / 1000 * 0.45, 1e-9);
    EXPECT_NEAR(Q, 1.5 * 0.45, 1e-9);
    EXPECT_NEAR(R.Reaction1[0][1], (1.2 * G + 1.5 * Q) * 3.6 / 2, 1e-6);
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();

    // a cancelled picker changes nothing
    window.PickModel.clear();
    EXPECT_FALSE(ChangeMarkModel(mark, takeoff, job.system, roofLoadWidths, lists, shippedData(), job.client, calc,
                                 timberSizes, model, {}, window));
    EXPECT_EQ(mark.GetDesignDataRecord(), R);
}

TEST(ShowCurrentMark, RowsWindButtonAndRoofLoadWidthsOfTheShippedModels)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    for (const char* name : {"FJ1", "BR1", "LN1", "RF1"}) {
        SCOPED_TRACE(name);
        TDesignData D;
        TKelvracompData K;
        markOfModel(QString::fromLatin1(name), D, K);
        TKelvraCompCalcData calc;
        // Preset so that the test sees the list being emptied, for the models without a roof load
        // width as well.
        QStringList roofLoadWidths{QStringLiteral("left from the last model")};
        ScriptedWindow V;
        V.Mark = &D;
        V.Model = &K;
        V.Sizes = &timberSizes;
        V.TheJob = &job;
        // Tops of 10, 40, 70 and so on, a known step from which the position of the wind button
        // can be worked out.
        for (int k = 0; k < 8; ++k)
            V.Current().LoadRows[k].ValueTop = 10 + 30 * k;
        ASSERT_TRUE(ShowCurrentMark(true, D, job.client, roofLoadWidths, shippedData(), calc, K, timberSizes,
                                    job.system, V));
        EXPECT_FALSE(V.SettingUpDisplay);
        EXPECT_EQ(V.Current().ModelLabel, K.GetDescription());
        // the rows of the model's load variables, with its values
        int firstHidden = -1;
        for (int k = 1; k <= 8; ++k) {
            const LoadRowState& row = V.Current().LoadRows[k - 1];
            const Variables code = K.GetLoadVariableArrayCode(k);
            // The ranges depend on the order of the enumerators in Variables: a code inserted
            // between FPL and wdl would count as a load row too.
            const bool shown = (code >= FPL && code <= wdl) || (code >= sl1 && code <= sl3);
            EXPECT_EQ(row.Visible, shown) << k;
            if (!shown) {
                // Remembers the first free row, counted from 1, and is not changed by later ones.
                if (firstHidden < 0)
                    firstHidden = k;
                continue;
            }
            EXPECT_EQ(row.LabelCaption, K.GetLoadVariableArrayDescription(k));
            EXPECT_EQ(row.ValueEnabled, code == PL1 || code == PL2);
            EXPECT_EQ(row.ButtonVisible, !(code == PL1 || code == PL2));
            EXPECT_EQ(row.Value, D.GetLoadValues(k));
            EXPECT_GT(row.Value, 0);
        }
        // no shipped model takes wind: the button sits on the first free row
        EXPECT_FALSE(V.Current().WindBtnVisible);
        // Requires at least one load row and at least one free row. The start value of -1 fails
        // here as well, so the arithmetic below has a valid row.
        ASSERT_GT(firstHidden, 1);
        // If row 3 is the first free one, the button's top is 10 + 30 * 2 = 70. The panel below it
        // starts at the same height, as the button is hidden, and the next button follows the
        // panel after a gap of 3.
        EXPECT_EQ(V.Current().WindBtnTop, 10 + 30 * (firstHidden - 1));
        EXPECT_EQ(V.Current().EMCPanelTop, V.Current().WindBtnTop);
        EXPECT_EQ(V.Current().ApplyReactionBtnTop, V.Current().EMCPanelTop + V.Current().EMCPanelHeight + 3);
        EXPECT_TRUE(V.LoadPageVisible);
        // the lintel's roof load width is a picture field of the calculator
        if (QLatin1String(name) == QLatin1String("LN1")) {
            int item = -1;
            for (int n = 0; n < V.Current().Picture.size() && item < 0; ++n)
                if (V.Current().Picture.at(n).varName.compare(QLatin1String("LW1"), Qt::CaseInsensitive) == 0)
                    item = n;
            ASSERT_GE(item, 0);
            // An entry is the index of the picture item from 0, the number of the model's variable
            // from 1, and a caption. ApplyRoofLoadWidths takes the same form to find its way back
            // to the field.
            EXPECT_EQ(roofLoadWidths, QStringList{QStringLiteral("%1 1 roof load width").arg(item)});
            EXPECT_TRUE(V.Current().RLWCalculateBtnVisible);
        } else {
            EXPECT_TRUE(roofLoadWidths.isEmpty());
            EXPECT_FALSE(V.Current().RLWCalculateBtnVisible);
        }
        // designed at the model's own size
        ASSERT_FALSE(V.Current().MemberStatusBox.Lines.isEmpty());
        EXPECT_TRUE(V.Current().MemberStatusBox.Lines.first().endsWith(" is OK to use"))
            << V.Current().MemberStatusBox.Lines.join("|").toStdString();
        EXPECT_TRUE(V.Current().MarkEditEnabled);
        EXPECT_TRUE(V.MarkInputsEnabled);
        EXPECT_EQ(V.VanrSelectTimber.text, D.GetTimber());
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST(DesignMainFunctionUnit, ANewMarkShowsTheBearingsOfItsOwnModelNotThoseOfTheMarkShownBefore)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TTakeoffData takeoff;
    takeoff.Init(QStringLiteral("Standard"), shippedData(), &job.system, mct_Australia);
    TKelvraCompCalcData calc;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    TKelvracompData model;
    TDesignData mark;
    QStringList roofLoadWidths;
    ModelListsState lists;
    ScriptedWindow window;
    window.Mark = &mark;
    window.Model = &model;
    window.Sizes = &timberSizes;
    window.TheJob = &job;
    // The window, mark and model are used for all the steps that follow, so anything left over
    // from the mark shown before would be noticed.
    LoadMarkList(job.system, shippedData(), true, mark, lists, true, job.client, window);

    // the shipped bearer bears 50 mm at its ends and 100 mm inside, the
    // floor joist 45 and 90: each new mark is bounded by its own model
    struct Step {
        const char* model;
        const char* prefix;
        int end, internal;
    };
    // Goes down from 50 to 45 and up again to 50. A minimum kept from the bearer would stop the
    // joist's 45, and one kept from the joist would be too low for the second bearer.
    for (const Step& step : {Step{"BR1", "B", 50, 100}, Step{"FJ1", "J", 45, 90}, Step{"BR1", "B", 50, 100}}) {
        SCOPED_TRACE(step.model);
        window.PickModel = QString::fromLatin1(step.model);
        window.Prefix = QString::fromLatin1(step.prefix);
        ASSERT_TRUE(AddNewMark(mark, takeoff, job.system, roofLoadWidths, lists, shippedData(), job.client, calc,
                               timberSizes, model, {}, window))
            << prompts.texts().join("|").toStdString();
        EXPECT_EQ(mark.GetMasterMark(), step.model);
        // The string holds the end bearing first and then the internal one, "50 100" for the
        // bearer.
        EXPECT_EQ(mark.GetDesignDataRecord().BearingString,
                  QStringLiteral("%1 %2").arg(step.end).arg(step.internal));
        EXPECT_TRUE(window.BearingEditsEnabled);
        EXPECT_EQ(window.EndBearingEdit, step.end);
        EXPECT_EQ(window.IntBearingEdit, step.internal);
        EXPECT_EQ(window.EndBearingMin, step.end);
        EXPECT_EQ(window.IntBearingMin, step.internal);
        // LoadAndShowMark finds the mark by name in the job's file, so it has to be saved first.
        ASSERT_TRUE(mark.SaveMark(job.folder.path(), QStringLiteral("JOB"), shippedData()));

        // shown again from the design file, the mark has the same bounds
        ASSERT_TRUE(LoadAndShowMark(mark, model, timberSizes, {}, roofLoadWidths, job.system, job.client, false,
                                    mark.GetMark(), QStringLiteral("JOB"), job.folder.path(), shippedData(), calc,
                                    window));
        EXPECT_EQ(window.EndBearingEdit, step.end);
        EXPECT_EQ(window.IntBearingEdit, step.internal);
        EXPECT_EQ(window.EndBearingMin, step.end);
        EXPECT_EQ(window.IntBearingMin, step.internal);
    }
}

TEST(ShowCurrentMark, AMarkFromTheTakeoffCannotBeEditedHere)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    // Runs the same mark with and without a design from the takeoff. The edits are locked in both;
    // the flag decides between the timber panel and the panel saying that no design was possible.
    for (bool unable : {false, true}) {
        SCOPED_TRACE(unable);
        TDesignData D;
        TKelvracompData K;
        markOfModel(QStringLiteral("FJ1"), D, K);
        // Higher than the end bearing of 35 given below. The display has to ignore it and use a
        // minimum of 0, so that the takeoff's value is shown as it is.
        D.MinEndBearingLength = 45;
        TDesignRecord R = D.GetDesignDataRecord();
        R.MarkFromTakeoff = true;
        R.UnableToDesign = unable;
        R.BearingString = QStringLiteral("35 70");
        D.PutDesignDataRecord(R);
        TKelvraCompCalcData calc;
        QStringList roofLoadWidths;
        ScriptedWindow V;
        V.Mark = &D;
        V.Model = &K;
        V.Sizes = &timberSizes;
        V.TheJob = &job;
        ASSERT_TRUE(ShowCurrentMark(true, D, job.client, roofLoadWidths, shippedData(), calc, K, timberSizes,
                                    job.system, V));
        EXPECT_FALSE(V.Current().MarkEditEnabled);
        EXPECT_FALSE(V.MarkInputsEnabled);
        EXPECT_FALSE(V.BearingEditsEnabled);
        EXPECT_EQ(V.EndBearingMin, 0);
        EXPECT_EQ(V.EndBearingEdit, 35);
        EXPECT_EQ(V.IntBearingEdit, 70);
        EXPECT_EQ(V.TimberPanelVisible, !unable);
        EXPECT_EQ(V.UnableToDesignPanelVisible, unable);
        EXPECT_EQ(V.ViewResultsEnabled, !unable);
        if (unable) {
            EXPECT_EQ(V.Current().MemberStatusBox.Lines, QStringList{"UNABLE TO CALCULATE CURRENT MEMBER."});
        }
    }
}

namespace {

// Takes every replacement offered.
class AcceptingChooser final : public UpdatedTimberChooser {
public:
    // Installs itself and keeps the chooser found, which the destructor puts back. Several of
    // these have to be destroyed in the reverse order of their creation, as local objects are.
    AcceptingChooser() { m_previous = setUpdatedTimberChooser(this); }
    ~AcceptingChooser() override { setUpdatedTimberChooser(m_previous); }
    bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString&, MaterialCodeTypeSet,
                              const TLumoraSystemData*) override
    {
        // Keeps a copy of the list as offered. Returning true without touching List accepts the
        // replacements as proposed.
        Offered = List;
        return true;
    }
    TUpDatedTimberRecordArray Offered;

private:
    UpdatedTimberChooser* m_previous = nullptr;
};

} // namespace

TEST(LoadMarkList, EntriesOfEveryMarkAndEachMarksOwnUpdatedTimber)
{
    Job job;
    const struct {
        const char* mark;
        const char* grade;
        // not used
        const char* description;
    } marks[] = {{"B2", "F8", "Lounge"}, {"B1", "F5", "Kitchen"}, {"B3", "MGP10", ""}};
    // Saved out of order, B2 before B1, so that the sorted list below is the work of the call.
    for (const auto& m : marks) {
        TDesignData D;
        TDesignRecord R;
        R.Mark = QString::fromLatin1(m.mark);
        R.MasterMark = QStringLiteral("FJ1");
        R.Description = QString::fromLatin1(m.description);
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QString::fromLatin1(m.grade);
        R.Depth = 190;
        R.Width = 45;
        // Set for all three, so that a mark losing it can only be the work of the replacement.
        R.MemberOK = true;
        D.PutDesignDataRecord(R);
        ASSERT_TRUE(D.SaveMark(job.folder.path(), QStringLiteral("JOB"), shippedData()));
    }
    AcceptingChooser chooser;
    ScriptedPrompts prompts;
    TDesignData current;
    TDesignRecord mine;
    // Just the name is filled in. When the call is done, the grade can be there only if the mark
    // was read again from the file.
    mine.Mark = QStringLiteral("B3");
    current.PutDesignDataRecord(mine);
    ModelListsState lists;
    DesignMainView V;
    LoadMarkList(job.system, shippedData(), true, current, lists, false, job.client, V);
    EXPECT_EQ(V.Current().MarkListBox,
              QStringList({"B1, Floor joist, Kitchen", "B2, Floor joist, Lounge", "B3, Floor joist, "}));
    // No entry is selected after this call, although B3 is the current mark.
    EXPECT_EQ(V.Current().MarkListIndex, -1);
    // Two of the three marks are offered a replacement; B3 with its MGP10 needs none. The list
    // follows the sorted order, so B1 comes first.
    ASSERT_EQ(chooser.Offered.size(), 2);
    EXPECT_EQ(chooser.Offered.at(0).MarkStr, "B1");
    EXPECT_EQ(chooser.Offered.at(0).BlockingMaterialSearchMark, -1);
    // each mark took its own replacement and is to be designed again
    const QList<TDesignRecord> stored = current.LoadAllRecords(job.folder.path(), QStringLiteral("JOB"));
    ASSERT_EQ(stored.size(), 3);
    for (const TDesignRecord& r : stored) {
        SCOPED_TRACE(r.Mark.toStdString());
        // F5 becomes MGP10 and F8 becomes MGP12. If one replacement were applied to all marks, one
        // of these would be wrong.
        const QString expected = r.Mark == "B1" ? "MGP10" : r.Mark == "B2" ? "MGP12" : "MGP10";
        EXPECT_EQ(r.Grade, expected);
        // A changed timber makes the old verdict worthless, so B1 and B2 lose it while B3 keeps
        // its own.
        EXPECT_EQ(r.MemberOK, r.Mark == "B3");
    }
    // the mark that was current is current again, as stored
    EXPECT_EQ(current.GetMark(), "B3");
    EXPECT_EQ(current.GetGrade(), "MGP10");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

namespace {

// The roof load width calculator answering with fixed results.
class FixedCalculator final : public DesignProgramDialogs {
public:
    explicit FixedCalculator(QStringList Results, bool Ok = true)
        : m_results(std::move(Results))
        , m_ok(Ok)
    {
        // Becomes the program's dialog service until it is destroyed, when the service found here
        // is put back.
        m_previous = DesignProgramDialogServices::install(this);
    }
    ~FixedCalculator() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowRLWCalculateDlg(TDesignData&, const QStringList& List, QStringList& Results) override
    {
        Asked = List;
        // Results are filled in even when the answer is Cancel, so the test can tell whether the
        // caller looks at the return value.
        Results = m_results;
        return m_ok;
    }
    QStringList Asked;

private:
    QStringList m_results;
    bool m_ok;
    DesignProgramDialogs* m_previous = nullptr;
};

} // namespace

TEST(ApplyRoofLoadWidths, NonZeroWholeResultsGoIntoTheirFields)
{
    Job job;
    TDesignData D;
    TKelvracompData K;
    syntheticModel(K, D);
    K.PutVariableArrayCode(1, lw1);
    K.PutVariableArrayCode(2, ls0);
    D.PutDimensionValues(1, 1200);
    D.PutDimensionValues(2, 900);
    DesignMainView V;
    V.Current().Picture = {{QStringLiteral("LW1"), 1200, false, QString(), false, 0},
                           {QStringLiteral("LS0"), 900, false, QString(), false, 0}};
    // Index of the picture item from 0, then the number of the model's variable from 1: item 0
    // belongs to dimension 1, item 1 to dimension 2.
    const QStringList list{QStringLiteral("0 1 roof load width"), QStringLiteral("1 2 ceiling load width")};
    {
        // Offers 3000 for both fields but reports Cancel, so nothing may be stored. The block ends
        // its life before the next calculator installs itself.
        FixedCalculator cancelled({QStringLiteral("3000"), QStringLiteral("3000")}, false);
        ApplyRoofLoadWidths(D, list, shippedData(), job.system, job.client, K, V);
        EXPECT_EQ(D.GetDimensionValues(1), 1200);
        EXPECT_FALSE(D.GetDataChanged());
    }
    FixedCalculator calculator({QStringLiteral("2400"), QStringLiteral("0")});
    ScriptedPrompts prompts;
    ApplyRoofLoadWidths(D, list, shippedData(), job.system, job.client, K, V);
    EXPECT_EQ(calculator.Asked, list);
    // The new width has to arrive in two places, the field on the picture and the dimension in the
    // mark.
    EXPECT_EQ(V.Current().Picture.at(0).Value, 2400);
    EXPECT_EQ(D.GetDimensionValues(1), 2400);
    EXPECT_TRUE(D.GetDataChanged());
    // a result of 0 leaves its field alone
    EXPECT_EQ(V.Current().Picture.at(1).Value, 900);
    EXPECT_EQ(D.GetDimensionValues(2), 900);
}

TEST(TimberSelectionChanged, ANewTimberResetsTheNumberAndTakesTheOfferedGradeAndSizes)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    TDesignData D;
    TKelvracompData K;
    markOfModel(QStringLiteral("FJ1"), D, K);
    D.PutSpanString(QStringLiteral("3600"));
    D.PutSpacing(450);
    // The number, grade and width set here do not suit the new timber, so the values found
    // afterwards show what the call replaced.
    D.PutNumberOf(2);
    D.PutGrade(QStringLiteral("NOT OFFERED"));
    D.PutWidth(1);
    D.PutDataChanged(false);
    ScriptedWindow V;
    V.Mark = &D;
    V.Model = &K;
    V.Sizes = &timberSizes;
    V.TheJob = &job;
    V.VanrSelectTimber.text = QStringLiteral("Radiata Pine");
    TimberSelectionChanged(TimberSender::TimberSelect, D, K, shippedData(), timberSizes, job.system, job.client, V);
    EXPECT_EQ(D.GetTimber(), "Radiata Pine");
    EXPECT_EQ(D.GetNumberOf(), 1);
    EXPECT_TRUE(D.GetDataChanged());
    EXPECT_FALSE(V.Current().VanrIBeamPanelVisible);
    EXPECT_TRUE(V.VanrSolidPanelVisible);
    // Asked from the timber sizes and not written out, so the test follows the shipped data. The
    // grade also has to be among those offered.
    const QString defaultGrade = timberSizes.GetDefaultGrade(mct_Australia, shippedData(), QStringLiteral("Radiata Pine"));
    ASSERT_TRUE(V.VanrGradeEdit.items.contains(defaultGrade)) << V.VanrGradeEdit.items.join("|").toStdString();
    EXPECT_EQ(D.GetGrade(), defaultGrade);
    // the first width offered, and a depth of its list
    ASSERT_FALSE(V.VanrWidthEdit.items.isEmpty());
    // The mark holds a number and the list holds text, hence the conversion before comparing.
    EXPECT_EQ(QString::number(D.GetWidth()), V.VanrWidthEdit.items.first());
    EXPECT_TRUE(V.VanrDepthEdit.items.contains(QString::number(D.GetDepth())));
    EXPECT_EQ(V.Current().VanrNumberOfEdit, 1);
    // and it was designed at once
    EXPECT_FALSE(V.Current().MemberStatusBox.Lines.isEmpty());

    // an I-joist: its codes, sorted, the first taken as the grade
    V.VanrSelectTimber.text = QStringLiteral("I-Joist");
    TimberSelectionChanged(TimberSender::TimberSelect, D, K, shippedData(), timberSizes, job.system, job.client, V);
    EXPECT_TRUE(V.Current().VanrIBeamPanelVisible);
    EXPECT_FALSE(V.VanrSolidPanelVisible);
    ASSERT_FALSE(V.VanrIBeamCodeEdit.items.isEmpty());
    // A sorted copy to compare with: equal lists mean that the codes were in order already, and
    // the first is then the one taken as the grade.
    QStringList sorted = V.VanrIBeamCodeEdit.items;
    sorted.sort();
    EXPECT_EQ(V.VanrIBeamCodeEdit.items, sorted);
    EXPECT_EQ(D.GetGrade(), sorted.first());
    // a takeoff mark's timber cannot be changed here
    D.PutMarkFromTakeoff(true);
    TimberSelectionChanged(TimberSender::None, D, K, shippedData(), timberSizes, job.system, job.client, V);
    EXPECT_FALSE(V.TimberControlsEnabled);
}

namespace {

// The window with the available-timbers dialog answered OK or Cancel.
class TimberListWindow : public ScriptedWindow {
public:
    // Answer is the button pressed in the dialog and Shown counts how often it came up. The dialog
    // changes no timber itself, so a new list comes from the refill alone.
    bool Answer = true;
    int Shown = 0;
    bool ShowUserDefinedTimberListDlg(const QString&, const TLumoraSystemData&, const TLumoraClientdata&,
                                      const TNewLumoraTimberSize&) override
    {
        ++Shown;
        return Answer;
    }
};

} // namespace

TEST(SetAvailableTimbers, OkRefillsTheTimbersKeepingTheOneShownOrTakingTheFirst)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    TDesignData D;
    TKelvracompData K;
    markOfModel(QStringLiteral("FJ1"), D, K);
    D.PutSpanString(QStringLiteral("3600"));
    D.PutSpacing(450);
    TimberListWindow V;
    V.Mark = &D;
    V.Model = &K;
    V.Sizes = &timberSizes;
    V.TheJob = &job;

    // Cancel changes nothing
    V.Answer = false;
    // A name the data does not offer. It has to survive Cancel and be gone after OK, which tells
    // whether the list was filled again.
    V.VanrSelectTimber.items = {QStringLiteral("Old")};
    V.VanrSelectTimber.text = QStringLiteral("Old");
    SetAvailableTimbers(shippedData(), job.system, timberSizes, TimberSender::Other, job.client, D, K, V);
    EXPECT_EQ(V.Shown, 1);
    EXPECT_EQ(V.VanrSelectTimber.items, QStringList{QStringLiteral("Old")});

    // the timber shown is kept and designed with
    V.Answer = true;
    V.VanrSelectTimber.text = QStringLiteral("Radiata Pine");
    SetAvailableTimbers(shippedData(), job.system, timberSizes, TimberSender::TimberSelect, job.client, D, K, V);
    ASSERT_TRUE(V.VanrSelectTimber.items.contains(QStringLiteral("Radiata Pine")))
        << V.VanrSelectTimber.items.join("|").toStdString();
    EXPECT_FALSE(V.VanrSelectTimber.items.contains(QStringLiteral("Old"))) << "the list is filled again";
    EXPECT_EQ(V.VanrSelectTimber.text, "Radiata Pine");
    EXPECT_EQ(D.GetTimber(), "Radiata Pine");

    // a timber no longer offered gives way to the first
    V.VanrSelectTimber.text = QStringLiteral("Gone");
    SetAvailableTimbers(shippedData(), job.system, timberSizes, TimberSender::TimberSelect, job.client, D, K, V);
    EXPECT_EQ(V.VanrSelectTimber.text, V.VanrSelectTimber.items.value(0));
    EXPECT_EQ(D.GetTimber(), V.VanrSelectTimber.items.value(0));

    // without the window's dialog the command says so
    DesignMainView bare;
    // The collector has run since the start of the test, so the count is kept and just the texts
    // added after it are looked at. value(0) gives an empty text if none was added, which fails
    // without a crash.
    const qsizetype asked = prompts.texts().size();
    SetAvailableTimbers(shippedData(), job.system, timberSizes, TimberSender::Other, job.client, D, K, bare);
    EXPECT_TRUE(prompts.texts().mid(asked).value(0).contains(QStringLiteral("not available")))
        << prompts.texts().join("|").toStdString();
}

// The pitch of a rafter is kept in degrees as a real number: its picture
// field takes 22.5 and refuses what is not a number or lies outside the
// bounds of the picture's layout with the edit's own message. The spans
// and the spacing stay whole numbers.
TEST(SetUpMarkModelDisplay, ThePitchFieldTakesRealNumbers)
{
    Job job;
    SizeTextHook size;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize timberSizes(mct_Australia, shippedData());
    timberSizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    // Counts the pitch fields found, so that a picture without one does not pass unnoticed.
    int pitches = 0;
    for (const char* name : {"RF1", "RF2"}) {
        SCOPED_TRACE(name);
        TDesignData D;
        TKelvracompData K;
        markOfModel(QString::fromLatin1(name), D, K);
        TKelvraCompCalcData calc;
        QStringList roofLoadWidths;
        ScriptedWindow V;
        V.Mark = &D;
        V.Model = &K;
        V.Sizes = &timberSizes;
        V.TheJob = &job;
        ASSERT_TRUE(SetUpMarkModelDisplay(job.client, job.system, roofLoadWidths, shippedData(), calc, K, D,
                                          timberSizes, V));
        // the bounds as the layout file holds them
        QFile in(shippedData() + QStringLiteral("BMP/") + QLatin1String(name) + QStringLiteral(".PCT"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        TKXReader reader(bytes);
        KXImageInputLayout::Layout layout;
        ASSERT_EQ(KXImageInputLayout::readLayout(reader, layout, bytes.size()).status,
                  KXImageInputLayout::ReadStatus::Ok);
        const QList<PictureItemState>& picture = V.Current().Picture;
        // The items of the view and of the layout are paired by index below, so the two lists have
        // to be of equal length.
        ASSERT_EQ(picture.size(), layout.items.size());
        for (qsizetype n = 0; n < picture.size(); ++n) {
            const PictureItemState& item = picture.at(n);
            if (item.IsCaption)
                continue;
            SCOPED_TRACE(item.varName.toStdString());
            const NumEditRules rules = PictureFieldRules(item);
            EXPECT_EQ(rules.boundMinReal, layout.items.at(n).MinValue);
            EXPECT_EQ(rules.boundMaxReal, layout.items.at(n).upperBound());
            EXPECT_TRUE(rules.boundMinEnabled && rules.boundMaxEnabled && rules.checkOnExit);
            const QString upper = item.varName.toUpper();
            if (upper == QLatin1String("SPC") || PictureSpanNumber(upper) > 0 || upper == QLatin1String("OHL")
                || upper == QLatin1String("OHR")) {
                EXPECT_EQ(rules.format, KXNum_Integer);
                // A decimal point is turned away while typing, which keeps spans, overhangs and
                // the spacing whole numbers.
                EXPECT_FALSE(rules.acceptsKey(u'.', 1));
            }
            if (upper != QLatin1String("PITCH"))
                continue;
            ++pitches;
            ASSERT_EQ(rules.format, KXNum_Real);
            EXPECT_TRUE(rules.acceptsKey(u'.', 2));
            const double lowest = rules.boundMinReal;
            const double highest = rules.boundMaxReal;
            // The two values typed below have to lie inside the bounds of the file. Should the
            // shipped layout be narrowed, this assertion says so before the table fails.
            ASSERT_LT(lowest, 7.5);
            ASSERT_GT(highest, 22.5);
            const QString refused = QStringLiteral("Value must be a real number between %1 and %2")
                                        .arg(NumEditRules::generalText(lowest), NumEditRules::generalText(highest));
            EXPECT_EQ(rules.invalidMessage(), refused);
            struct Case {
                const char* text;
                bool valid;
                double value;
            };
            // An empty text reads as 0 and is valid only if the lower bound admits 0. The large
            // numbers can be read as real numbers but lie above the upper bound, so it is the
            // bound that refuses them.
            const Case cases[] = {
                {"22.5", true, 22.5},  {"7.5", true, 7.5},    {"abc", false, 0},  {"", lowest <= 0, 0},
                {"-5", false, -5},     {"-22.5", false, -22.5}, {"1e300", false, 1e300},
                {"99999999999", false, 99999999999.0},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.text);
                EXPECT_EQ(rules.isValid(QString::fromLatin1(c.text)), c.valid);
                // For refused texts the value column is for the reader alone and is not compared.
                if (c.valid) {
                    EXPECT_EQ(rules.value(QString::fromLatin1(c.text)), c.value);
                }
            }
            // a pitch of 22.5 degrees is shown as typed and goes into the mark
            EXPECT_EQ(rules.valueText(22.5), QStringLiteral("22.5"));
            // Starts from a different pitch, so that 22.5 counts as a change.
            D.PutPitch(20);
            D.PutDataChanged(false);
            EXPECT_TRUE(ApplyPictureInputValue(item.varName, D, shippedData(), job.system, job.client, K,
                                               rules.value(QStringLiteral("22.5")), V));
            // An exact comparison is fine: 22.5 has an exact binary form, and a pitch rounded to
            // whole degrees would fail.
            EXPECT_EQ(D.GetPitch(), 22.5);
            EXPECT_TRUE(D.GetDataChanged());
        }
    }
    EXPECT_EQ(pitches, 2) << "each rafter's picture has a pitch field";
}
