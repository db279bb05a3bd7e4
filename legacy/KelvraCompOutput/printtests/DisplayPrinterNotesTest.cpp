/*
 * Sets up a member, prepares it and compares the lines of its printed notes with the expected
 * text. Loads, pitch, variables and the like go into m.comp first, because notes() prints from the
 * state that prepare() leaves; m.calc and m.timber are read after it for figures that depend on
 * the design. A table row comes back as one line with its cells joined by " | ". Where font size,
 * strike-out or position matters, a recording canvas is passed in and its texts are examined
 * instead.
 */
#include "PrintFixtures.h"

#include "model/settings/Kelvracompsystemdatadlg.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The lines in their order; each expected line must follow the one before.
void expectInOrder(const QStringList& lines, const QStringList& expected)
{
    // This is the index after the last match, so a text expected twice must be printed twice, and
    // other lines may stand between. Matching is on the whole line, trailing spaces included.
    // After a miss the index stays put, so the remaining texts are still checked.
    qsizetype at = 0;
    for (const QString& e : expected) {
        const qsizetype found = lines.indexOf(e, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << qPrintable(e) << "\nin:\n"
                            << qPrintable(lines.join(u'\n'));
        if (found >= 0)
            at = found + 1;
    }
}

bool anyContains(const QStringList& lines, const QString& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(part); });
}

} // namespace

TEST(DisplayPrinterNotes, PrintsTheHeadingLoadsActionsAndAdoptBlocksOfATimberMember)
{
    PrintMember m;
    m.prepare();
    // Starts true, so the false expected below must come from the printing.
    bool passed = true;
    const QStringList lines = m.notes(LA_Xaxis_, true, true, &passed);
    const CritRec* crit = m.calc.GetXTDes_CritResults();
    ASSERT_NE(crit, nullptr);
    // 300 x 50 F17: A = 15000 less the J section tables' rounding; read
    // back from the timber properties, Zxx and Ixx in 10^3 and 10^6
    const QString zxx = Kelvracompsystemdatadlg::GetInertiaString(m.settings, m.timber.GetZxx() / 1000.0);
    expectInOrder(lines, {
        "Mark : B1   ",
        "Try 300x50 F17 Seasoned Hardwood for length = 3000",
        "at spacing of 600 mm c/c max.",
        "Top Restraint at 3000 mm c/c, Bottom Restraint at 3000 mm c/c",
        "Section Properties",
        "Zxx = " + zxx + "x103 mm3 | E = 14000 MPa",
        "R = 0 m (Pre camber radius)",
        "GRAVITY/VERTICAL LOADS",
        "Applied Loads",
        "LC | TYPE | MAGNITUDE | LOCATION",
        "A | U | 1.5 | 0 SPN",
        "2 | U | 2.0 | 0 SPN",
        "COMBINATION FACTORS",
        "Note : LC that can be applied to other members are in bold",
        "X-Axis Actions/Results",
        "Critical Combination for Strength is " + m.comp.GetAppliedLoadCombHeading(m.calc.GetXCritCaseNumber(), true),
        "ADOPT : 300x50 F17 Seasoned Hardwood for B1",
        "NOTES",
        "Span of 3000 mm at a spacing of 600 mm c/c. max.",
    });
    // the member is over stressed: the caution line names its ratio
    EXPECT_FALSE(passed);
    // Just the start is compared, since the ratio that follows is a calculated figure.
    EXPECT_TRUE(anyContains(lines, "With Caution (f/F max = ")) << qPrintable(lines.join('\n'));
    // 13050 mm^2 CSA and F'b 17 MPa on one row
    EXPECT_TRUE(anyContains(lines, "Fb = 17 MPa"));
}

TEST(DisplayPrinterNotes, AnAnalyseOnlyMemberPrintsNoDesignLines)
{
    PrintMember m;
    m.comp.PutAnalyseLoadsOnly(true);
    m.prepare();
    const QStringList lines = m.notes();
    // Both spaces after "Analyse" count, as whole lines are compared.
    expectInOrder(lines, {"Analyse  for length = 3000", "X-Axis Actions"});
    // These are parts of lines, so one hit anywhere fails. "/Results" shows that the axis heading
    // stops at "Actions".
    for (const char* absent : {"Try ", "Top Restraint", "Section Properties", "ADOPT", "With Caution",
                               "Critical Combination", "/Results"})
        EXPECT_FALSE(anyContains(lines, absent)) << absent;
    // its notes are printed as for any member
    EXPECT_TRUE(hasLine(lines, "Span of 3000 mm at a spacing of 600 mm c/c. max."));
}

