#include "dialogs/KelvraCompResultsRules.h"

#include "dialogs/tests/ScriptedDesignOutputs.h"
#include "engine/driver/tests/DriverMembers.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace KelvraCompResultsRules;

PointRec point(int dist, bool momentPlot = false)
{
    PointRec p;
    p.dist = dist;
    p.MomentPlotPoint = momentPlot;
    return p;
}

// A simply supported F17 beam of span L under a dead UDL w, calculated.
struct CalculatedBeam {
    TestFolder folder;
    ScriptedPrompts prompts;
    DriverMember beam{"3000", {beamLoad("A", "U", "2")}};
    DesignOutputMember member;

    CalculatedBeam()
    {
        beam.jobFolder = folder.path();
        beam.timber.Load(mct_Australia, shippedData(), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"),
                         300, 50, 1, false);
        member.Member = &beam.comp;
        member.Calc = &beam.calc;
        member.Timber = &beam.timber;
        member.SystemPath = shippedData();
        beam.calculate();
    }
};

TEST(KelvraCompResultsRules, ButtonsForTheLoadCasesWithHeadings)
{
    CalculatedBeam b;
    ScriptedDesignOutputs outputs;
    outputs.headings[1] = {{1, "Dead"}, {3, "Dead + Live"}, {4, "Dead + Wind"}};
    outputs.headings[2] = {{2, "Lateral"}};
    ResultsView view(b.member, nullptr, nullptr);
    view.CurrentLC = 3;
    view.BuildButtons();
    ASSERT_EQ(view.CaseButtons.size(), 3);
    EXPECT_EQ(view.CaseButtons[1].LoadCase, 3);
    EXPECT_EQ(view.CaseButtons[1].Caption, QStringLiteral("Dead + Live"));
    EXPECT_TRUE(view.CaseButtons[1].Bold);
    EXPECT_FALSE(view.CaseButtons[0].Bold);
    // an axis switch returns to load case 1
    view.SwitchAxis(2);
    EXPECT_EQ(view.CurrentLC, 1);
    ASSERT_EQ(view.CaseButtons.size(), 1);
    EXPECT_EQ(view.CaseButtons[0].LoadCase, 2);

    // ten buttons at most
    for (int i = 1; i <= 15; ++i)
        outputs.headings[1][i] = QStringLiteral("Case %1").arg(i);
    view.SwitchAxis(1);
    ASSERT_EQ(view.CaseButtons.size(), MaxButtons);
    EXPECT_EQ(view.CaseButtons.last().LoadCase, 10);
}

TEST(KelvraCompResultsRules, LocationsAreHorizontalProjections)
{
    PointList points;
    for (int d : {0, 998, 1000, 1002, 2000, 2001, -4000})
        points.push_back(point(d));
    points.push_back(point(1500, true)); // only for the moment plot
    EXPECT_EQ(LocationEntries(&points, 60.0),
              QStringList({"0", "499", "500", "501", "1000", "1001", "2000"}));
    // at 60 degrees 1000 mm across is 2000 mm along the member
    const PointRec* at = MatchLocation(&points, 60.0, 1000);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->dist, 2000);
    // within 2 mm, the nearer of two
    at = MatchLocation(&points, 0.0, 1001);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->dist, 1000);
    EXPECT_EQ(MatchLocation(&points, 0.0, 1500), nullptr);
    EXPECT_EQ(MatchLocation(&points, 0.0, 4000)->dist, -4000);
    EXPECT_EQ(SameDistance(&points, -2000)->dist, 2000);
    EXPECT_EQ(PageHeight(800, 2100, 2970), 1131);
}

TEST(KelvraCompResultsRules, AClickPicksTheMemberPointDrawnThere)
{
    // the member line as the diagram draws it: X0 = L + W div 8, a point at
    // d mm at X0 + d x scale along the member, turned by the pitch about the
    // line's middle (level distance d cos(pitch))
    const TRect diagram{100, 0, 600, 50}; // L 100, W 500
    const double length = 5000;
    for (const double pitch : {0.0, 30.0}) {
        SCOPED_TRACE(pitch);
        const double cosP = std::cos(pitch * std::numbers::pi / 180);
        const double scale = 0.75 * 500 / (length * cosP);
        const int X0 = 100 + 500 / 8;
        const int half = static_cast<int>(length * scale) / 2;
        const auto drawnAt = [&](double d) {
            const double x = X0 + d * scale;
            return static_cast<int>(std::lround(X0 + half - (X0 + half - x) * cosP));
        };
        for (const double d : {0.0, 1250.0, 2500.0, 4000.0, 5000.0}) {
            const std::optional<int> at = ClickPosition(diagram, drawnAt(d), scale, pitch);
            ASSERT_TRUE(at.has_value()) << d;
            // within a pixel of the drawing
            EXPECT_NEAR(*at, d * cosP, 1.0 / scale + 1) << d;
        }
        // off the member's line: the critical calculation
        EXPECT_FALSE(ClickPosition(diagram, drawnAt(0) - 3, scale, pitch).has_value());
        EXPECT_FALSE(ClickPosition(diagram, drawnAt(length) + 3, scale, pitch).has_value());
    }
    EXPECT_FALSE(ClickPosition(diagram, 300, 0.0).has_value()) << "no diagram drawn";
    EXPECT_EQ(NearestEntry({"0", "1000", "1200", "1400"}, 1100), 2); // a tie: the later
    EXPECT_EQ(NearestEntry({"0", "-3000"}, 2900), 1);
    EXPECT_EQ(NearestEntry({}, 10), -1);
}

