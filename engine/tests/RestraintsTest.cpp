/*
 * Runs the Restraints functions on tables of small inputs and compares the results with values
 * worked out beforehand. Formula texts are solved against a VariablesArray, so a test first fills
 * spn, span1 and the like, then reads the result from that array, from a TResData or from the
 * return value. A list of locations is a text with one space after each number, the last included,
 * and it is compared exactly.
 */
#include "engine/driver/Restraints.h"

#include "testsupport/QStringPrint.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

VariablesArray withSpan(double span)
{
    VariablesArray v{};
    v[spn] = span;
    return v;
}

} // namespace

TEST(Restraints, SpacingsNeverExceedTheSpan)
{
    struct Case { const char* formula; int expected; };
    // With a span of 6000 the result is rounded and held between 0 and the span: SPN/4 gives 1500,
    // 1000.6 gives 1001, 9000 drops to 6000 and -5 rises to 0. Empty text and text that does not
    // parse, such as 2*(, count as the whole span.
    const Case cases[] = {{"1200", 1200}, {" SPN/4 ", 1500}, {"9000", 6000}, {"SPN*2", 6000},
                          {"2*(", 6000},  {"-5", 0},       {"1000.6", 1001}, {"", 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Restraints::SolveRestraint(c.formula, withSpan(6000)), c.expected);
    }
}

TEST(Restraints, G13ByAxisAndSpan)
{
    struct Case { const char* equations; double span; bool x; double expected; };
    // A limit belongs to the value before it: in 1.0,3000,0.8~1.2 the spans 2500 and 3000 give
    // 1.0, while 3500 gives 0.8 on x and 1.2 otherwise. A lone 0.9 gives 0.0 on x and 0.9
    // otherwise, and a value that does not parse gives 1.0.
    const Case cases[] = {
        {"1.0,3000,0.8~1.2", 2500, true, 1.0}, {"1.0,3000,0.8~1.2", 3000, true, 1.0},
        {"1.0,3000,0.8~1.2", 3500, true, 0.8}, {"1.0,3000,0.8~1.2", 3500, false, 1.2},
        {"0.9", 3000, true, 0.0},              {"0.9", 3000, false, 0.9},
        {"1,2000,0.9,4000,0.7~1", 3000, true, 0.9}, {"1,2000,0.9,4000,0.7~1", 5000, true, 0.7},
        {"2*(,2000,0.9~1", 1000, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.equations) + " " + std::to_string(c.span));
        EXPECT_DOUBLE_EQ(Restraints::GetNewG13Value(c.equations, c.x, withSpan(c.span)), c.expected);
    }
}

