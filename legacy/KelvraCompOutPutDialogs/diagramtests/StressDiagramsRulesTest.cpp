/*
 * Tests the diagram rules without a window: slot heights, the results kept for each load
 * combination, the drawn layout, click targets and the release of the lists. Tests that need
 * results build a DiagramsMember, wrap it in a TStressDiagrams and run CalculateAll before they
 * draw or ask for anything. Drawing goes to a plain silver image, so counting pixels of another
 * colour shows where something was painted. Several tests compare list pointers, because the point
 * is which object holds a list at a given moment.
 */
#include "DiagramFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace KelvraCompOutPutDialogs;

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

struct Drawn {
    QImage image;
    DiagramsLayout layout;
};

// The image is 1000 pixels wide and high, larger than the 600 by 700 the three columns take, so
// painting outside them can be noticed.
Drawn draw(TStressDiagrams& d, int axis, int H)
{
    Drawn out;
    out.image = QImage(1000, 1000, QImage::Format_RGB32);
    out.image.fill(Silver);
    QPainter p(&out.image);
    KXPainterCanvas canvas(&out.image, &p);
    out.layout = d.Draw(canvas, axis, H);
    return out;
}

// pixels of the rectangle other than the background
int drawnPixels(const QImage& image, const TRect& r)
{
    int n = 0;
    // Edge pixels are skipped so that a line on a shared border does not count: for a rectangle
    // from 0 to 200, x runs from 1 to 198.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        for (int x = r.Left + 1; x < r.Right - 1; ++x)
            if (image.pixelColor(x, y) != Silver)
                ++n;
    return n;
}

QPoint centre(const TRect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace

TEST(StressDiagramSlots, HeightsFollowTheAvailableHeightAndAreCapped)
{
    // H is the available height and v the number of stress diagrams stacked in a column; load and
    // slot are the expected heights.
    struct Case {
        int H, v, load, slot;
    };
    // The load diagram takes 0.4 of the height, so 1004 gives 401.6 and then 402. With no stress
    // diagrams the slot height is 0.
    const Case cases[] = {
        {700, 3, 280, 140}, // 0.6 x 700 / 3
        {700, 2, 280, 150}, // 210 capped
        {700, 4, 280, 105},
        {900, 4, 360, 135},
        {1004, 3, 402, 150}, // 200.8 capped; 401.6 rounds up
        {705, 4, 282, 106},  // 105.75
        {700, 0, 280, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadDiagramHeight(c.H), c.load) << c.H;
        EXPECT_EQ(StressSlotHeight(c.H, c.v), c.slot) << c.H << " " << c.v;
    }
}

TEST(StressDiagrams, KeepsEachCombinationsOwnResultsOutOfTheContainer)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    // Asks for all fifteen combinations, though the member has three, so that the empty ones are
    // seen to answer with no results and null lists.
    for (int c = 1; c <= 15; ++c) {
        EXPECT_EQ(d.HasResults(1, c), c <= 3) << c;
        EXPECT_FALSE(d.HasResults(2, c)) << c; // nothing about Y
        EXPECT_EQ(d.CriticalResults(1, c) != nullptr, c <= 3) << c;
        EXPECT_EQ(d.Loads(1, c) != nullptr, c <= 3) << c;
    }
    // three lists of their own, none of them the container's
    EXPECT_NE(d.Locations(1, 1), d.Locations(1, 2));
    EXPECT_NE(d.Locations(1, 2), d.Locations(1, 3));
    // The container must not share a list with the view, or both would end up freeing it.
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NE(d.Locations(1, c), m.calc.GetXPNstartLoc_(c));
        EXPECT_NE(d.Loads(1, c), m.calc.GetXPstartLoad_(c));
        EXPECT_NE(d.CriticalResults(1, c), m.calc.GetXTDes_CritResults());
        EXPECT_FALSE(d.Locations(1, c)->empty());
    }
    EXPECT_EQ(d.Heading(1, 1), QStringLiteral("Dead"));
    EXPECT_EQ(d.Heading(1, 2), QStringLiteral("Dead+Live"));
    EXPECT_EQ(d.Heading(1, 3), QStringLiteral("Dead+Wind"));
    EXPECT_EQ(d.Heading(1, 4), QString());
    EXPECT_EQ(d.Heading(2, 1), QString());
}