TEST(KelvraCompResultsRules, TheViewCalculatesTheMemberItShows)
{
    // simply supported, w = 2 kN/m over L = 3 m: M = wL^2/8 at mid-span, V = wL/2 at the ends
    const double w = 2.0, L = 3.0;
    CalculatedBeam b;
    ScriptedDesignOutputs outputs;
    outputs.headings[1] = {{1, "Dead"}};
    ResultsView view(b.member, nullptr, nullptr);
    view.Open();
    ASSERT_GE(view.GoverningCombination(), 1) << b.prompts.texts().join("|").toStdString();
    EXPECT_EQ(view.CurrentLC, view.GoverningCombination());
    view.ChooseLoadCase(1);
    b.beam.calc.ClearData();
    view.Calculate();
    const DetailedCalcsRequest request = view.PagesRequest();
    ASSERT_NE(request.Locations, nullptr);
    EXPECT_TRUE(request.Critical);
    double maxMoment = 0, maxShear = 0;
    int momentAt = -1;
    for (const PointRec& p : *request.Locations) {
        const double m = std::abs(p.IntAct[Moment].Values[1]);
        if (m > maxMoment) {
            maxMoment = m;
            momentAt = std::abs(p.dist);
        }
        maxShear = std::max(maxShear, std::abs(p.IntAct[Shear].Values[1]));
    }
    EXPECT_NEAR(maxMoment, w * L * L / 8, 1e-3 * w * L * L / 8);
    EXPECT_EQ(momentAt, 1500);
    EXPECT_NEAR(maxShear, w * L / 2, 1e-3 * w * L / 2);
    EXPECT_TRUE(view.Locations.contains(QStringLiteral("1500")));
    // the largest shear stands at the supports
    for (const PointRec& p : *request.Locations) {
        if (std::abs(p.IntAct[Shear].Values[1]) > 0.999 * maxShear) {
            const int d = std::abs(p.dist);
            EXPECT_TRUE(d <= 10 || d >= 2990) << d;
        }
    }

    // a chosen location is found again in the axis's list
    view.LocationText = QStringLiteral("1500");
    const DetailedCalcsRequest at = view.PagesRequest();
    EXPECT_FALSE(at.Critical);
    ASSERT_NE(at.Location, nullptr);
    EXPECT_EQ(std::abs(at.Location->dist), 1500);
    const PrintCalcsRequest current = view.PrintRequest(false);
    EXPECT_EQ(current.Location, 1500);
    EXPECT_EQ(current.FirstLoadCase, 1);
    EXPECT_EQ(current.LastLoadCase, 1);
    const PrintCalcsRequest all = view.PrintRequest(true);
    EXPECT_EQ(all.LastLoadCase, view.NumberOfCombinations());
    EXPECT_GE(all.LastLoadCase, 1);
}

TEST(KelvraCompResultsRules, DefaultHeadingsAreTheCalculationsLabels)
{
    CalculatedBeam b;
    DesignOutputs& outputs = DesignOutputServices::current();
    EXPECT_TRUE(outputs.GetHeading({}, {}, 1, 1, DesignOutputMember{}).isEmpty());
    TNumKelvraLCBoolArray applied{};
    applied[1] = true;
    b.beam.calc.XHeadingLabel[1] = DL;
    b.beam.calc.XHeadingLabel[2] = LC3;
    EXPECT_EQ(outputs.GetHeading(applied, {}, 1, 1, b.member), QStringLiteral("DL"));
    EXPECT_TRUE(outputs.GetHeading(applied, {}, 2, 1, b.member).isEmpty()); // no loads on X
    applied[2] = true;
    EXPECT_EQ(outputs.GetHeading(applied, {}, 2, 1, b.member), QStringLiteral("LC3"));
    EXPECT_TRUE(outputs.GetHeading(applied, {}, 1, 2, b.member).isEmpty());
}

} // namespace
