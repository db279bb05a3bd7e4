/*
 * Tests the rules behind choosing from a range of timber sizes: stepping the limits, searching the
 * candidates, sorting the results and turning a chosen entry back into a size. The searches read
 * the shipped timber lists, but a scripted calculation decides which candidates pass, so the order
 * of tries and the stopping point can be checked exactly. A fixture holds the inputs, the mark and
 * the status recorder, and a test sets limits, prices and a pass rule on it before running.
 * Results travel as text entries, which the sorting and adoption tests read back.
 */
#include "design/dialogs/DesignRangeOfTimberRules.h"

#include "core/files/TKXIniFile.h"
#include "engine/mark/MasterMark.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace DesignRangeOfTimberRules;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

} // namespace

TEST(DesignRangeLimits, TheSpinRulesWithAny)
{
    using Rule = void (*)(Limits&, const LimitBounds&);
    // The rule is a function pointer, so one table can drive all four spin rules with different
    // bounds.
    struct Case {
        const char* name;
        Rule rule;
        LimitBounds bounds;
        Limits in;
        Limits out;
    };
    const QString A = Any;
    // A step must keep the minimum below the maximum. From 200 with a maximum of 150, 190 is still
    // too high, so the result is one step of 10 under the maximum, 140; from 60 with a maximum of
    // 55, plain 50 will do. Landing on the other limit from a number gives ANY, yet a minimum
    // going up from ANY may land on the maximum. A maximum going up from ANY starts one step above
    // a set minimum, or at the lower bound if there is none.
    const Case cases[] = {
        {"min down: ANY stays", &MinimumDown, DepthBounds, {A, A}, {A, A}},
        {"min down: one step", &MinimumDown, DepthBounds, {"100", A}, {"90", A}},
        {"min down: below the bound is ANY", &MinimumDown, DepthBounds, {"50", A}, {A, A}},
        {"min down: not below the maximum", &MinimumDown, DepthBounds, {"200", "150"}, {"140", "150"}},
        {"min down: below the maximum", &MinimumDown, DepthBounds, {"60", "55"}, {"50", "55"}},
        {"min down: width bound", &MinimumDown, WidthBounds, {"30", A}, {A, A}},
        {"max down: ANY stays", &MaximumDown, DepthBounds, {A, A}, {A, A}},
        {"max down: one step", &MaximumDown, DepthBounds, {A, "100"}, {A, "90"}},
        {"max down: below the bound is ANY", &MaximumDown, DepthBounds, {A, "50"}, {A, A}},
        {"max down: onto the minimum is ANY", &MaximumDown, DepthBounds, {"90", "100"}, {"90", A}},
        {"max down: above the minimum", &MaximumDown, DepthBounds, {"80", "100"}, {"80", "90"}},
        {"min up: ANY is the lower bound", &MinimumUp, DepthBounds, {A, A}, {"50", A}},
        {"min up: one step", &MinimumUp, DepthBounds, {"100", A}, {"110", A}},
        {"min up: not above the upper bound", &MinimumUp, DepthBounds, {"1000", A}, {"1000", A}},
        {"min up: onto the maximum is ANY", &MinimumUp, DepthBounds, {"90", "100"}, {A, "100"}},
        {"min up: from ANY onto the maximum", &MinimumUp, DepthBounds, {A, "50"}, {A, "50"}},
        {"min up: members", &MinimumUp, NumberOfBounds, {"4", A}, {"4", A}},
        {"max up: ANY is the lower bound", &MaximumUp, DepthBounds, {A, A}, {A, "50"}},
        {"max up: one step", &MaximumUp, DepthBounds, {A, "100"}, {A, "110"}},
        {"max up: above the minimum", &MaximumUp, DepthBounds, {"100", A}, {"100", "110"}},
        {"max up: not above the upper bound", &MaximumUp, DepthBounds, {A, "1000"}, {A, "1000"}},
        {"max up: width step", &MaximumUp, WidthBounds, {"45", "50"}, {"45", "55"}},
        {"max up: members", &MaximumUp, NumberOfBounds, {"2", A}, {"2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rules change the limits in place, so each row works on a copy of its input.
        Limits l = c.in;
        c.rule(l, c.bounds);
        // Both sides are compared because a rule must leave the limit it does not step untouched.
        EXPECT_EQ(l.Min, c.out.Min);
        EXPECT_EQ(l.Max, c.out.Max);
    }
    // The match ignores case and finds the name anywhere in the timber's name, but a blank inside
    // it breaks the match, and an empty name is not ticked.
    for (const char* t : {"BEARIX", "Bearix Joist", "Caspane LVL", "xcaspanex"})
        EXPECT_TRUE(TickedAtShow(QLatin1String(t))) << t;
    for (const char* t : {"Radiata Pine", "I-Joist", "Bear ix", ""})
        EXPECT_FALSE(TickedAtShow(QLatin1String(t))) << t;
    // Both limits are inclusive: 90 lies within 90 to 90, while 89 and 91 fall just outside. ANY
    // leaves its side open.
    EXPECT_TRUE(WithinLimits(90, {A, A}));
    EXPECT_TRUE(WithinLimits(90, {"90", "90"}));
    EXPECT_FALSE(WithinLimits(89, {"90", A}));
    EXPECT_FALSE(WithinLimits(91, {A, "90"}));
}

namespace {

class RecordingStatus : public SearchStatus {
public:
    QStringList Line1;
    bool Cancelled = false;
    int CancelAfter = 0;   // Cancel is pressed once this many candidates were written
    int Pumped = 0;
    void WriteLine(int Line, const QString& Text) override
    {
        if (Line == 1)
            Line1 << Text;
    }
    bool CancelHit() override { return CancelAfter > 0 && Line1.size() - 1 >= CancelAfter; }
    void ProcessMessages() override { ++Pumped; }
};

// A range design of the FJ1 mark in a job folder with its own cost file.
struct Range {
    TestFolder folder;
    TNewLumoraTimberSize sizes{mct_Australia, shippedData()};
    TDesignData mark;
    TKelvracompData model;
    RecordingStatus status;
    QStringList tried;
    // Decides whether a candidate passes. It must be set before run() reaches a candidate, since
    // calling an empty std::function throws.
    std::function<bool(const TDesignData&)> passes;
    QStringList codes;
    RangeInputs in;

    Range()
    {
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
        mark.PutMasterMark(QStringLiteral("FJ1"));
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), model, true, mark));
        KelvraCompTimber::GetTimberIBeamSizeList(mct_Australia, shippedData(), QStringLiteral("I-Joist"), codes);
        in.SystemPath = shippedData();
        in.DataBaseSystemPath = folder.path();
        in.OrigionalDataBaseSystemPath = shippedData();
        // This points into the same object, so a copy of the inputs in another Range still refers
        // to the first one's sizes until it is set again.
        in.TimberSizes = &sizes;
        in.TimberCostFile = folder.path() + QStringLiteral("Cost.DTA");
    }
    // Prices one size. For a product the section is the timber and the key its code; for solid
    // timber the section is timber and grade and the key is depth x width.
    void cost(const QString& Section, const QString& Key, double Value)
    {
        TKXIniFile ini(in.TimberCostFile);
        ini.WriteString(Section, Key, QString::number(Value));
    }
    RangeResults run()
    {
        // Takes the place of the design calculation: it notes the candidate, applies the pass rule
        // and fills in the ratios that the results show. A depth of 0 marks a product, which is
        // noted by its code instead of its size.
        CandidateCalculation calc = [this](TDesignData& D, TKelvracompData&) {
            tried << (D.GetDepth() ? SolidEntry(D.GetNumberOf(), D.GetDepth(), D.GetWidth(), D.GetGrade(),
                                                D.GetTimber())
                                   : ProductEntry(D.GetNumberOf(), D.GetTimber(), D.GetGrade()));
            // The record is marked as calculated below, so this fails from the second candidate on
            // unless the search clears the flag before every calculation.
            EXPECT_FALSE(D.GetMemberCalculated());
            TDesignRecord R = D.GetDesignDataRecord();
            R.MemberCalculated = true;
            R.MemberOK = passes(D);
            // The ratio follows the depth so that the result can be tied to its candidate: a depth
            // of 100 gives 0.4 + 0.2 = 0.6, shown as 60.
            R.StressRatio_ = 0.4 + 0.002 * D.GetDepth();
            R.DynamicResponceRatio = D.GetDepth() ? 0 : 0.875;
            D.PutDesignDataRecord(R);
            // True only says that the calculation ran; whether the member passes is in MemberOK.
            return true;
        };
        return Calculate(in, mark, model, status, calc, DatabaseProducts(in));
    }
};

