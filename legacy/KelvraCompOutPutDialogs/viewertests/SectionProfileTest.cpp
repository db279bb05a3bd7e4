// Section outlines, totals, piece placements and bounding volumes of the
// member profiles, and the local axes of a placed member.
#include "legacy/KelvraCompOutPutDialogs/ComplexMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/CoordinateSystem.h"
#include "legacy/KelvraCompOutPutDialogs/SteelMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"
#include "model/objects/ViewOptionsClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

using namespace KelvraCompOutPutDialogs;

namespace {

using ZY = std::pair<double, double>;

// Compares both end faces with one table of points in millimetres, given as Z then Y. The profile
// holds metres: {-45, 190} at a length of 2400 is expected at (0, 0.19, -0.045) in front and (2.4,
// 0.19, -0.045) behind. One table serves both faces, so this suits only sections that keep their
// shape along the length.
void expectOutline(SimpleMemberProfileClass& p, const std::vector<ZY>& zy, const char* what)
{
    p.RecalculateDrawingPoints();
    EXPECT_TRUE(p.calculated()) << what;
    // The count is asserted so that the loop never asks for a point that is not there. A failed
    // assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(p.facePoints().count(), static_cast<int>(zy.size())) << what;
    ASSERT_EQ(p.backFacePoints().count(), static_cast<int>(zy.size())) << what;
    for (size_t i = 0; i < zy.size(); ++i) {
        // The point lists count from 1 and the table from 0.
        const TPoint3D f = p.facePoints().GetItem(static_cast<int>(i) + 1)->Point();
        const TPoint3D b = p.backFacePoints().GetItem(static_cast<int>(i) + 1)->Point();
        EXPECT_NEAR(f.X, 0, 1e-12) << what << " point " << i + 1;
        EXPECT_NEAR(f.Z, zy[i].first * 0.001, 1e-12) << what << " point " << i + 1;
        EXPECT_NEAR(f.Y, zy[i].second * 0.001, 1e-12) << what << " point " << i + 1;
        EXPECT_NEAR(b.X, p.length() * 0.001, 1e-12) << what << " point " << i + 1;
        EXPECT_NEAR(b.Z, f.Z, 1e-12) << what;
        EXPECT_NEAR(b.Y, f.Y, 1e-12) << what;
    }
}

// Sizes are in millimetres, with the depth before the width. Some sections read them in their own
// way: a flat plate takes its thickness as the depth, and a circular tube its diameter as the
// depth and its wall as the web thickness.
template <class T>
std::unique_ptr<T> steel(double D, double W, double Tf, double Tw, double L = 1000)
{
    auto p = std::make_unique<T>();
    p->SetDepth(D);
    p->SetWidth(W);
    p->SetFlangeThickness(Tf);
    p->SetWebThickness(Tw);
    p->SetMemberLength(L);
    return p;
}

// Compares the six sides in metres. Top, front and right are the positive sides of Y, Z and X.
void expectVolume(const TDoubleVolume& v, const TDoubleVolume& e, const char* what)
{
    EXPECT_NEAR(v.top, e.top, 1e-12) << what;
    EXPECT_NEAR(v.left, e.left, 1e-12) << what;
    EXPECT_NEAR(v.front, e.front, 1e-12) << what;
    EXPECT_NEAR(v.bottom, e.bottom, 1e-12) << what;
    EXPECT_NEAR(v.right, e.right, 1e-12) << what;
    EXPECT_NEAR(v.back, e.back, 1e-12) << what;
}

} // namespace