TEST(DisplayPrinterNotes, ARotatedMemberShowsItsRotationAndTheLateralLoads)
{
    // An empty load list is passed, so the load row looked for below can come from the Y array
    // alone.
    PrintMember m("3000", {});
    m.comp.PutMemberRotation(15);
    TBeamLoads lateral = beamLoad("A", "U", "0.8");
    m.comp.PutYLoadArray(1, lateral);
    m.comp.PutNumberOfLoadsY(1, false);
    m.prepare();
    PrintoutRecordingCanvas c;
    const QStringList x = m.notes(LA_Xaxis_, true, true, nullptr, &c);
    EXPECT_TRUE(anyContains(x, "Try 300x50 F17 Seasoned Hardwood rotated 15.00 for length = 3000"))
        << qPrintable(x.join('\n'));
    // the 0 is a superscript
    const auto zero = c.firstText("0");
    ASSERT_NE(zero, nullptr);
    // In "15.00" the last 0 is the raised one, drawn as a text of its own. The returned lines
    // carry no font sizes, so the canvas is asked for it.
    EXPECT_LT(zero->pointSize, 8);
    EXPECT_TRUE(hasLine(x, "LATERAL/HORIZONTAL LOADS"));
    EXPECT_TRUE(hasLine(x, "A | U | 0.8 | 0 SPN"));
    const QStringList y = m.notes(LA_Yaxis_, false, false);
    // The lateral loads were printed with the X axis; the Y printout has no load heading at all.
    EXPECT_FALSE(anyContains(y, "LOADS"));
}

TEST(DisplayPrinterNotes, APitchedMemberPrintsItsActualLengths)
{
    PrintMember m("3000 2000");
    m.comp.PutPitch(30);
    // With a spacing of 0 the "at spacing of" line is left out.
    m.comp.PutSpacing(0);
    m.prepare();
    const QStringList lines = m.notes();
    // The lengths given are on plan. Along the 30 degree slope they are divided by cos 30, so 3000
    // becomes about 3464 and 2000 about 2309.
    const double c30 = std::cos(30.0 * M_PI / 180.0);
    const QString expected = "Actual Length = " + Kelvracompsystemdatadlg::GetDistanceString(m.settings, 3000 / c30) +
                             " " + Kelvracompsystemdatadlg::GetDistanceString(m.settings, 2000 / c30) + " ";
    EXPECT_TRUE(hasLine(lines, "Try 300x50 F17 Seasoned Hardwood for length = 3000 2000 (Plan Length)"))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(hasLine(lines, expected)) << qPrintable(expected);
    EXPECT_FALSE(anyContains(lines, "at spacing of"));

    // Without a pitch the plan length is the actual one, so neither wording is printed.
    PrintMember flat("3000");
    flat.prepare();
    EXPECT_FALSE(anyContains(flat.notes(), "Actual Length"));
    EXPECT_FALSE(anyContains(flat.notes(), "(Plan Length)"));
}