QStringList entries(const RangeResults& R)
{
    QStringList list;
    for (const RangeResult& r : R)
        list << r.Entry;
    return list;
}

} // namespace

TEST(DesignRangeCalculate, ProductsByNumberThenProductWithinLimitsAndOptionsPerTimber)
{
    Range r;
    // The expectations below name the first three products, so fewer would make at() go out of
    // range.
    ASSERT_GE(r.codes.size(), 3);
    // the products' depths, as the database gives them
    QList<int> depths;
    for (const QString& code : r.codes) {
        TManufacturedDetails d;
        KelvraCompTimber::LoadISectionProperties(mct_Australia, shippedData(), QStringLiteral("I-Joist"), code, true, d);
        depths << d.Depth;
    }
    r.in.Timbers = QStringList{"I-Joist"};
    // Only the second product gets a price, so one result shows a cost and the other the dash of
    // an unpriced entry.
    r.cost("I-Joist", r.codes.at(1), 31.5);
    // products from the second on pass with two members
    r.passes = [&](const TDesignData& D) { return D.GetNumberOf() >= 2 && D.GetGrade() != r.codes.first(); };
    // The search of a timber ends once two products have passed, which is why no product after the
    // third is tried with two members.
    r.in.OptionsPerTimber = 2;
    const RangeResults found = r.run();
    // With one member nothing passes, so every product is tried. With two, the first fails and the
    // next two pass. For five products that makes 5 + 3 = 8 tries.
    QStringList expectTried;
    for (const QString& code : r.codes)
        expectTried << ProductEntry(1, "I-Joist", code);
    expectTried << ProductEntry(2, "I-Joist", r.codes.at(0)) << ProductEntry(2, "I-Joist", r.codes.at(1))
                << ProductEntry(2, "I-Joist", r.codes.at(2));
    EXPECT_EQ(r.tried, expectTried);
    EXPECT_EQ(entries(found), QStringList({QStringLiteral("2/I-Joist ") + r.codes.at(1) + " $31.50",
                                           QStringLiteral("2/I-Joist ") + r.codes.at(2) + " -"}));
    // designed as the product alone, with the mark's other size 0
    EXPECT_EQ(r.mark.GetDepth(), 0);
    // The dynamic ratio of 0.875 is shown with two decimals.
    EXPECT_EQ(found.at(0).Dynamic, "0.88");
    // The status line shows the heading first, then each candidate, and last the sorting, which
    // makes index 1 the first candidate.
    EXPECT_EQ(r.status.Line1.first(), "Calculating");
    EXPECT_EQ(r.status.Line1.at(1), expectTried.first());
    EXPECT_EQ(r.status.Line1.last(), "SORTING");

    // a depth limit leaves out the shallower products; three members
    // from the minimum
    Range l;
    l.in.Timbers = QStringList{"I-Joist"};
    l.passes = [](const TDesignData&) { return true; };
    // The minimum is the second product's own depth, which is still allowed. The expectation
    // relies on the first product being shallower.
    l.in.Depth = {QString::number(depths.at(1)), Any};
    l.in.NumberOf = {"3", Any};
    const RangeResults limited = l.run();
    // A product outside the limits is not even calculated, and with the option count left at its
    // default the search ends at the first pass.
    EXPECT_EQ(l.tried, QStringList{ProductEntry(3, "I-Joist", l.codes.at(1))});
    EXPECT_EQ(limited.size(), 1);

    // a minimum above the maximum designs nothing
    Range none;
    none.in.Timbers = QStringList{"I-Joist"};
    none.passes = [](const TDesignData&) { return true; };
    // No number of members satisfies 4 to 3, so the calculation is never called.
    none.in.NumberOf = {"4", "3"};
    EXPECT_TRUE(none.run().isEmpty());
    EXPECT_TRUE(none.tried.isEmpty());
}