TEST(SectionOutlines, EverySteelSectionFollowsItsTable)
{
    const double W = 124, D = 248, Tf = 8, Tw = 5;
    {
        auto p = steel<UniversalBeamsClass>(D, W, Tf, Tw);
        // The outline starts at the corner Z = 0, Y = 0, runs towards negative Z and ends by
        // repeating its first point. The web is centred: (124 + 5) / 2 = 64.5 and (124 - 5) / 2 =
        // 59.5 leave 5 between its faces.
        expectOutline(*p,
                      {{0, 0}, {-W, 0}, {-W, Tf}, {-(W + Tw) / 2, Tf}, {-(W + Tw) / 2, D - Tf}, {-W, D - Tf}, {-W, D},
                       {0, D}, {0, D - Tf}, {-(W - Tw) / 2, D - Tf}, {-(W - Tw) / 2, Tf}, {0, Tf}, {0, 0}},
                      "UB");
        auto c = steel<UniversalColumnsClass>(D, W, Tf, Tw);
        expectOutline(*c,
                      {{0, 0}, {-W, 0}, {-W, Tf}, {-(W + Tw) / 2, Tf}, {-(W + Tw) / 2, D - Tf}, {-W, D - Tf}, {-W, D},
                       {0, D}, {0, D - Tf}, {-(W - Tw) / 2, D - Tf}, {-(W - Tw) / 2, Tf}, {0, Tf}, {0, 0}},
                      "UC");
    }
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and the braced list could not be deduced.
    for (auto* make : {+[] { return std::unique_ptr<SteelMemberProfileClass>(steel<EqualAnglesClass>(90, 90, 8, 8)); },
                       +[] { return std::unique_ptr<SteelMemberProfileClass>(steel<UnEqualAnglesClass>(90, 60, 8, 8)); }}) {
        auto p = make();
        // The sizes are read back from the profile because the two angles differ in width, 90 and
        // 60, while sharing one table.
        const double w = p->width(), d = p->depth();
        expectOutline(*p, {{0, 0}, {-w, 0}, {-w, 8}, {-8, 8}, {-8, d}, {0, d}, {0, 0}}, "angle");
    }
    expectOutline(*steel<ChannelsClass>(200, 75, 12, 6),
                  {{0, 0}, {-75, 0}, {-75, 12}, {-6, 12}, {-6, 188}, {-75, 188}, {-75, 200}, {0, 200}, {0, 0}}, "PFC");
    // Both rings lie in a single list: the outer one closes at the start corner, then the path
    // steps in to {-3, 4}, goes round the inner ring the opposite way and returns. The square
    // class gets 150 x 50 as well, which shows that it uses both sizes as given.
    for (auto* make :
         {+[] { return std::unique_ptr<SteelMemberProfileClass>(steel<RectangularHollowSectionsClass>(150, 50, 4, 3)); },
          +[] { return std::unique_ptr<SteelMemberProfileClass>(steel<SquareHollowSectionsClass>(150, 50, 4, 3)); }})
        expectOutline(*make(),
                      {{0, 0}, {-50, 0}, {-50, 150}, {0, 150}, {0, 0}, {-3, 4}, {-3, 146}, {-47, 146}, {-47, 4}, {-3, 4},
                       {0, 0}},
                      "RHS/SHS");
    // The flange lies at the bottom, and the web of 6 is centred over its width of 80, from -43 to
    // -37.
    expectOutline(*steel<InvertTClass>(100, 80, 10, 6),
                  {{0, 0}, {-80, 0}, {-80, 10}, {-43, 10}, {-43, 100}, {-37, 100}, {-37, 10}, {0, 10}, {0, 0}}, "T");
    expectOutline(*steel<MildSteelFlatPlatesClass>(10, 100, 0, 0), {{0, 0}, {-100, 0}, {-100, 10}, {0, 10}, {0, 0}},
                  "plate");
    // One path draws three rings: the void of the lower flange, the outside, then the void of the
    // upper flange reached from {0, 300}. With walls of 2.5 the lower void runs from 2.5 to 22.5
    // in a flange 25 deep.
    expectOutline(*steel<LSBSectionsClass>(300, 75, 25, 2.5),
                  {{0, 0},      {-2.5, 2.5},   {-2.5, 22.5}, {-72.5, 22.5}, {-72.5, 2.5},   {-2.5, 2.5},  {0, 0},
                   {-75, 0},    {-75, 25},     {-2.5, 25},   {-2.5, 275},   {-75, 275},     {-75, 300},   {0, 300},
                   {-2.5, 297.5}, {-72.5, 297.5}, {-72.5, 277.5}, {-2.5, 277.5}, {-2.5, 297.5}, {0, 300}, {0, 0}},
                  "LSB");
    {
        auto th = steel<THSectionsClass>(40, 100, 0, 1);
        // The shared builder does not set these three sizes, so they have to be given before the
        // outline is worked out.
        th->SetBotFlangeWidth(20);
        th->SetTopFlangeWidth(30);
        th->SetLipLen(10);
        const double w = 100, d = 40, tw = 1, B = 20, T = 30, L = 10;
        // The top flange is centred, from -50 - 15 = -65 to -35. The sheet's thickness is taken
        // off downwards, so the outline reaches 1 below Y = 0.
        expectOutline(*th,
                      {{-w, 0}, {-w, L}, {-w + tw, L}, {-w + tw, 0}, {-w + B, 0}, {-w / 2 - T / 2, d}, {-w / 2 + T / 2, d},
                       {-B, 0}, {-tw, 0}, {-tw, L}, {0, L}, {0, 0}, {0, -tw}, {-B - tw, -tw},
                       {-w / 2 + T / 2 - tw, d - tw}, {-w / 2 - T / 2 + tw, d - tw}, {-w + B + tw, -tw}, {-w, -tw},
                       {-w, 0}},
                      "TH");
    }
    {
        // a C purlin shows 16 mm lips whatever its lip length
        auto c = steel<PurlinClass>(200, 76, 2.4, 2.4);
        c->SetLipLen(21);
        const double w = 76, d = 200, t = 2.4;
        expectOutline(*c,
                      {{0, 0}, {-w, 0}, {-w, 16}, {-(w - t), 16}, {-(w - t), t}, {-t, t}, {-t, d - t}, {-(w - t), d - t},
                       {-(w - t), d - 16}, {-w, d - 16}, {-w, d}, {0, d}, {0, 0}},
                      "C");
        // the Z purlin's lower flange is narrower by the gap: gap = round(0.025 * 2W)
        auto z = steel<PurlinClass>(200, 76, 2.4, 2.4);
        z->SetIsZType(true);
        z->RecalculateDrawingPoints();
        const double gap = z->gap();
        EXPECT_EQ(gap, std::round(0.025 * 200)); // max(200, 2 * 76) = 200
        // With a gap of 5 these are 152 - 7.2 - 5 = 139.8 and 152 - 9.6 - 5 = 137.4, the outer and
        // inner faces of the lower lip, one thickness of 2.4 apart.
        const double E = 2 * w - 3 * t - gap, F = 2 * w - 4 * t - gap;
        expectOutline(*z,
                      {{0, d - 16}, {-t, d - 16}, {-t, d - t}, {-(w - t), d - t}, {-(w - t), 0}, {-E, 0}, {-E, 16},
                       {-F, 16}, {-F, t}, {-w, t}, {-w, d}, {0, d}, {0, d - 16}},
                      "Z");
    }
    {
        // Depth 100 gives an outer radius of 50, and the wall of 5 an inner one of 45. The outer
        // ring runs from 360 degrees down to 0 and the inner one back up, each with 37 points
        // because both ends are included.
        auto chs = steel<CirculiarHollowSectionsClass>(100, 100, 0, 5);
        std::vector<ZY> ring;
        for (int a = 360; a >= 0; a -= 10)
            ring.push_back({-50 + 50 * std::cos(a * std::numbers::pi / 180), 50 + 50 * std::sin(a * std::numbers::pi / 180)});
        for (int a = 0; a <= 360; a += 10)
            ring.push_back({-50 + 45 * std::cos(a * std::numbers::pi / 180), 50 + 45 * std::sin(a * std::numbers::pi / 180)});
        expectOutline(*chs, ring, "CHS");
    }
    {
        // With no drawing file the section has an empty outline, and recalculating it is still
        // allowed.
        DXFSectionsClass dxf;
        dxf.RecalculateDrawingPoints();
        EXPECT_EQ(dxf.facePoints().count(), 0);
        EXPECT_FALSE(dxf.hasDXF()); // no file named
    }
}