TEST(Restraints, PurlinBridgingRows)
{
    struct Case { int rows; bool lapped; const char* make; QList<double> spans; const char* expected; };
    // Rows stand at fractions of their span: two rows in a single 6000 at 0.35 and 0.65, one row
    // in the lapped pair at 0.4 of the first span and 0.6 of the last, 5000 + 3600 = 8600. Three
    // rows over two spans leave the supports alone.
    const Case cases[] = {
        {2, false, "", {6000}, "0 2100 3900 6000 "},
        {3, false, "", {6000}, "0 1800 3000 4200 6000 "},
        {1, true, "Other", {5000, 6000}, "0 2000 5000 8600 11000 "},
        {1, false, "stramit", {4000, 4000, 4000}, "0 1680 4000 6000 8000 10320 12000 "},
        {2, false, "Other", {5000, 5000}, "0 1650 3050 5000 6950 8350 10000 "},
        {3, false, "Other", {5000, 5000}, "0 5000 10000 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TPurlinBridgingRecord b;
        b.NumberOfBridging = c.rows;
        b.SpansAreLapped = c.lapped;
        b.BridgingDetailsTo = c.make;
        EXPECT_EQ(Restraints::SetBridgingRestraints(b, c.spans), c.expected);
    }
}

TEST(Restraints, ConstantSpacingOverEverySegment)
{
    // 600 is already listed and is not repeated. 60 is added although its digits occur inside 600
    // and 1600, so whole numbers have to be compared, and it goes at the end, unsorted.
    QString text = "0 600 1600 ";
    Restraints::AddLocationToStr(text, 600);
    Restraints::AddLocationToStr(text, 60);
    EXPECT_EQ(text, "0 600 1600 60 ");

    VariablesArray v{};
    v[span1] = 3000;
    v[span2] = 2000;
    v[ohr] = 500;
    TRestraintData in;
    // Spacing starts again at each support: 2700 is followed by 3000 and then 3900. The overhang
    // from 5000 to 5500 is too short for a step of 900.
    in.Top = "900";
    in.Bottom = "SPN";
    QString top, bottom;
    Restraints::SolveConstantRestraintLocations(in, v, top, bottom);
    EXPECT_EQ(top, "0 900 1800 2700 3000 3900 4800 5000 5500 ");
    EXPECT_EQ(bottom, "0 3000 5000 5500 ");
}

TEST(Restraints, DiscreteLocationsWithSupports)
{
    struct Case {
        const char* spans;
        bool reverse;
        const char* bottomAdditional;
        const char* top;
        const char* bottom;
        double lrtop, lrBot;
    };
    // From 500 to 4500 is 4000, which at no more than 900 takes five bays of 800, hence 1300, 2100
    // and so on; lrtop still reports the 900 asked for. A negative span is placed by its length,
    // so -600 1000 gives 0, 600 and 1600.
    const Case cases[] = {
        {"2500 2500", false, "", "200 500 1300 2100 2900 3700 4500 4800 ", "0 2500 5000 ", 900, 0},
        {"2500 2500", true, "", "200 500 1300 2100 2900 3700 4500 4800 ", "0 2500 5000 ", 900, 0},
        {"1200 1200", false, "600 1800", "", "0 600 1200 1800 2400 ", 0, 1200},
        {"-600 1000", false, "1600", "", "0 600 1600 ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spans) + (c.reverse ? " reversed" : ""));
        TKelvracompData comp;
        comp.Putmat(u'S');
        comp.PutBM_lengthXAxis(c.spans);
        comp.PutBearing("100 150");
        TRestraintData& in = comp.GetRestraintsXAxis();
        in.SetRestraintatdescretelocations = true;
        in.XRestAxis = "1000";
        if (QString(c.bottomAdditional).isEmpty()) {
            in.TopLeftOffSet = 200;
            in.TopLeftEndSpacing = 300;
            in.TopRightOffSet = 200;
            in.TopRightEndSpacing = 300;
            in.TopInternalSpacing = 900;
        } else {
            in.TopAdditional = "";
            in.TopInternalSpacing = 0;
            in.BottomAdditional = c.bottomAdditional;
        }
        VariablesArray v = withSpan(5000);
        TResData r;
        Restraints::SetRestraintData(v, r, LA_Xaxis_, comp, c.reverse);
        EXPECT_TRUE(r.DiscreteLocations);
        EXPECT_EQ(r.XAxisRest_, 1000);
        EXPECT_EQ(r.YaxisRest_, 5000);
        EXPECT_EQ(r.DiscreteLocationsBottom, c.bottom);
        if (QString(c.bottomAdditional).isEmpty()) {
            // reversed: L - location, from the far end
            QStringList words = QString(c.top).split(' ', Qt::SkipEmptyParts);
            if (c.reverse) {
                // The words are turned round first so that the mirrored numbers rise again,
                // starting with 5000 - 4800 = 200.
                std::reverse(words.begin(), words.end());
                for (QString& w : words)
                    w = QString::number(5000 - w.toInt());
            }
            EXPECT_EQ(r.DiscreteLocationsTop, words.join(' ') + ' ');
        }
        EXPECT_EQ(v[lrtop], c.lrtop);
        EXPECT_EQ(v[lrBot], c.lrBot);
        EXPECT_EQ(r.BearLength_[1], 100);
        EXPECT_EQ(r.BearLength_[2], 150);
        EXPECT_TRUE(r.CentreSupportRestraint_);
        EXPECT_EQ(r.Material, "S");
    }
}

TEST(Restraints, SpacingModeAndG13)
{
    TKelvracompData comp;
    comp.Putmat(u'T');
    comp.PutNumElementstoformGrid(12);
    TRestraintData& in = comp.GetRestraintsYAxis();
    in.Top = "SPN/2";
    in.Bottom = "900";
    in.G13X = 0.7;
    in.G13Y = 0.8;
    in.RetraintsAtPointsofCFSelect = true;
    VariablesArray v = withSpan(6000);
    v[span1] = 6000;
    TResData r;
    Restraints::SetRestraintData(v, r, LA_Yaxis_, comp, false);
    EXPECT_FALSE(r.DiscreteLocations);
    EXPECT_TRUE(r.PlaceBattensAtCFPoint);
    EXPECT_EQ(r.TopRest_, 3000);
    EXPECT_EQ(r.BotRest_, 900);
    EXPECT_EQ(v[lrtop], 3000);
    EXPECT_EQ(v[lrBot], 900);
    EXPECT_EQ(r.ConstantLocationsTop, "0 3000 6000 ");
    EXPECT_EQ(r.NumberofElements_, 12);
    EXPECT_EQ(r.G13_[1], 1.0);
    EXPECT_EQ(r.G13_[2], 0.7);
    EXPECT_EQ(r.G13_[3], 0.8);
    // Equations take precedence over G13X and G13Y: the span of 6000 lies above 3000, so 0.85 and
    // 1.1 replace 0.7 and 0.8.
    comp.PutG13Equations("1.0,3000,0.85~1.1");
    Restraints::SetRestraintData(v, r, LA_Yaxis_, comp, false);
    EXPECT_EQ(r.G13_[2], 0.85);
    EXPECT_EQ(r.G13_[3], 1.1);
}

TEST(Restraints, G45OfACantileverUnderAFacia)
{
    TestFolder folder;
    folder.write("TimbProp.dta", "[AS1720 Properties]\r\nF17=42 25 3.6 36 14000 930 10 4.2 S3\r\n");
    TKelvracompData comp;
    TTimberRecord rec;
    rec.FaciaGrade = "F17";
    rec.FaciaWidth = "19";
    rec.FaciaDepth = "190";
    comp.PutTimberRecord(rec);
    TMemData m;
    m.EIxx_ = 1.0e12;
    const double c = 600, s = 450;
    const double If = 19.0 * 190 * 190 * 190 / 12;
    // Both stiffnesses are EI over a length cubed, the facia's with s and the member's with c.
    // Here x is about 4630 and y about 1668, so 0.2 log10(2.77) + 0.69 is about 0.78; the rows
    // with 1.0e9 and 1.0e15 run into the limits 0.3 and 1.0.
    const double y = 14000 * If / (s * s * s);
    struct Case { double EIxx; double g47; double expected; };
    const double x = 1.0e12 / (c * c * c);
    const Case cases[] = {
        {1.0e12, 0, std::min(1.0, std::max(0.2 * std::log10(x / y) + 0.69, 0.3))},
        {1.0e12, 0.5, std::min(1.0, std::max(0.2 * std::log10(0.5 * x / y) + 0.69, 0.3))},
        {1.0e9, 0, 0.3},
        {1.0e15, 0, 1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.EIxx);
        m.EIxx_ = k.EIxx;
        PtNrec notch;
        notch.g47 = k.g47;
        VariablesArray v{};
        Restraints::CalculateG45(mct_Australia, v, k.g47 != 0 ? &notch : nullptr, comp, m, folder.path(), 450, 600);
        EXPECT_NEAR(v[g45], k.expected, 1e-12);
    }
    // A cantilever length of 0 leaves g45 at the zero it started with.
    VariablesArray untouched{};
    Restraints::CalculateG45(mct_Australia, untouched, nullptr, comp, m, folder.path(), 450, 0);
    EXPECT_EQ(untouched[g45], 0.0);
}