TEST(DesignRangeCalculate, SolidTimberPerGradeWidthsThenDepthsAndCancel)
{
    Range r;
    // (pine is also a blocking material, which the cost file prices by
    // depth alone)
    const QString timber = QStringLiteral("Seasoned Hardwood");
    QStringList grades, widths;
    r.sizes.GetGrades(mct_Australia, timber, shippedData(), r.in.DataBaseSystemPath, r.in.OrigionalDataBaseSystemPath,
                      grades, true, ALL);
    // Two grades are needed to show that the search goes on to the next grade after a pass.
    ASSERT_GE(grades.size(), 2);
    r.sizes.GetWidths(mct_Australia, timber, grades.first(), shippedData(), r.in.DataBaseSystemPath,
                      r.in.OrigionalDataBaseSystemPath, widths, true, ALL, false, -1);
    ASSERT_FALSE(widths.isEmpty());
    const int width = widths.first().toInt();
    // Lists the depths of a grade at the one width under test, in the order in which the search is
    // expected to try them.
    auto depthsOf = [&](const QString& Grade) {
        QStringList d;
        r.sizes.GetDepths(mct_Australia, timber, Grade, shippedData(), r.in.DataBaseSystemPath,
                          r.in.OrigionalDataBaseSystemPath, width, d, true, ALL, false, -1);
        return d;
    };
    ASSERT_GE(depthsOf(grades.first()).size(), 3);
    // Taking the third depth makes the first grade fail twice before it passes.
    const int passDepth = depthsOf(grades.first()).at(2).toInt();
    r.in.Timbers = QStringList{timber};
    // Equal limits narrow the search to a single width.
    r.in.Width = {QString::number(width), QString::number(width)};
    r.in.NumberOf = {Any, "1"};
    r.passes = [&](const TDesignData& D) { return D.GetDepth() >= passDepth; };
    // Only the passing size of the first grade is priced, so the later grades must show a dash.
    r.cost(timber + u' ' + grades.first(), QStringLiteral("%1x%2").arg(passDepth).arg(width), 12.5);
    const RangeResults found = r.run();
    // one size per grade: the first depth of the width that passes
    QStringList expected, expectTried;
    // The inner loop stops at the first passing depth and the outer one goes on with the next
    // grade. A grade without a deep enough size adds tries but no result.
    for (const QString& g : grades)
        for (const QString& depth : depthsOf(g)) {
            expectTried << SolidEntry(1, depth.toInt(), width, g, timber);
            if (depth.toInt() >= passDepth) {
                expected << SolidEntry(1, depth.toInt(), width, g, timber);
                break;
            }
        }
    EXPECT_EQ(r.tried, expectTried);
    QStringList expectedWithCost;
    for (int i = 0; i < expected.size(); ++i)
        expectedWithCost << expected.at(i) + (i == 0 ? " $12.50" : " -");
    EXPECT_EQ(entries(found), expectedWithCost);
    // The stress ratio is shown as a whole percentage: a depth of 140 gives 0.68 and so 68.
    EXPECT_EQ(found.first().Stress, QString::number(std::lround((0.4 + 0.002 * passDepth) * 100)));
    // Solid candidates get a dynamic ratio of 0, which is shown as empty text.
    EXPECT_TRUE(found.first().Dynamic.isEmpty());
    // the mark holds the last candidate designed
    EXPECT_EQ(SolidEntry(r.mark.GetNumberOf(), r.mark.GetDepth(), r.mark.GetWidth(), r.mark.GetGrade(),
                         r.mark.GetTimber()),
              expectTried.last());

    // Cancel stops after the candidate being designed; what was found stays
    Range c;
    // The copied inputs still name the first fixture's folder and cost file, so that fixture must
    // outlive this one; only the sizes are pointed at its own.
    c.in = r.in;
    c.in.TimberSizes = &c.sizes;
    // The second timber shows that Cancel ends the whole search, not just the timber at hand.
    c.in.Timbers = QStringList{timber, "I-Joist"};
    c.passes = r.passes;
    // The third try is the first grade's pass and the fourth belongs to the next grade, so one
    // result has been found when Cancel takes effect.
    c.status.CancelAfter = 4;
    const RangeResults cancelled = c.run();
    EXPECT_EQ(c.tried, expectTried.mid(0, 4));
    EXPECT_EQ(entries(cancelled).size(), 1);
    EXPECT_EQ(c.status.Line1.last(), "SORTING");
}