TEST(SectionOutlines, TimberSectionsFollowTheirTables)
{
    TimberGeneralClass sawn;
    sawn.SetDepth(190);
    sawn.SetWidth(45);
    sawn.SetMemberLength(2400);
    expectOutline(sawn, {{0, 0}, {-45, 0}, {-45, 190}, {0, 190}, {0, 0}}, "sawn");

    TimberManufacturedClass joist;
    joist.SetDepth(240);
    joist.SetFlangeWidth(45);
    joist.SetFlangeDepth(36);
    joist.SetWebThick(9.5);
    // The web of 9.5 is centred in the flange: (45 + 9.5) / 2 = 27.25 and (45 - 9.5) / 2 = 17.75.
    // No length is set; the helper compares the back face with whatever length the profile
    // reports.
    expectOutline(joist,
                  {{0, 0}, {-45, 0}, {-45, 36}, {-27.25, 36}, {-27.25, 204}, {-45, 204}, {-45, 240}, {0, 240},
                   {0, 204}, {-17.75, 204}, {-17.75, 36}, {0, 36}, {0, 0}},
                  "I-joist");

    // a round pole with D1 != D2 tapers from the front to the back face
    TimberRoundClass pole;
    pole.SetDiameter1(300);
    pole.SetDiameter2(200);
    pole.SetMemberLength(5000);
    pole.RecalculateDrawingPoints();
    ASSERT_EQ(pole.facePoints().count(), 37);
    ASSERT_EQ(pole.backFacePoints().count(), 37);
    for (int i = 1; i <= 37; ++i) {
        // Point 1 lies at 360 degrees and point 37 at 0, in steps of ten.
        const double a = (360 - (i - 1) * 10) * std::numbers::pi / 180;
        const TPoint3D f = pole.facePoints().GetItem(i)->Point();
        const TPoint3D b = pole.backFacePoints().GetItem(i)->Point();
        EXPECT_NEAR(f.Z, (-150 + 150 * std::cos(a)) * 0.001, 1e-12);
        EXPECT_NEAR(f.Y, (150 + 150 * std::sin(a)) * 0.001, 1e-12);
        // The back circle has its own radius of 100 but keeps the centre of the front one, so the
        // pole tapers evenly about a straight axis.
        EXPECT_NEAR(b.Z, (-150 + 100 * std::cos(a)) * 0.001, 1e-12);
        EXPECT_NEAR(b.Y, (150 + 100 * std::sin(a)) * 0.001, 1e-12);
        EXPECT_NEAR(b.X, 5.0, 1e-12);
    }
    // The volume takes the radius of the larger end, 150, for the whole length.
    expectVolume(pole.GetBoundingVolume(), {.top = 0.15, .left = 0, .front = 0.15, .bottom = -0.15, .right = 5, .back = -0.15},
                 "pole");
    TimberRoundClass thin;
    EXPECT_GT(thin.GetBoundingVolume().top, 0.0); // a zero diameter still bounds something
}

