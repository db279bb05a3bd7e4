/*
 * Draws steel, timber and neutral-axis shapes as DXF blocks and checks their lines, arcs, circles
 * and texts against coordinates worked out from the section sizes. One helper fills a section
 * record from a plain list of dimensions. Another sorts a finished block's entities by kind, so
 * that a test can ask for a given line or for the arc radii in use. The last test goes further: it
 * saves several blocks to a file and has Python's ezdxf read them back, and it is skipped where
 * Python or that module is not installed.
 */
#include "design/outputs/DXFBeam16.h"
#include "drawing/dxf/TDXFObj.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace DXFBeam16;

namespace {

// The pointers are borrowed from the block, which keeps ownership of its entities, so the block
// must outlive this object.
struct Entities {
    std::vector<const TDXFLineObj*> lines;
    std::vector<const TDXFArcObj*> arcs;
    std::vector<const TDXFCircleObj*> circles;
    std::vector<const TDXFTextObj*> texts;

    // The first cast that succeeds decides the list, so an entity lands in one list at most. An
    // entity of some other kind is passed over silently, and the counts in the tests say nothing
    // about it.
    explicit Entities(const TDXFBlockObj& b)
    {
        for (const auto& e : b.entities()) {
            if (auto* l = dynamic_cast<const TDXFLineObj*>(e.get()))
                lines.push_back(l);
            else if (auto* a = dynamic_cast<const TDXFArcObj*>(e.get()))
                arcs.push_back(a);
            else if (auto* c = dynamic_cast<const TDXFCircleObj*>(e.get()))
                circles.push_back(c);
            else if (auto* t = dynamic_cast<const TDXFTextObj*>(e.get()))
                texts.push_back(t);
        }
    }
    // Finds a line with exactly these two ends, in either drawing direction, to within 1e-9 in x
    // and y. A longer line that merely covers the stretch does not match, so a test also proves
    // where a face stops. The z coordinate is not compared.
    bool hasLine(double x1, double y1, double x2, double y2) const
    {
        auto near = [](const XYZRec& p, double x, double y) {
            return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9;
        };
        return std::any_of(lines.begin(), lines.end(), [&](const TDXFLineObj* l) {
            return (near(l->LineA, x1, y1) && near(l->LineB, x2, y2)) || (near(l->LineA, x2, y2) && near(l->LineB, x1, y1));
        });
    }
    // Gives the distinct radii in ascending order. The sort has to come first, because std::unique
    // drops only equal neighbours. Radii are compared exactly, without the tolerance used for
    // lines: four arcs of 7.5 and four of 4.5 come out as {4.5, 7.5}.
    std::vector<double> arcRadii() const
    {
        std::vector<double> r;
        for (const auto* a : arcs)
            r.push_back(a->Radius);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
};

// Fills Dim1 onwards in list order; dimensions left out keep the record's defaults. What each
// position means depends on the section type. The list may hold seven values at most, as the loop
// indexes the field table without a bound.
SectBlockRec rec(SteelType type, std::initializer_list<double> dims)
{
    SectBlockRec r;
    r.Type = type;
    double* fields[] = {&r.Dim1, &r.Dim2, &r.Dim3, &r.Dim4, &r.Dim5, &r.Dim6, &r.Dim7};
    int i = 0;
    for (double d : dims)
        *fields[i++] = d;
    return r;
}

} // namespace

TEST(createSteelBeamBlock, HollowSectionCornerRadiiFollowTheWall)
{
    // The two walls fall under different corner rules. A wall of 3.0 gives an outer radius of 2.5
    // walls, 7.5, and a wall of 2.5 gives 2 walls, 5.0. In both the inner radius is the outer one
    // less the wall: 7.5 - 3.0 = 4.5 and 5.0 - 2.5 = 2.5.
    const struct {
        double t;
        double outer;
        double inner;
    } cases[] = {{3.0, 7.5, 4.5}, {2.5, 5.0, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const auto block = createSteelBeamBlock(rec(RHS, {c.t, 100, 50}), 1, QStringLiteral("RHS"), false);
        ASSERT_NE(block, nullptr);
        const Entities e(*block);
        // Four faces and four corners for the outer outline, and the same again for the inner one.
        EXPECT_EQ(e.lines.size(), 8u);
        EXPECT_EQ(e.arcs.size(), 8u);
        EXPECT_EQ(e.arcRadii(), (std::vector<double>{c.inner, c.outer}));
        // the outer faces run between the corner arcs
        EXPECT_TRUE(e.hasLine(0, c.outer, 0, 50 - c.outer));
        EXPECT_TRUE(e.hasLine(c.outer, 50, 100 - c.outer, 50));
        for (const auto* a : e.arcs)
            EXPECT_EQ(a->pixThickness, 1);
    }
}

TEST(createSteelBeamBlock, UniversalBeamWithSquareTipsAndAnIT)
{
    // 310UB40.4: D 304, B 165, tf 10.2, tw 6.1, r1 11.4; r2 0 ignores the angle
    const auto ub = createSteelBeamBlock(rec(UB, {304, 165, 10.2, 6.1, 11.4, 0, 98}), 1, QStringLiteral("UB"), false);
    ASSERT_NE(ub, nullptr);
    const Entities e(*ub);
    // Four root arcs and nothing else: with r2 at 0 the flange tips are square and add no toe
    // arcs.
    EXPECT_EQ(e.arcs.size(), 4u);
    EXPECT_EQ(e.arcRadii(), (std::vector<double>{11.4}));
    // The flange outstand on each side of the web, (165 - 6.1) / 2 = 79.45, which is also the x of
    // the web's left face.
    const double Bo = (165 - 6.1) / 2;
    EXPECT_TRUE(e.hasLine(Bo, 0, 0, 0) || e.hasLine(Bo, 0, 0, 0));
    EXPECT_TRUE(e.hasLine(0, 0, 0, 10.2));                 // the square tip of the bottom-left flange
    EXPECT_TRUE(e.hasLine(165, 304, 165, 304 - 10.2));     // and of the top-right one
    // the web faces from root to root
    EXPECT_TRUE(e.hasLine(Bo, 304 - 10.2 - 11.4, Bo, 10.2 + 11.4));
    // The outer face of the top flange is drawn in pieces; this is the one across the web, from
    // 79.45 to 85.55.
    EXPECT_TRUE(e.hasLine(165 / 2.0 - 6.1 / 2, 304, 165 / 2.0 + 6.1 / 2, 304));

    // a T with toe radius 3 and parallel faces: two toe arcs of 90 degrees
    const auto it = createSteelBeamBlock(rec(IT, {150, 165, 10.2, 6.1, 11.4, 3, 90}), 1, QStringLiteral("IT"), false);
    ASSERT_NE(it, nullptr);
    const Entities t(*it);
    int toes = 0;
    for (const auto* a : t.arcs)
        if (a->Radius == 3) {
            ++toes;
            EXPECT_NEAR(std::abs(a->EAngle - a->SAngle), 90, 1e-9);
        }
    EXPECT_EQ(toes, 2);
}

// A tapered flange beam (r2 not 0): the bottom-right half flange's faces,
// tip and toe arc where the taper of alpha - 90 degrees puts them, the
// thickness tf taken at mid-outstand.
TEST(createSteelBeamBlock, TaperedFlangesFollowTheirSlope)
{
    // Worked through: k = tan 8 degrees = 0.1405, the outstand Bo = 58.5 and the web's right face
    // ox = 66.5. The thickness of 12.5 holds at Bo / 2 = 29.25 from the web. The root arc ends a1
    // = 18.92 inside that point, where the flange is about 15.16 thick, and the toe arc begins a2
    // = 24.95 outside it, at about 8.99.
    const double D = 250, B = 125, tf = 12.5, tw = 8, r1 = 12, r2 = 5, alpha = 98;
    const auto tfb = createSteelBeamBlock(rec(TFB, {D, B, tf, tw, r1, r2, alpha}), 1, QStringLiteral("TFB"), false);
    ASSERT_NE(tfb, nullptr);
    const Entities e(*tfb);
    const double pi = std::acos(-1.0);
    const double k = std::tan((alpha - 90) * pi / 180);
    const double c = std::cos(alpha * pi / 180), s = std::sin(alpha * pi / 180);
    const double Bo = (B - tw) / 2, ox = B / 2 + tw / 2;
    const double a1 = Bo / 2 - r1 * (1 + c), a2 = Bo / 2 - r2 * (1 + c);
    EXPECT_TRUE(e.hasLine(ox, 0, ox + Bo, 0));
    EXPECT_TRUE(e.hasLine(ox + r1 * (1 + c), tf + k * a1, ox + Bo - r2 * (1 + c), tf - k * a2));
    EXPECT_TRUE(e.hasLine(ox + Bo, tf - k * a2 - r2 * s, ox + Bo, 0));
    // the inner face falls towards the tip
    EXPECT_GT(tf + k * a1, tf - k * a2);
    // Each of the four half flanges has one toe arc. It turns from the sloping face to the
    // vertical tip, so it sweeps 180 - 98 = 82 degrees rather than the 90 of a parallel flange.
    int toes = 0;
    for (const auto* a : e.arcs)
        if (a->Radius == r2) {
            ++toes;
            EXPECT_NEAR(std::abs(a->EAngle - a->SAngle), 180 - alpha, 1e-9);
        }
    EXPECT_EQ(toes, 4);
    // The toe arc's centre lies r2 in from the tip, level with the upper end of the straight tip
    // checked above, at y = 8.99 - 4.95 = 4.04. That is what makes the arc run smoothly into the
    // vertical face.
    const bool toeHere = std::any_of(e.arcs.begin(), e.arcs.end(), [&](const TDXFArcObj* a) {
        return a->Radius == r2 && std::abs(a->Pos.x - (ox + Bo - r2)) < 1e-9 && std::abs(a->Pos.y - (tf - k * a2 - r2 * s)) < 1e-9;
    });
    EXPECT_TRUE(toeHere);
    EXPECT_EQ(e.arcRadii(), (std::vector<double>{r2, r1}));
}

TEST(createSteelBeamBlock, PurlinsAnglesTopHatsAndLsb)
{
    // Z purlin: the top flange and its lip lie left of the web
    const auto z = createSteelBeamBlock(rec(PR, {2.0, 200, 75, 79, 0, 20, 1}), 1, QStringLiteral("Z"), false);
    const auto c = createSteelBeamBlock(rec(PR, {2.0, 200, 75, 79, 0, 20, 0}), 1, QStringLiteral("C"), false);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(c, nullptr);
    const Entities ze(*z), ce(*c);
    // The outer bend radius is twice the wall of 2.0. The Z's top flange is the 75 one, measured
    // leftwards from the web's right face at x = 2, so its tip lies at -73 and the flat part runs
    // from -69 to -2. The C's top flange is the 79 one, measured rightwards from 0.
    const double Ro = 4.0;
    EXPECT_TRUE(ze.hasLine(2 - 75 + Ro, 200, 2 - Ro, 200));
    EXPECT_TRUE(ze.hasLine(2 - 75, 200 - Ro, 2 - 75, 200 - Ro - 20));
    EXPECT_TRUE(ce.hasLine(Ro, 200, 79 - Ro, 200));
    EXPECT_TRUE(ce.hasLine(79, 200 - Ro, 79, 200 - Ro - 20));

    // an unequal angle with toe radii
    const auto ua = createSteelBeamBlock(rec(UA, {100, 75, 8, 8, 3}), 1, QStringLiteral("UA"), false);
    ASSERT_NE(ua, nullptr);
    const Entities a(*ua);
    EXPECT_TRUE(a.hasLine(0, 0, 0, 75));
    // The toe radius of 3 rounds one corner of the 8 thick leg, so the flat end is only 5 long.
    EXPECT_TRUE(a.hasLine(8 - 3, 75, 0, 75));
    EXPECT_TRUE(a.hasLine(0, 0, 8, 0));

    const auto th = createSteelBeamBlock(rec(TH, {0, 40, 120, 40, 20, 10}), 1, QStringLiteral("TH"), false);
    ASSERT_NE(th, nullptr);
    const Entities h(*th);
    EXPECT_EQ(h.lines.size(), 7u);
    EXPECT_TRUE(h.hasLine(40, 40, 80, 40)); // the crown

    const auto lsb = createSteelBeamBlock(rec(LSB, {45, 2.5, 75, 300}), 1, QStringLiteral("LSB"), false);
    ASSERT_NE(lsb, nullptr);
    EXPECT_EQ(Entities(*lsb).lines.size(), 16u);

    // A section type without a drawing gives a null pointer, not an empty block, so a caller has
    // to test the result before using it.
    EXPECT_EQ(createSteelBeamBlock(rec(SP, {1, 2, 3}), 1, QStringLiteral("SP"), false), nullptr);
}

TEST(createWoodBeamBlock, RoundSolidAndCompositeSections)
{
    const auto pole = createWoodBeamBlock(false, false, true, 180, 200, 0, 0, 0, 0, 0, 0, QStringLiteral("Pole"));
    ASSERT_NE(pole, nullptr);
    std::vector<double> diameters;
    for (const auto* c : Entities(*pole).circles)
        diameters.push_back(2 * c->Radius);
    // The rings step down by a fifth of the diameter, 200 / 5 = 40, and are added from the outside
    // inwards.
    EXPECT_EQ(diameters, (std::vector<double>{200, 160, 120, 80, 40}));

    // 240 x 45: chamfers of 1 % of the larger side, both diagonals
    const auto solid = createWoodBeamBlock(false, false, false, 45, 240, 0, 0, 0, 0, 0, 0, QStringLiteral("Solid"));
    ASSERT_NE(solid, nullptr);
    const Entities s(*solid);
    // Four faces, four chamfers and two diagonals. The chamfers measure 1 % of 240 = 2.4, and the
    // diagonals end at their midpoints, 1.2 in from each side.
    EXPECT_EQ(s.lines.size(), 10u);
    EXPECT_TRUE(s.hasLine(0, 240 - 2.4, 2.4, 240));
    EXPECT_TRUE(s.hasLine(1.2, 1.2, 45 - 1.2, 240 - 1.2));
    EXPECT_TRUE(s.hasLine(1.2, 240 - 1.2, 45 - 1.2, 1.2));

    // bolted laminations: the first and last lines split for the bolts
    const auto bolted = createWoodBeamBlock(false, true, false, 90, 300, 0, 0, 0, 0, 30, 12, QStringLiteral("Bolted"));
    ASSERT_NE(bolted, nullptr);
    const Entities b(*bolted);
    EXPECT_EQ(b.circles.size(), 2u);
    // The 12 bolt sits at mid-width, x = 45, so the line stops at 39 and starts again at 51. The
    // line at 150 carries no bolt and runs through unbroken.
    EXPECT_TRUE(b.hasLine(0, 30, 45 - 6, 30));
    EXPECT_TRUE(b.hasLine(45 + 6, 30, 90, 30));
    EXPECT_TRUE(b.hasLine(0, 150, 90, 150));

    EXPECT_EQ(createWoodBeamBlock(false, false, false, 0, 240, 0, 0, 0, 0, 0, 0, QStringLiteral("None")), nullptr);
}

TEST(CreateNeutralAxis, LineWithItsLetters)
{
    const auto block = CreateNeutralAxis(300, 120);
    EXPECT_EQ(block->getBlockName(), QStringLiteral("NeutralAxis"));
    const Entities e(*block);
    EXPECT_TRUE(e.hasLine(0, 120, 300, 120));
    ASSERT_EQ(e.texts.size(), 2u);
    EXPECT_EQ(e.texts[0]->getTextString(), QStringLiteral("N"));
    EXPECT_EQ(e.texts[1]->getTextString(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(e.texts[1]->Pos.x, 295);
    EXPECT_DOUBLE_EQ(e.texts[0]->Height, 20);
}

// Written into a document and read back by another DXF reader: the blocks
// keep their entities, radii and names.
TEST(DXFBeam16, BlocksReadBackByEzdxf)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // The import is tried on its own first, so that an absent module skips the test while an error
    // in the real script below still fails it.
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    probe.waitForFinished(30000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";

    TestFolder folder;
    const QString file = folder.path() + QStringLiteral("/sections.dxf");
    {
        TDXF dxf;
        std::vector<std::unique_ptr<TDXFBlockObj>> blocks;
        blocks.push_back(createSteelBeamBlock(rec(RHS, {3.0, 100, 50}), 1, QStringLiteral("RHS"), false));
        blocks.push_back(createWoodBeamBlock(false, false, true, 180, 200, 0, 0, 0, 0, 0, 0, QStringLiteral("Pole")));
        blocks.push_back(CreateNeutralAxis(300, 120));
        for (auto& b : blocks) {
            // The name is read before insertBlock receives the owning pointer, so the insert below
            // does not depend on what is left in b.
            const QString name = b->getBlockName();
            ASSERT_TRUE(dxf.insertBlock(b, false));
            dxf.entityBlock->addEntity(TDXFInsertObj::CreateInsert(&dxf, valueToXY(0, 0), name, name, 0));
        }
        ASSERT_EQ(dxf.save(file), 0);
    }
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for name in ("RHS", "Pole", "NeutralAxis"):
    block = doc.blocks.get(name)
    print("block", name, block is not None)
    for e in block:
        if e.dxftype() in ("ARC", "CIRCLE"):
            print(name, e.dxftype(), round(e.dxf.radius, 6))
        elif e.dxftype() == "TEXT":
            print(name, "TEXT", e.dxf.text)
        else:
            print(name, e.dxftype())
)";
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), file});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("errors 0"))) << out.toStdString();
    // The count matches whole output lines, so these figures repeat the direct RHS test after a
    // round trip through the file: wall 3.0, radii 7.5 and 4.5, four arcs of each.
    EXPECT_EQ(lines.count(QStringLiteral("RHS LINE")), 8);
    EXPECT_EQ(lines.count(QStringLiteral("RHS ARC 7.5")), 4);
    EXPECT_EQ(lines.count(QStringLiteral("RHS ARC 4.5")), 4);
    for (const char* r : {"100.0", "80.0", "60.0", "40.0", "20.0"})
        EXPECT_EQ(lines.count(QStringLiteral("Pole CIRCLE ") + QString::fromLatin1(r)), 1) << r;
    EXPECT_TRUE(lines.contains(QStringLiteral("NeutralAxis TEXT N")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NeutralAxis TEXT A")));
}