TEST(DesignRangeCalculate, ACandidateThatCannotBeCalculatedDoesNotPass)
{
    Range r;
    r.in.Timbers = QStringList{"I-Joist"};
    // With one member at most, each product is tried exactly once, which the count of calls below
    // relies on.
    r.in.NumberOf = {Any, "1"};
    int calls = 0;
    CandidateCalculation calc = [&](TDesignData& D, TKelvracompData&) {
        ++calls;
        TDesignRecord R = D.GetDesignDataRecord();
        R.MemberOK = true;   // left from an earlier calculation
        D.PutDesignDataRecord(R);
        // The return value outranks the MemberOK set above, so no candidate becomes a result. The
        // search still goes on to the remaining products.
        return false;
    };
    const RangeResults found = Calculate(r.in, r.mark, r.model, r.status, calc, DatabaseProducts(r.in));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(calls, r.codes.size());
}

TEST(SortRangeOfTimberResults, TheFourSortsMoveTheDetailsWithTheirEntries)
{
    ProductLookup lookup;
    // A product entry carries no dimensions, so the sort has to ask for them here. The names are
    // checked because a timber such as Bearix Joist must arrive whole, not cut at its first blank.
    lookup.Dimensions = [](const QString& Timber, const QString& Product, int& Depth, int& Width) {
        Depth = Product == "JI240" ? 240 : Product == "BX100" ? 100 : 0;
        Width = Product == "JI240" ? 58 : Product == "BX100" ? 40 : 0;
        EXPECT_TRUE(Timber == "I-Joist" || Timber == "Bearix Joist") << Timber.toStdString();
    };
    const RangeResults found = {
        {"1/190x45 MGP10 Radiata Pine $12.50", "a", "1", ""},
        {"2/140x35 MGP10 Radiata Pine $0.00", "b", "2", ""},
        {"1/I-Joist JI240 $30.00", "c", "3", "0.70"},
        {"1/140x45 MGP12 Radiata Pine $8.00", "d", "4", ""},
        {"3/90x35 MGP10 Radiata Pine -", "e", "5", ""},   // not priced
        // a product whose timber has a blank in its name
        {"2/Bearix Joist BX100 $9.00", "f", "6", ""},
    };
    struct Case {
        SortBy by;
        const char* order;
    };
    // Width means the total over all members: 3 x 35 = 105 puts e last. Equal values keep the
    // order in which they were found, as b and d do at depth 140, and entries without a cost go to
    // the end.
    const Case cases[] = {
        {SortBy::Depth, "efbdac"},   // 90, 100, 140, 140, 190, 240
        {SortBy::Width, "adcbfe"},   // 45, 45, 58, 70, 80, 105
        {SortBy::Cost, "dfacbe"},    // 8, 9, 12.5, 30, then the zero costs as found
        {SortBy::Any, "abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        RangeResults sorted = found;
        SortRangeOfTimberResults(sorted, c.by, lookup);
        QString order;
        for (const RangeResult& r : sorted) {
            order += r.Deflection;
            // The deflection holds a letter that names the original row, so d leads back to index
            // 3. The other fields are then compared with that row to show that it moved as a
            // whole.
            const int index = r.Deflection.at(0).unicode() - 'a';
            EXPECT_EQ(r.Entry, found.at(index).Entry);
            EXPECT_EQ(r.Stress, found.at(index).Stress);
            EXPECT_EQ(r.Dynamic, found.at(index).Dynamic);
        }
        EXPECT_EQ(order, QLatin1String(c.order));
    }
}

TEST(DesignRangeAdoption, SolidAndProductEntriesAndTheHint)
{
    struct Case {
        const char* entry;
        AdoptedSize size;
    };
    // The cost is dropped when an entry is read. A product has its code as the grade, with depth
    // and width 0, and a timber name may contain blanks in both forms.
    const Case cases[] = {
        {"2/190x45 MGP10 Radiata Pine $12.50", {2, "Radiata Pine", "MGP10", 190, 45, true}},
        {"1/90x35 F17 Seasoned Hardwood $0.00", {1, "Seasoned Hardwood", "F17", 90, 35, true}},
        {"1/I-Joist JI240 $30.00", {1, "I-Joist", "JI240", 0, 0, false}},
        {"3/Bearix Joist BX300 $0.00", {3, "Bearix Joist", "BX300", 0, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const AdoptedSize s = ParseAdoption(QLatin1String(c.entry));
        EXPECT_EQ(s.NumberOf, c.size.NumberOf);
        EXPECT_EQ(s.Timber, c.size.Timber);
        EXPECT_EQ(s.Grade, c.size.Grade);
        EXPECT_EQ(s.Depth, c.size.Depth);
        EXPECT_EQ(s.Width, c.size.Width);
        EXPECT_EQ(s.Solid, c.size.Solid);
    }
    // The dynamic part is added only when the result has one.
    EXPECT_EQ(ResultHint({"e", "12.5", "81", ""}), "Stress Ratio of 81%, Deflection of 12.5mm");
    EXPECT_EQ(ResultHint({"e", "9", "64", "0.75"}), "Stress Ratio of 64%, Deflection of 9mm, Dynamic ratio of 0.75");
    EXPECT_EQ(WithCost(SolidEntry(1, 190, 45, "MGP10", "Radiata Pine"), 12.345), "1/190x45 MGP10 Radiata Pine $12.35");
    // no price in the cost profile: no cost, and the entry is adopted as before
    EXPECT_EQ(WithCost(ProductEntry(2, "I-Joist", "JI240"), 0), "2/I-Joist JI240 -");
    EXPECT_EQ(WithCost(SolidEntry(1, 225, 65, "GL13", "Glulam"), 0), "1/225x65 GL13 Glulam -");
    // The dash must be dropped like a price, or the timber would be read with it on the end of its
    // name.
    const AdoptedSize unpriced = ParseAdoption(WithCost(SolidEntry(1, 225, 65, "GL13", "Glulam"), 0));
    EXPECT_TRUE(unpriced.Solid);
    EXPECT_EQ(unpriced.Timber, "Glulam");
    EXPECT_EQ(unpriced.Grade, "GL13");
    EXPECT_EQ(unpriced.Depth, 225);
}