TEST(SectionTotals, PiecesStackAndSitSideBySide)
{
    // a sawn section wider than deep with 3 pieces stacks them upwards
    TimberGeneralClass flat;
    flat.SetDepth(45);
    flat.SetWidth(190);
    flat.SetNumberOf(3);
    flat.RecalculateDrawingPoints();
    // The gap comes from the bare pieces, since a total that held the gap already would make it
    // depend on itself. Here it is 0.025 * max(135, 190) = 4.75, rounded to 5, and the total depth
    // becomes 135 + 10 = 145.
    const int gap = static_cast<int>(std::lround(0.025 * std::max(3 * 45.0, 190.0))); // before any gap: 5
    EXPECT_EQ(flat.gap(), gap);
    EXPECT_DOUBLE_EQ(flat.totalDepth(), 3 * 45 + 2 * gap);
    EXPECT_DOUBLE_EQ(flat.totalWidth(), 190);
    for (int k = 1; k <= 3; ++k) {
        const PiecePlacement p = flat.piecePlacement(k);
        // An axis of -1 marks a piece that is shifted but not turned.
        EXPECT_EQ(p.rotationAxis, -1);
        EXPECT_NEAR(p.translation.Y, (k - 1) * (45 + gap) * 0.001, 1e-12);
        EXPECT_EQ(p.translation.Z, 0);
    }
    // deeper than wide: side by side
    TimberGeneralClass deep;
    deep.SetDepth(240);
    deep.SetWidth(45);
    deep.SetNumberOf(2);
    deep.RecalculateDrawingPoints();
    EXPECT_EQ(deep.gap(), 6); // round(0.025 * 240)
    EXPECT_DOUBLE_EQ(deep.totalWidth(), 2 * 45 + 6);
    EXPECT_DOUBLE_EQ(deep.totalDepth(), 240);
    // Pieces side by side move towards negative Z, the way the outlines run: one width and one
    // gap, 51 mm.
    EXPECT_NEAR(deep.piecePlacement(2).translation.Z, -(45 + 6) * 0.001, 1e-12);

    // two steel angles are drawn back to back: the first mirrored about Y
    // and shifted by its length and width
    auto angles = steel<EqualAnglesClass>(90, 90, 8, 8, 2000);
    angles->SetNumberOf(2);
    angles->RecalculateDrawingPoints();
    const int g = angles->gap();
    EXPECT_EQ(g, 4); // 0.025 * max(90, 2 * 90) = 4.5, the half to the even neighbour
    EXPECT_DOUBLE_EQ(angles->totalWidth(), 2 * 90 + g);
    EXPECT_DOUBLE_EQ(angles->totalDepth(), 90);
    const PiecePlacement first = angles->piecePlacement(1);
    EXPECT_EQ(first.rotationAxis, 1);
    EXPECT_EQ(first.rotationDegrees, 180);
    // Half a turn about Y makes X and Z negative. Shifting by the length, 2 m, and back by the
    // width, 90 mm, returns the mirrored piece to the space it would have filled unturned.
    EXPECT_NEAR(first.translation.X, 2.0, 1e-12);
    EXPECT_NEAR(first.translation.Z, -0.090, 1e-12);
    EXPECT_NEAR(angles->piecePlacement(2).translation.Z, -(g + 90) * 0.001, 1e-12);

    auto three = steel<UniversalBeamsClass>(248, 124, 8, 5);
    three->SetNumberOf(3);
    three->RecalculateDrawingPoints();
    // Beams are not paired back to back as the angles are, so the first piece keeps its place and
    // the third stands two widths and two gaps along.
    EXPECT_EQ(three->piecePlacement(1).rotationAxis, -1);
    EXPECT_NEAR(three->piecePlacement(3).translation.Z, -2 * (three->gap() + 124) * 0.001, 1e-12);

    auto chs = steel<CirculiarHollowSectionsClass>(100, 0, 0, 5);
    chs->SetNumberOf(2);
    chs->RecalculateDrawingPoints();
    // The width passed in is 0, so the total must come from the diameter, which is held as the
    // depth: 2 * 100 and the gap.
    EXPECT_DOUBLE_EQ(chs->totalWidth(), 200 + chs->gap());
    EXPECT_NEAR(chs->piecePlacement(2).translation.Z, -(chs->gap() + 100) * 0.001, 1e-12);

    // nested Z purlins: the second turned over about X into the first
    auto z = steel<PurlinClass>(200, 76, 2.4, 2.4);
    z->SetIsZType(true);
    z->SetNumberOf(2);
    // Nested purlins get no gap between them: the total is just 2 * 76.
    EXPECT_DOUBLE_EQ(z->totalWidth(), 152);
    const PiecePlacement nested = z->piecePlacement(2);
    EXPECT_EQ(nested.rotationAxis, 0);
    // The second piece is lifted by the depth less one thickness, 200 - 2.4 = 197.6 mm, and moved
    // across by both widths less two thicknesses, 152 - 4.8 = 147.2 mm.
    EXPECT_NEAR(nested.translation.Y, 0.1976, 1e-12);
    EXPECT_NEAR(nested.translation.Z, -(152 - 4.8) * 0.001, 1e-12);
    EXPECT_EQ(z->piecePlacement(1).rotationAxis, -1);

    TimberManufacturedClass joists;
    joists.SetDepth(300);
    joists.SetFlangeWidth(58);
    joists.SetNumberOf(2);
    joists.RecalculateDrawingPoints();
    // For an I-joist the flange width serves as the width of a piece.
    EXPECT_DOUBLE_EQ(joists.totalWidth(), 2 * 58 + joists.gap());
    EXPECT_NEAR(joists.piecePlacement(2).translation.Z, -(58 + joists.gap()) * 0.001, 1e-12);
}