TEST(StressDiagrams, ThreeColumnsWithTheirSlotsAndTheActionsOfATwoSpanBeam)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    const Drawn out = draw(d, 1, 700);
    const DiagramsLayout& l = out.layout;
    ASSERT_EQ(l.Columns.size(), 3);
    // Three columns of 200 make the width; 280 for the loads plus three slots of 140 make the
    // height.
    EXPECT_EQ(l.Size, QSize(600, 700));
    EXPECT_EQ(l.PrintCaptions, (QStringList{"Dead", "Dead+Live", "Dead+Wind"}));
    EXPECT_EQ(l.PrintCombinations, (QList<int>{1, 2, 3}));
    // closed forms of two equal spans L under a uniform load w: support
    // moment wL^2/8, shear beside the middle support 5wL/8
    const double L = 3.0;
    // Factored loads of the first two combinations: 2.025 for Dead and 4.8 for Dead+Live. The
    // latter gives a shear of 5 x 4.8 x 3 / 8 = 9.0 and a moment of 4.8 x 9 / 8 = 5.4.
    const double w[] = {1.35 * 1.5, 1.2 * 1.5 + 1.5 * 2.0};
    for (int k = 0; k < 3; ++k) {
        const DiagramColumn& c = l.Columns[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(c.Combination, k + 1);
        EXPECT_EQ(c.Left, 200 * k);
        // no axial force: shear, moment and deflection
        EXPECT_EQ(c.Stresses, 3);
        EXPECT_EQ(c.LoadRect, (TRect{200 * k, 0, 200 * k + 200, 280}));
        EXPECT_EQ(c.SlotHeight, 140);
        ASSERT_EQ(c.DiagramTypes, (QList<int>{1, 2, 3}));
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(c.DiagramRects[t], (TRect{200 * k, 280 + 140 * t, 200 * k + 200, 420 + 140 * t}));
        EXPECT_GT(drawnPixels(out.image, c.LoadRect), 200);
        for (const TRect& r : c.DiagramRects)
            EXPECT_GT(drawnPixels(out.image, r), 100);
        // w has entries for the first two combinations only, so the wind column is checked for its
        // layout but not for its values.
        if (k < 2) {
            EXPECT_NEAR(std::abs(c.DiagramLargest[0]), 5.0 * w[k] * L / 8.0, 0.01);
            EXPECT_NEAR(std::abs(c.DiagramLargest[1]), w[k] * L * L / 8.0, 0.01);
        }
    }
    // nothing below the columns, nor beyond them but the load texts at
    // the right end of the last one
    EXPECT_EQ(drawnPixels(out.image, TRect{0, 701, 1000, 1000}), 0);
    // The last column ends at 600; the 60 pixels up to here are the room left for those texts.
    EXPECT_EQ(drawnPixels(out.image, TRect{660, 0, 1000, 1000}), 0);
    // drawing gave the lists back to the view
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NE(d.Locations(1, c), nullptr);
        EXPECT_NE(d.Locations(1, c), m.calc.GetXPNstartLoc_(c));
    }
}