TEST(DisplayPrinterNotes, MarksUdlLoadsAndListsTheirVariables)
{
    // A load's magnitude and variable with the cell they must print. A plain number is multiplied
    // as it stands, while a sum or a negative number is put in braces first. A trailing '(trib)
    // stays outside, behind the variable, and NONE leaves the magnitude unmarked.
    struct Case {
        const char* magnitude;
        const char* variable;
        const char* cell;
    };
    const Case cases[] = {
        {"1.5 + 0.2", "UDL1", "{1.5 + 0.2}*[UDL1]"},
        {"2.0", "ROOF", "2.0*[ROOF]"},
        {"2.0'(trib)", "NONE", "2.0'(trib)"},
        {"2.0'(trib)", "UDL2", "2.0*[UDL2]'(trib)"},
        {"-2.0", "USER", "{-2.0}*[USER]"},
    };
    std::vector<TBeamLoads> loads;
    for (const Case& k : cases) {
        TBeamLoads l = beamLoad("A", "U", k.magnitude);
        l.LR_UDLVarible = QString::fromLatin1(k.variable);
        // All five loads carry this text, yet it may be printed for USER alone; a leak into
        // another row would show.
        l.LR_UserUDL = QStringLiteral("x=1.0,0,RLL");
        loads.push_back(l);
    }
    PrintMember m("3000", {});
    // Load slots count from 1, the vector from 0.
    for (std::size_t i = 0; i < loads.size(); ++i)
        m.comp.PutXLoadArray(static_cast<int>(i + 1), loads[i]);
    m.comp.PutNumberOfLoadsX(static_cast<int>(loads.size()), false);
    m.comp.PutDefaultUdl1("1.0,0.5,0");
    // The name before "=" goes to a column of its own, and the two components not given print as
    // "-".
    m.comp.PutDefaultUdl2("roof=0.9");
    m.prepare(false);
    const QStringList lines = m.notes(LA_Xaxis_, false, false);
    for (const Case& k : cases)
        EXPECT_TRUE(hasLine(lines, QString("A | U | ") + k.cell + " | 0 SPN")) << k.cell << "\n"
                                                                              << qPrintable(lines.join('\n'));
    // UDL1 has two components (its third is 0, printed as given); USER's
    // third is "RLL", so three component columns; the load model of the
    // job holds no ROOF: its row has no text of its own, not USER's before
    const QString h1 = m.comp.GetUserDefinedLoadCombHeading(1, false);
    const QString h2 = m.comp.GetUserDefinedLoadCombHeading(2, false);
    const QString h3 = m.comp.GetUserDefinedLoadCombHeading(3, false);
    expectInOrder(lines, {"UDL List (kPa) |  | " + h1 + " | " + h2 + " | " + h3,
                          "UDL1 : Default UDL 1 =  |  | 1.0 | 0.5 | 0", "ROOF :  |  | - | - | -",
                          "UDL2 : Default UDL 2 =  | roof= | 0.9 | - | -",
                          "USER : User Defined UDL =  | x= | 1.0 | 0 | RLL"});
    EXPECT_FALSE(anyContains(lines, "ROOF : | x="));
}

TEST(DisplayPrinterNotes, StrikesOutHiddenAndUncalculatedLoads)
{
    // "H" in the load case column marks this load as hidden, while the next one is switched off by
    // its LR_Calculate flag. Both must be struck out.
    TBeamLoads hidden = beamLoad("H", "U", "3.0");
    TBeamLoads off = beamLoad("A", "P", "4.0", "1500");
    off.LR_Calculate = false;
    PrintMember m("3000", {beamLoad("A", "U", "1.5"), hidden, off});
    m.prepare();
    PrintoutRecordingCanvas c;
    m.notes(LA_Xaxis_, false, false, nullptr, &c);
    // A text that was not printed counts as not struck, so a true result also proves that it is
    // there. The cells looked up are ones the three rows do not share, as firstText gives one
    // match.
    auto struck = [&](const QString& text) {
        const auto* t = c.firstText(text);
        return t && t->strikeOut;
    };
    EXPECT_TRUE(struck("H"));
    EXPECT_TRUE(struck("3.0"));
    EXPECT_TRUE(struck("4.0"));
    EXPECT_TRUE(struck("1500"));
    EXPECT_FALSE(struck("1.5"));
}

TEST(DisplayPrinterNotes, AddsTheReferencedReactionsWithTheirMultipliers)
{
    // B2 of the job gives 7.5 kN at its support 1 under combination 2
    PrintMember m("3000", {beamLoad("A", "U", "1.5")});
    {
        // B2 is saved to the job folder before m.prepare(), so that the reference "R>1B2" (support
        // 1 of B2) finds its reaction.
        TKelvracompData b2;
        b2.PutBM_Mark("B2");
        b2.Putmat(u'T');
        b2.PutElasticReacts(1, 2, LA_Xaxis_, 7.5);
        b2.PutAppliedApplyLoadsToOtherMembers(2, true);
        b2.SaveCurrentMark(mct_Australia, m.jobFolder, "JOB", nullptr, nullptr);
    }
    TBeamLoads ref = beamLoad("2", "P", "R>1B2", "1500");
    m.comp.PutXLoadArray(2, ref);
    m.comp.PutNumberOfLoadsX(2, false);
    for (int LC = 1; LC <= 15; ++LC)
        m.comp.PutReactionMultiplier(2, LC, LA_Xaxis_, 1.0);
    // Combination 2 alone gets 1.5 after the loop has set 1.0 for all 15, so "x 1.50" shows that
    // the multiplier was taken from the combination named in the load's first cell.
    m.comp.PutReactionMultiplier(2, 2, LA_Xaxis_, 1.5);
    m.prepare();
    const QStringList lines = m.notes(LA_Xaxis_, false, false);
    const QString value = Kelvracompsystemdatadlg::GetForceString(m.settings, 7.5);
    EXPECT_TRUE(hasLine(lines, "2 | P | R>1B2 (" + value + " x 1.50) | 1500")) << qPrintable(lines.join('\n'));
}