TEST(SectionVolumes, CentredOnTheAxisAndWidenedByAdditionsAndRotation)
{
    auto ub = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    // Depth and width are centred, half to each side, while the length runs from 0 to 3 m.
    expectVolume(ub->GetBoundingVolume(),
                 {.top = 0.124, .left = 0, .front = 0.062, .bottom = -0.124, .right = 3, .back = -0.062}, "UB");

    // a plate of 200 x 10 welded 50 above and 30 across
    auto plate = steel<MildSteelFlatPlatesClass>(10, 200, 0, 0, 3000);
    plate->setYOffset(248);
    plate->setXOffset(30);
    // The beam works on this very plate and not on a copy, which is why the new length set further
    // down can be read from the plate.
    ub->AddAdditionalProfiles(plate.get());
    // A = max(124, 30 + 200) = 230, B = max(248, 248 + 10) = 258
    expectVolume(ub->GetBoundingVolume(),
                 {.top = 0.129, .left = 0, .front = 0.115, .bottom = -0.129, .right = 3, .back = -0.115}, "built up");
    // translate depth: 248 + (248 + 10 - 248) = 258; width: 124 + (30 + 200 - 124) = 230
    EXPECT_DOUBLE_EQ(ub->translateDepth(), 258);
    EXPECT_DOUBLE_EQ(ub->translateWidth(), 230);
    // a member length passes on to the additions
    ub->SetMemberLength(4000);
    EXPECT_DOUBLE_EQ(plate->length(), 4000);

    // a profile hung below: negative offsets
    auto low = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    auto under = steel<MildSteelFlatPlatesClass>(10, 100, 0, 0, 3000);
    // The offset equals the plate's own depth, so its upper edge meets the underside of the beam.
    under->setYOffset(-10);
    under->setXOffset(-20);
    low->AddAdditionalProfiles(under.get());
    // Negative offsets are added as they are: 248 - 10 = 238 and 124 - 20 = 104.
    EXPECT_DOUBLE_EQ(low->translateDepth(), 238);
    EXPECT_DOUBLE_EQ(low->translateWidth(), 104);
    const TDoubleVolume lv = low->GetBoundingVolume();
    // The volume grows by the same offsets that reduce the translate sizes: the half width is (124
    // + 20) / 2 = 72 mm and the half depth (248 + 10) / 2 = 129 mm.
    EXPECT_NEAR(lv.front, (124 + 20) / 2000.0, 1e-12);
    EXPECT_NEAR(lv.top, (248 + 10) / 2000.0, 1e-12);

    // rotated 30 degrees: front = cos r * f + |t| sin r, top = cos r * t + |b| sin r
    auto turned = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    turned->setMemberRotation(30);
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const TDoubleVolume tv = turned->GetBoundingVolume();
    // In millimetres the front is 53.7 + 62 = 115.7 and the top 107.4 + 31 = 138.4, so the turned
    // section needs more room both ways.
    EXPECT_NEAR(tv.front, c * 0.062 + 0.124 * s, 1e-12);
    EXPECT_NEAR(tv.top, c * 0.124 + 0.062 * s, 1e-12);
    EXPECT_NEAR(tv.back, -tv.front, 1e-15);
    EXPECT_NEAR(tv.bottom, -tv.top, 1e-15);
    // the rectangle of half sides 0.062 x 0.124 turned by 30 degrees reaches
    // exactly these half extents
    const double cornerZ = std::max(std::abs(c * 0.062 - s * 0.124), std::abs(c * 0.062 + s * 0.124));
    EXPECT_NEAR(tv.front, cornerZ, 1e-12);
}