TEST(StressDiagrams, ClickTargetsNameTheDiagramAndItsCombination)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    const DiagramsLayout l = draw(d, 1, 700).layout;
    // Three columns with one load diagram and three stress diagrams each.
    EXPECT_EQ(d.Targets().size(), 12);
    const DiagramTarget* loads = d.TargetAt(centre(l.Columns[1].LoadRect));
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->Kind, TargetKind::AppliedLoads);
    EXPECT_EQ(loads->Combination, 2);
    EXPECT_EQ(d.ZoomTitle(*loads), QStringLiteral("Applied Loads for Dead+Live"));
    // The second rectangle of a column is the moment, as the diagram types run 1, 2, 3 for shear,
    // moment and deflection.
    const DiagramTarget* moment = d.TargetAt(centre(l.Columns[2].DiagramRects[1]));
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->Kind, TargetKind::StressDiagram);
    EXPECT_EQ(moment->DiagramType, 2);
    EXPECT_EQ(moment->Combination, 3);
    EXPECT_EQ(d.ZoomTitle(*moment), QStringLiteral("Moment diagram for Dead+Wind"));
    const DiagramTarget* shear = d.TargetAt(centre(l.Columns[0].DiagramRects[0]));
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(d.ZoomTitle(*shear), QStringLiteral("Shear Force diagram for Dead"));
    const DiagramTarget* deflection = d.TargetAt(centre(l.Columns[0].DiagramRects[2]));
    ASSERT_NE(deflection, nullptr);
    EXPECT_EQ(d.ZoomTitle(*deflection), QStringLiteral("Deflection diagram for Dead"));
    // outside every diagram
    EXPECT_EQ(d.TargetAt(QPoint(650, 100)), nullptr);
    EXPECT_EQ(d.TargetAt(QPoint(100, 705)), nullptr);
    // This member has no axial force, so type 0 has no target to click and its name is asked for
    // directly.
    EXPECT_EQ(DiagramName(0), QStringLiteral("Axial Force"));
}

TEST(StressDiagrams, AnAxisWithoutResultsHasNoColumnsTargetsOrPrintItems)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    const Drawn out = draw(d, 2, 700);
    EXPECT_TRUE(out.layout.Columns.isEmpty());
    EXPECT_TRUE(out.layout.PrintCaptions.isEmpty());
    // With no columns the layout still reports a small non-zero size.
    EXPECT_EQ(out.layout.Size, QSize(10, 10));
    // The targets belong to the latest drawing, so none may remain from another axis.
    EXPECT_TRUE(d.Targets().isEmpty());
    EXPECT_EQ(d.TargetAt(QPoint(5, 5)), nullptr);
    // and back on X the columns return from the kept results
    EXPECT_EQ(draw(d, 1, 700).layout.Columns.size(), 3);
}

TEST(StressDiagrams, AttachedListsComeBackAlsoWhenTheDrawingFails)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    const PointList* kept = d.Locations(1, 2);
    const TCurLoadList* loads = d.Loads(1, 2);
    const CritRec* crit = d.CriticalResults(1, 2);
    // Remembered before attaching, to show later that the container gets this very pointer back.
    const PointList* containers = m.calc.GetXPNstartLoc_(2);
    try {
        // Attaching swaps the kept lists with the container's. The swap back happens in the
        // destructor, which runs while the exception unwinds and so before the catch block is
        // entered.
        const TStressDiagrams::Attached attached(d, 1, 2);
        EXPECT_EQ(m.calc.GetXPNstartLoc_(2), kept);
        EXPECT_EQ(m.calc.GetXPstartLoad_(2), loads);
        EXPECT_EQ(m.calc.GetXTDes_CritResults(), crit);
        EXPECT_EQ(d.Locations(1, 2), containers); // parked meanwhile
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(d.Locations(1, 2), kept);
    EXPECT_EQ(d.Loads(1, 2), loads);
    EXPECT_EQ(d.CriticalResults(1, 2), crit);
    EXPECT_EQ(m.calc.GetXPNstartLoc_(2), containers);
    // released twice: freed once (the sanitizers watch)
    d.Release();
    d.Release();
    EXPECT_FALSE(d.HasResults(1, 2));
}

TEST(StressDiagrams, CalculatingAgainFreesWhatWasKept)
{
    ensureGuiApp();
    DiagramsMember m;
    TStressDiagrams d(m.objects(), m.calc);
    d.CalculateAll();
    // Drawing in between lends the lists to the container and takes them back, so the second
    // calculation starts from results that have been in use.
    draw(d, 1, 700);
    d.CalculateAll();
    EXPECT_TRUE(d.HasResults(1, 3));
    EXPECT_EQ(draw(d, 1, 700).layout.Columns.size(), 3);
}