TEST(DisplayPrinterNotes, PrintsTheWindSpeedsAndOnlyTheCoefficientsGiven)
{
    PrintMember m;
    m.comp.PutWSS(40);
    m.comp.PutWSU(30);
    // A coefficient of 0 counts as not given: Cpt1 and Cpt3 must be missing from the line while
    // Cpt2 and Cpt4 stay.
    m.comp.PutCPT1NonCyc(0);
    m.comp.PutCPT2NonCyc(1.2);
    m.comp.PutCPT3NonCyc(0);
    m.comp.PutCPT4NonCyc(0.85);
    m.prepare();
    const QStringList lines = m.notes();
    expectInOrder(lines, {"Selected Wind Speeds", "Non Cyclonic co-eff. Cpt2 = 1.20, Cpt4 = 0.85"});
    EXPECT_TRUE(anyContains(lines, "= 40 m/s, V"));
    // "Non Cyclonic" contains the word too, so the start of the line is tested.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("Cyclonic"); }));
}

TEST(DisplayPrinterNotes, PrintsTheBearingLengthsOfAnIJoistWithAlignedEquals)
{
    PrintMember m("3000 3000", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")});
    // This is a copy: the changes reach the member when it is put back, which has to happen before
    // prepare().
    TTimberRecord t = m.comp.GetTimberRecord();
    t.Timber = QStringLiteral("I-Joist");
    t.Grade = QStringLiteral("240x45");
    t.Depth = 240;
    t.Width = 45;
    m.comp.PutTimberRecord(t);
    m.prepare();
    ASSERT_TRUE(m.timber.GetManufactured());
    PrintoutRecordingCanvas c;
    const QStringList lines = m.notes(LA_Xaxis_, true, true, nullptr, &c);
    // the largest required length of each support over the combinations
    int length[4] = {};
    for (int sup = 1; sup <= 3; ++sup) {
        bool err = false;
        const TReactionRec* r = NewKelvraApld::GetReactionPtr(m.calc.Engine, sup, false, false, err, 1);
        ASSERT_NE(r, nullptr);
        for (int k = 1; k <= 15; ++k)
            length[sup] = std::max<int>(length[sup], r->RequiredLength[k]);
    }
    expectInOrder(lines, {"NOTES",
                          QString("Minimium Bearing Length for Support 1 (LHE)  = %1 mm").arg(length[1]),
                          QString("Minimium Bearing Length for Support 2           = %1 mm").arg(length[2]),
                          QString("Minimium Bearing Length for Support 3 (RHE) = %1 mm").arg(length[3])});
    // the "=" of the three lines stand in one column
    QList<int> columns;
    // The "=" and its figure are one text apart from the label, so its x shows the alignment
    // whatever the padding in the label.
    for (const auto& t : c.texts)
        if (t.text.startsWith("= ") && t.text.endsWith(" mm"))
            columns.append(t.x);
    // Stops here unless there are three, since the indexing below relies on it.
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[0], columns[1]);
    EXPECT_EQ(columns[1], columns[2]);
}

TEST(DisplayPrinterNotes, TheCautionLineOfEqualAxesIsTheXAxisOne)
{
    PrintMember m;
    m.prepare();
    ASSERT_NE(m.calc.GetXTDes_CritResults(), nullptr);
    // The Y results are a copy of the X ones with another combination number, so the ratios tie
    // and the number printed tells which axis was taken. The copy needs the X results, hence after
    // prepare().
    auto y = std::make_unique<CritRec>(*m.calc.GetXTDes_CritResults());
    const int xCase = y->CriticalValues.ldcase;
    // Gives a case that differs from xCase: 1 becomes 2, and any other becomes 1.
    y->CriticalValues.ldcase = xCase == 1 ? 2 : 1;
    // Ownership passes to the calculation here, so y is empty afterwards.
    m.calc.PutYTDes_CritResults(std::move(y));
    const QStringList lines = m.notes();
    const QString from = " from " + m.comp.GetAppliedLoadCombHeading(xCase, true) + ")";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& l) { return l.startsWith("With Caution (") && l.endsWith(from); }))
        << qPrintable(lines.join('\n'));
}