TEST(SectionProfiles, DefaultLengthAndPastedProperties)
{
    auto ub = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    // The flag is set by hand so that the check below can tell whether storing the default length
    // clears it.
    ub->setCalculated(true);
    ub->SetDefaultLength();
    // The default is twice the depth, 2 * 248.
    EXPECT_DOUBLE_EQ(ub->length(), 496);
    EXPECT_TRUE(ub->calculated()); // stored directly, not marked modified

    TimberRoundClass pole;
    pole.SetDiameter1(250);
    pole.SetDiameter2(300);
    pole.SetDefaultLength();
    // A pole uses twice its larger diameter, here the second one: 2 * 300.
    EXPECT_DOUBLE_EQ(pole.length(), 600);

    // The classes are registered before the paste, which has to make a new object of the
    // addition's own class for the target.
    registerViewerClasses();
    auto source = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    auto plate = steel<MildSteelFlatPlatesClass>(10, 200, 0, 0, 3000);
    plate->setYOffset(248);
    source->AddAdditionalProfiles(plate.get());
    UniversalBeamsClass target;
    source->PastePropertiesTo(target);
    EXPECT_DOUBLE_EQ(target.depth(), 248);
    EXPECT_DOUBLE_EQ(target.flangeThickness(), 8);
    EXPECT_DOUBLE_EQ(target.webThickness(), 5);
    // Asserted because the next line takes the first addition, counted from 1, and uses it without
    // a further check.
    ASSERT_EQ(target.additionalProfiles().count(), 1);
    const SimpleMemberProfileClass* copy = target.additionalProfiles().Items(1);
    // The target gets an addition of its own with the same values, so the two sections do not
    // share one plate.
    EXPECT_NE(copy, plate.get());
    EXPECT_EQ(copy->className(), QStringLiteral("MildSteelFlatPlatesClass"));
    EXPECT_DOUBLE_EQ(copy->yOffset(), 248);
    EXPECT_DOUBLE_EQ(copy->length(), 3000);
    EXPECT_DOUBLE_EQ(copy->width(), 200);
}

TEST(SectionProfiles, ChangesClearCalculatedOnlyWhenAValueChanges)
{
    auto ub = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    ub->RecalculateDrawingPoints();
    ASSERT_TRUE(ub->calculated());
    // Setting a value that is already held must leave the outline valid; only the web's step from
    // 5 to 5.5 makes it stale.
    ub->SetDepth(248);
    ub->SetFlangeThickness(8);
    EXPECT_TRUE(ub->calculated());
    ub->SetWebThickness(5.5);
    EXPECT_FALSE(ub->calculated());
}

TEST(ComplexMember, RecalculateSizesTheAxesFromTheBoundingVolume)
{
    auto ub = steel<UniversalBeamsClass>(248, 124, 8, 5, 3000);
    ComplexMemberProfileClass member;
    EXPECT_FALSE(member.Recalculated());
    member.setSimpleMemberProfile(ub.get());
    // The diameter is set before recalculating because it is added to the length of each axis.
    member.coordinateSystem().SetDiameter(40);
    member.Recalculate();
    EXPECT_EQ(member.coordinateSystem().lengthX(), 3000 + 40);
    // The lengths are in whole millimetres, taken from the volume in metres: the top of 0.124
    // gives 124 and the front of 0.062 gives 62, each with the diameter of 40 added.
    EXPECT_EQ(member.coordinateSystem().lengthY(), 124 + 40);
    EXPECT_EQ(member.coordinateSystem().lengthZ(), 62 + 40);
    // the axes' heads follow the diameter: 2 d base and height
    EXPECT_EQ(member.coordinateSystem().xAxis()->arrow()->diameter(), 80);
    EXPECT_EQ(member.coordinateSystem().yAxis()->arrow()->length(), 80);
    expectVolume(member.GetBoundingVolume(), ub->GetBoundingVolume(), "member");
    // The member follows the state of its profile. Its own Recalculate sizes the axes but does not
    // work out the section's points, so this stays false until the profile is recalculated.
    EXPECT_FALSE(member.Recalculated());
    ub->RecalculateDrawingPoints();
    EXPECT_TRUE(member.Recalculated());
}