TEST(DisplayPrinterNotes, AnAxisOtherThanXOrYIsRefusedWithTheMessage)
{
    PrintMember m;
    m.prepare();
    // Has to exist before the call: it answers the message with mrOk and keeps its text.
    ScriptedPrompts prompts({mrOk});
    PrintoutRecordingCanvas c;
    KelvraCompPrintUnit::TNotesLayout layout;
    bool all = true;
    // Called directly with an axis that is neither X nor Y. The refusal comes before any text is
    // drawn, so the canvas must stay without one.
    KelvraCompPrintUnit::DisplayPrinterNotes(c, nullptr, PrintLocRec{0, 0, 2000, 3000, 0}, LA_bend_, true, true, false,
                                             all, m.objects(), layout);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), "Load axis not set while Trying to Print in KelvraCompPrintUnit.1885");
    EXPECT_TRUE(c.texts.isEmpty());
}

TEST(DisplayPrinterNotes, ListsTheUserVariablesOfTheirCodesOnly)
{
    PrintMember m;
    // Which codes are printed depends on the list: among the user variables 4 is shown while 14
    // and 72 are not, yet 72 is shown among the load variables.
    m.comp.PutVariableArrayCode(1, static_cast<Variables>(4));
    m.comp.PutVariableArrayDescription(1, "Wall height");
    m.comp.PutVariableArrayvalue(1, 2400);
    m.comp.PutVariableArrayUnits(1, mm_);
    m.comp.PutVariableArrayCode(2, static_cast<Variables>(14));
    m.comp.PutVariableArrayDescription(2, "Not a geometry code");
    m.comp.PutVariableArrayCode(3, static_cast<Variables>(72));
    m.comp.PutVariableArrayDescription(3, "Not one either");
    m.comp.PutLoadVariableArrayCode(1, static_cast<Variables>(72));
    m.comp.PutLoadVariableArrayDescription(1, "Snow");
    m.comp.PutLoadVariableArrayvalue(1, 1.2);
    m.comp.PutLoadVariableArrayUnits(1, kPa);
    m.prepare();
    const QStringList lines = m.notes();
    // The names are looked up, so the test fixes the layout of the line and not their wording.
    const QString name4 = LoadVariables::variableName(static_cast<Variables>(4));
    const QString name72 = LoadVariables::variableName(static_cast<Variables>(72));
    expectInOrder(lines, {"User Defined Variables",
                          "Wall height [" + name4 + "] = " +
                              Kelvracompsystemdatadlg::GetDistanceString(m.settings, 2400) + " mm",
                          "User Defined Load Variables",
                          "Snow [" + name72 + "] = " + Kelvracompsystemdatadlg::GetForceString(m.settings, 1.2) +
                              " kPa"});
    EXPECT_FALSE(anyContains(lines, "Not a geometry code"));
    EXPECT_FALSE(anyContains(lines, "Not one either"));
}

TEST(DisplayPrinterNotes, ServiceabilityFactorsAreBracketedOnlyWhereTheyDiffer)
{
    PrintMember ws;
    ws.prepare();
    // With limitState left as it is, the explaining note must be absent.
    EXPECT_FALSE(anyContains(ws.notes(), "Values in () are the serviceability combination factors"));

    PrintMember ls;
    ls.limitState = true;
    ls.prepare();
    const QStringList lines = ls.notes();
    // The first argument picks the set of factors, 2 for strength and 3 for serviceability; the
    // other two stay the same so that like is compared with like.
    const double strength = ls.comp.GetAppliedLoadModFactors(2, 2, 2);
    const double service = ls.comp.GetAppliedLoadModFactors(3, 2, 2);
    // Equal factors would print no bracket and leave nothing to look for.
    ASSERT_NE(strength, service);
    // The expected cell is the strength factor with the serviceability one in brackets behind it,
    // both to two decimals.
    const QString bracket = QString::number(strength, 'f', 2) + " (" + QString::number(service, 'f', 2) + ")";
    EXPECT_TRUE(anyContains(lines, bracket)) << qPrintable(bracket) << "\n" << qPrintable(lines.join('\n'));
    EXPECT_TRUE(hasLine(lines, "Values in () are the serviceability combination factors"));
}