TEST(ArrowObjects, OutlinesHeadsAndVolumes)
{
    ArrowClass cone;
    cone.SetDiameter(20);
    cone.RecalculateDrawingPoints();
    ASSERT_EQ(cone.facePoints().count(), 37);
    EXPECT_NEAR(cone.facePoints().GetItem(1)->Point().Z, 0.010, 1e-15); // 360 degrees
    // Steps of ten degrees down from 360 put point 10 at 270. The ring is centred on the axis,
    // unlike the section outlines, which start at a corner.
    EXPECT_NEAR(cone.facePoints().GetItem(10)->Point().Y, -0.010, 1e-15); // at 270 degrees
    ArrowClass flat;
    // A head with no diameter still lists its 37 points, all at the origin.
    flat.RecalculateDrawingPoints();
    for (int i = 1; i <= 37; ++i)
        EXPECT_EQ(flat.facePoints().GetItem(i)->Point(), (TPoint3D{0, 0, 0}));

    ArrowLineClass shaft;
    shaft.SetDiameter(10);
    // The head follows the shaft: twice its diameter in both base and length, which makes the
    // total 300 + 20 = 320.
    EXPECT_EQ(shaft.arrow()->diameter(), 20);
    EXPECT_EQ(shaft.arrow()->length(), 20);
    shaft.SetLength(300);
    EXPECT_EQ(shaft.totalLength(), 320);
    shaft.SetColor(0x00FF00);
    EXPECT_EQ(shaft.arrow()->color(), 0x00FF00u);

    ArrowLineSquareClass bar;
    bar.SetLength(150);
    bar.SetWidth(60);
    bar.SetDepth(40);
    // The depth of this head is its extent along the bar, so it adds to the length: 150 + 70 =
    // 220.
    bar.head()->SetDepth(70);
    EXPECT_EQ(bar.totalLength(), 220);
    bar.SetWithArrow(false);
    EXPECT_EQ(bar.totalLength(), 150); // without its head: the shaft alone
    bar.SetWithArrow(true);
    // The length to the right includes the head, while the other sides are half of the shaft's own
    // 60 x 40.
    expectVolume(bar.GetBoundingVolume(),
                 {.top = 0.020, .left = 0, .front = 0.030, .bottom = -0.020, .right = 0.220, .back = -0.030}, "bar");
    bar.RecalculateDrawingPoints();
    // The 37 points of a ring come first and the shaft's closed rectangle of 5 after them, so
    // point 40 is the rectangle's third corner.
    ASSERT_EQ(bar.facePoints().count(), 37 + 5);
    EXPECT_EQ(bar.facePoints().GetItem(40)->Point(), (TPoint3D{0, 0.040, -0.060}));
    ViewOptionsClass options;
    bar.SetColor(0x00A000);
    EXPECT_EQ(bar.Get3DColor(options), 0x00A000u);
    // A bar that is not primary ignores the colour it was given.
    bar.SetIsPrimary(false);
    EXPECT_EQ(bar.Get3DColor(options), 0x0000FFu);

    ArrowSquareClass wedge;
    wedge.SetDepth(30);
    wedge.RecalculateDrawingPoints();
    ASSERT_EQ(wedge.facePoints().count(), 41);
    EXPECT_EQ(wedge.facePoints().GetItem(40)->Point(), (TPoint3D{0, 0.030, -0.015}));

    CoordinateSystemClass axes;
    EXPECT_EQ(axes.xAxis()->color(), 0x0000FFu);
    EXPECT_EQ(axes.yAxis()->color(), 0xFF0000u);
    EXPECT_EQ(axes.zAxis()->color(), 0x808000u);
    // The Y and Z axes have no outline of their own direction: they are the same arrow turned by
    // 90 degrees, about Z for the one and about Y for the other.
    EXPECT_EQ(axes.yAxis()->angles(), (TPoint3D{0, 0, 90}));
    EXPECT_EQ(axes.zAxis()->angles(), (TPoint3D{0, 90, 0}));
    EXPECT_EQ(axes.zAxis()->arrow()->symbol(), QByteArray("z"));
    axes.SetDiameter(10);
    // The diameter passes down two steps, from the system to the axis and from there, doubled, to
    // its head.
    EXPECT_EQ(axes.zAxis()->arrow()->diameter(), 20);
}
