#include "core/load/LoadEngineContext.h"
#include "core/load/LoadVariables.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/outputs/KelvraDrawMemberandLoads.h"
#include "design/outputs/KelvraResults2.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "model/member/TDesignData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <cmath>

using namespace KelvraDrawMemberandLoads;

namespace {

QFont arial8()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

// The closed outlines DrawPolygon leaves as runs of joined lines.
QList<QVector<QPoint>> outlines(const QList<PrintoutRecordingCanvas::Line>& lines)
{
    QList<QVector<QPoint>> found;
    qsizetype i = 0;
    while (i < lines.size()) {
        qsizetype j = i + 1;
        while (j < lines.size() && lines[j].from == lines[j - 1].to && lines[j - 1].to != lines[i].from)
            ++j;
        if (j - i >= 3 && lines[j - 1].to == lines[i].from) {
            QVector<QPoint> points;
            for (qsizetype k = i; k < j; ++k)
                points << lines[k].from;
            found << points;
            i = j;
        } else {
            ++i;
        }
    }
    return found;
}

ContSpanRec spansOf(std::initializer_list<int> values)
{
    ContSpanRec s;
    int n = 0;
    for (int v : values) {
        s.Cont_span[++n] = v;
        s.TotLength += std::abs(v) == 1 ? 0 : std::abs(v);
    }
    s.NumSpans = static_cast<quint8>(n);
    return s;
}

struct MemberDrawing {
    PrintoutRecordingCanvas canvas;
    TDrawMemberState state;
    TRect area{0, 0, 900, 450};
    int top = 0;
    std::unique_ptr<TKelvraSystemData> settings;
    TestFolder folder;

    MemberDrawing(const ContSpanRec& spans, std::initializer_list<double> reactions, double slope = 0.0)
    {
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        canvas.setFont(arial8());
        TDrawMemberInput in;
        in.Slope = slope;
        in.SectionDepth = 300;
        in.Spans = spans;
        int n = 0;
        for (double r : reactions)
            in.Reactions[static_cast<std::size_t>(++n)] = r;
        in.Heading = QStringLiteral("Dead about the X-X Axis");
        in.SystemData = settings.get();
        DrawMember(state, canvas, nullptr, area, top, in);
    }

    int polygonsOf(int points) const
    {
        int n = 0;
        for (const auto& p : outlines(canvas.lines))
            n += p.size() == points;
        return n;
    }
};

} // namespace

TEST(DrawMember, TwoEqualSpansOnALevelMember)
{
    MemberDrawing d(spansOf({3000, 3000}), {2.25, 7.5, 2.25});
    // the span line leaves an eighth of the width either side
    EXPECT_EQ(d.state.XLeft, 112);
    EXPECT_EQ(d.state.XRight, 788);
    EXPECT_DOUBLE_EQ(d.state.PlotScale, 676.0 / 6000.0);
    // three arrows with their reactions
    EXPECT_EQ(d.polygonsOf(8), 3);
    EXPECT_EQ(d.canvas.textsWith(QStringLiteral("kN")).size(), 3);
    EXPECT_NE(d.canvas.firstText(QStringLiteral("7.50kN")), nullptr);
    // two span texts and the overall length, no slope text
    EXPECT_EQ(d.canvas.textsWith(QStringLiteral("3000")).size(), 2);
    const auto* overall = d.canvas.firstText(QStringLiteral("6000"));
    ASSERT_NE(overall, nullptr);
    EXPECT_TRUE(d.canvas.textsWith(QStringLiteral("Slope Length")).isEmpty());
    // the second dimension line 1.2 text heights under the first
    const int Yd = 450 / 10 + 450 / 30 + (450 - 2 * 450 / 8);
    const int Yd2 = static_cast<int>(d.state.TextH * 1.2 + Yd);
    int dimensionLines = 0;
    for (const auto& l : d.canvas.lines)
        dimensionLines += l.from.y() == l.to.y() && (l.from.y() == Yd || l.from.y() == Yd2) && l.from.x() == 109
            && l.to.x() == 791;
    EXPECT_EQ(dimensionLines, 2);
    // the area left for the loads
    EXPECT_EQ(d.area.Bottom, 450 - 2 * 450 / 8);
    EXPECT_EQ(d.area.Top, static_cast<int>(d.state.TextH * 1.5) + 2);
    EXPECT_NE(d.canvas.firstText(QStringLiteral("Dead about the X-X Axis")), nullptr);
}

TEST(DrawMember, SlopedMemberIsAParallelogramWithItsSlopeLength)
{
    MemberDrawing d(spansOf({3000, 3000}), {2.25, 7.5, 2.25}, 10.0);
    const auto shapes = outlines(d.canvas.lines);
    ASSERT_FALSE(shapes.isEmpty());
    const auto outline = shapes.first();
    ASSERT_EQ(outline.size(), 4);
    // no end overhang on a slope; the top and bottom lines are parallel
    EXPECT_EQ(outline[0].x(), 112);
    EXPECT_EQ(outline[0].y() - outline[3].y(), outline[1].y() - outline[2].y());
    EXPECT_NEAR(double(outline[0].y() - outline[3].y()) / (outline[3].x() - outline[0].x()),
                std::tan(10 * M_PI / 180), 0.01);
    const auto slope = d.canvas.textsWith(QStringLiteral("  (Slope Length = "));
    ASSERT_EQ(slope.size(), 1);
    EXPECT_TRUE(slope.first().text.endsWith(QStringLiteral("  (Slope Length = 6000mm)")));
}

TEST(DrawMember, FixedEndAfterACantilever)
{
    MemberDrawing d(spansOf({-1000, 1}), {0.0, 5.0});
    // no arrow: the second support is the fixed one, hatched
    EXPECT_EQ(d.polygonsOf(8), 0);
    EXPECT_EQ(d.polygonsOf(4), 2); // the member and the fixed support
    EXPECT_NE(d.canvas.firstText(QStringLiteral("5.00kN")), nullptr);
    // the cantilever's span text and the overall length; none for the 1
    EXPECT_EQ(d.canvas.textsWith(QStringLiteral("1000")).size(), 2);
    EXPECT_EQ(d.canvas.firstText(QStringLiteral("1")), nullptr);
}

// A total length, section depth or steel depth of 0 was divided by; the
// frame is drawn and nothing else.
TEST(DrawMember, NoLengthOrNoDepthDrawsTheFrameAlone)
{
    TSteelProp noDepth;
    TMemData steel;
    steel.Mat_ = QStringLiteral("S");
    steel.Axis = LA_Xaxis_;
    const struct {
        ContSpanRec spans;
        int depth;
        bool steel;
    } cases[] = {{spansOf({}), 300, false}, {spansOf({3000}), 0, false}, {spansOf({3000}), 300, true}};
    for (const auto& k : cases) {
        PrintoutRecordingCanvas c;
        TDrawMemberState st;
        TRect area{0, 0, 900, 450};
        int top = 0;
        TDrawMemberInput in;
        in.Spans = k.spans;
        in.SectionDepth = k.depth;
        if (k.steel) {
            in.MemData = &steel;
            in.SteelProp = &noDepth;
        }
        DrawMember(st, c, nullptr, area, top, in);
        EXPECT_TRUE(c.lines.isEmpty());
        EXPECT_EQ(c.rectangles.size(), 1); // the frame
        EXPECT_TRUE(outlines(c.lines).isEmpty());
        EXPECT_TRUE(c.texts.isEmpty());
        EXPECT_EQ(area.Bottom, 450);
    }
}

TEST(ViewLoads, PointLoadTextsAndSignChangingStretch)
{
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    TDrawMemberState st;
    st.XLeft = 100;
    st.PlotScale = 0.1;
    st.TextH = 30;
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TLoadDrawing d;
    d.SystemData = &settings;
    PtLrec web;
    web.LTyp = QStringLiteral("P");
    web.PtL = 10;
    web.Ptloc = 2000;
    web.PtLoadBearLength = -999;
    PtLrec bearing = web;
    bearing.PtLoadBearLength = 45;
    ViewPointLoads(st, c, nullptr, QStringLiteral("P1 (x 1.20 )"), 400, 100, 1, 1.2, {web}, d);
    ViewPointLoads(st, c, nullptr, QStringLiteral("P2"), 300, 100, 2, 1.0, {bearing}, d);
    EXPECT_EQ(c.textsWith(QStringLiteral("Web Fix")).size(), 1);
    EXPECT_EQ(c.textsWith(QStringLiteral("SBL=45mm")).size(), 1);
    EXPECT_EQ(c.textsWith(QStringLiteral("12.0 kN P1 (x 1.20 )")).size(), 1);

    // +2 to -2 kN/m: drawn at half scale, one row higher
    PrintoutRecordingCanvas u;
    u.setFont(arial8());
    const int Y = 400, Step = 100;
    ViewDistribLoads(st, u, nullptr, QStringLiteral("U"), Y, Step, 1, 1.0, {TUDLSegment{2.0, -2.0, 0, 4000}}, d);
    const auto shapes = outlines(u.lines);
    ASSERT_FALSE(shapes.isEmpty());
    const auto outline = shapes.first();
    ASSERT_EQ(outline.size(), 4);
    EXPECT_EQ(outline[0].y(), Y - Step / 3 - Step);
    EXPECT_EQ(outline[1].y(), outline[0].y() - 40); // 0.4 Step up at +2
    EXPECT_EQ(outline[2].y(), outline[3].y() + 40); // 0.4 Step down at -2
}

namespace {

struct Diagram {
    PrintoutRecordingCanvas canvas;
    TDrawMemberState state;
    TRect slot{100, 500, 1000, 900};
    bool drawn = false;
    double largest = 0;

    Diagram(CalculatedMember& m, ActType kind)
    {
        canvas.setFont(arial8());
        KelvraResults2::TDetailedCalcsInput in;
        in.Settings = m.settings.get();
        in.SystemData = &m.system;
        in.TimberProp = &m.timber;
        in.CalcData = &m.calc;
        in.Member = &m.comp;
        in.ProgramFolder = m.folder.path() + u'/';
        in.LC = 1;
        in.CriticalLC = 1;
        drawn = KelvraResults2::DrawMemberDetails(state, canvas, kind, slot, in, largest);
    }

    int zero() const { return slot.height() / 2 + slot.Top; }
    int x0() const { return slot.width() / 8 + slot.Left; }
    // the curve: the thin lines other than the zero-line ticks
    QList<PrintoutRecordingCanvas::Line> curve() const
    {
        QList<PrintoutRecordingCanvas::Line> out;
        for (const auto& l : canvas.lines)
            if (l.pen.width() == 1 && !(l.from.x() == l.to.x() && std::abs(l.from.y() - l.to.y()) == 4))
                out.append(l);
        return out;
    }
};

} // namespace

// A simply supported member under a uniform load: the moment peak wL^2/8
// lies 0.3 of the plot height below the zero line at mid-span, and the
// deflection is drawn at half that scale.
TEST(Gplot_vals, UniformLoadMomentPeakAndHalfScaleDeflection)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    const double w = 2.0 * m.factor(1, 1);
    Diagram moment(m, Moment);
    ASSERT_TRUE(moment.drawn);
    EXPECT_NEAR(moment.largest, w * 4.0 * 4.0 / 8, 1e-6);
    QPoint lowest(0, -1);
    for (const auto& l : moment.curve())
        for (QPoint p : {l.from, l.to})
            if (p.y() > lowest.y())
                lowest = p;
    EXPECT_EQ(lowest.y(), moment.zero() + 120); // 0.3 x 400
    const double hscale = 0.75 * 900 / 4000;
    EXPECT_NEAR(lowest.x(), moment.x0() + 2000 * hscale, 2);
    // peaks only: the moment is labelled once
    EXPECT_EQ(moment.canvas.textsWith(QStringLiteral("4.00")).size(), 1);

    // the shear lobes are labelled once each, wL/2 at either end
    Diagram shear(m, Shear);
    ASSERT_TRUE(shear.drawn);
    const QString end = Kelvracompsystemdatadlg::GetForceString(*m.settings, w * 4.0 / 2);
    EXPECT_EQ(shear.canvas.textsWith(end).size(), 2) << end.toStdString();
    EXPECT_EQ(shear.canvas.textsWith(u'-' + end).size(), 1);

    Diagram deflection(m, Deflect);
    ASSERT_TRUE(deflection.drawn);
    int deepest = 0;
    for (const auto& l : deflection.curve())
        deepest = std::max({deepest, l.from.y(), l.to.y()});
    EXPECT_EQ(deepest, deflection.zero() + 60);
}

// A point load at mid-span: the shear jumps there by the load, from +P/2
// above the zero line to -P/2 below it.
TEST(Gplot_vals, ShearJumpsAtAMidSpanPointLoad)
{
    CalculatedMember m("4000", {beamLoad("A", "P", "10", "2000")});
    ASSERT_FALSE(m.halted);
    Diagram shear(m, Shear);
    ASSERT_TRUE(shear.drawn);
    EXPECT_NEAR(shear.largest, 10.0 * m.factor(1, 1) / 2, 1e-6);
    const int x = shear.x0() + static_cast<int>(std::lround(2000 * 0.75 * 900 / 4000));
    bool jump = false;
    for (const auto& l : shear.curve())
        if (l.from.x() == x && l.to.x() == x && std::abs(l.from.y() - l.to.y()) >= 238)
            jump = true;
    EXPECT_TRUE(jump);
    // positive shear is drawn above the zero line
    int highest = 100000;
    for (const auto& l : shear.curve())
        highest = std::min({highest, l.from.y(), l.to.y()});
    EXPECT_EQ(highest, shear.zero() - 120);
}

// Over a support the shear jumps by the reaction: the value printed there is
// the shear just after the support, where the curve is drawn, and never the
// sum of the shears on its two sides. Uniform load w, closed forms of statics.
TEST(Gplot_vals, ShearOverASupportIsLabelledWithTheShearAfterIt)
{
    struct Case {
        const char* spans;
        double after;  // shear just after the support, kN
        double summed; // shear before + shear after when they do not cancel, kN: never printed
    };
    const double w = 2.0;
    // two equal spans of 3 m: 5wL/8 either side of the middle support;
    // a 0.6 m overhang before a 3.6 m span: R1 = w 4.2 2.1 / 3.6, after it R1 - w a
    const double r1 = w * 4.2 * 2.1 / 3.6;
    const Case cases[] = {
        {"3000 3000", 5.0 * w * 3.0 / 8.0, 0.0},
        {"-600 3600", r1 - w * 0.6, r1 - 2.0 * w * 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        CalculatedMember m(c.spans, {beamLoad("A", "U", "2")});
        ASSERT_FALSE(m.halted);
        const double f = m.factor(1, 1);
        Diagram shear(m, Shear);
        ASSERT_TRUE(shear.drawn);
        const QString after = Kelvracompsystemdatadlg::GetForceString(*m.settings, c.after * f);
        const QString summed = Kelvracompsystemdatadlg::GetForceString(*m.settings, c.summed * f);
        bool labelled = false;
        for (const auto& t : shear.canvas.texts) {
            labelled = labelled || t.text == after;
            if (c.summed != 0.0) {
                EXPECT_NE(t.text, summed);
            }
        }
        EXPECT_TRUE(labelled) << after.toStdString();
    }
}

TEST(Gplot_vals, MemberOfNoLengthDrawsTheFrameAlone)
{
    PrintoutRecordingCanvas c;
    TDrawMemberState st;
    PointList points;
    points.emplace_back();
    TDiagramInput in;
    in.Points = &points;
    in.TotLength = 0;
    EXPECT_EQ(Gplot_vals(st, c, nullptr, TRect{0, 0, 800, 300}, in), 0.0);
    EXPECT_TRUE(c.lines.isEmpty());
    EXPECT_EQ(c.rectangles.size(), 1);
    EXPECT_TRUE(c.texts.isEmpty());
}

TEST(UpdateFontSize, PrintersTakeFiveToTenPointsScreensSixToSixteen)
{
    const QSize page(2480, 3508);
    const struct {
        int asked;
        bool printing;
        int expected;
    } cases[] = {{12, true, 10}, {4, true, 5}, {8, true, 8}, {20, false, 16}, {4, false, 6}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.asked * 10 + k.printing);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(k.asked);
        // an area of the page's share: the size stays what was asked, then limited
        UpdateFontSize(f, TRect{0, 0, static_cast<int>(0.63 * page.width()), static_cast<int>(0.29 * page.height())},
                       k.printing, page);
        EXPECT_EQ(f.pointSize(), k.expected);
    }
}

TEST(DrawMember, RoundAndRectangularWebHoles)
{
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    TDrawMemberState st;
    TRect area{0, 0, 900, 450};
    int top = 0;
    TDrawMemberInput in;
    in.Spans = spansOf({4000});
    in.SectionDepth = 300;
    in.Reactions[1] = in.Reactions[2] = 1.0;
    in.Holes[0] = THoleRecord{1000, 100, 100, 1};
    in.Holes[1] = THoleRecord{2500, 400, 150, 2};
    DrawMember(st, c, nullptr, area, top, in);
    ASSERT_EQ(c.ellipses.size(), 1);
    const QRect round = c.ellipses.first();
    const int x1 = static_cast<int>(1000 * st.PlotScale + st.XLeft);
    EXPECT_EQ(round.left(), x1);
    EXPECT_EQ(round.right() - round.left(), static_cast<int>(100 * st.PlotScale));
    // the rectangle's outline, 400 mm long
    bool rectangle = false;
    for (const auto& o : outlines(c.lines))
        if (o.size() == 4 && o[0].x() == static_cast<int>(2500 * st.PlotScale + st.XLeft)
            && o[1].x() - o[0].x() == static_cast<int>(400 * st.PlotScale))
            rectangle = true;
    EXPECT_TRUE(rectangle);
}

// Battens: one symbol per discrete location; without discrete locations
// and with no spacing they touch each other along the whole member.
TEST(DrawMember, BattensAtDiscreteLocationsOrAllAlong)
{
    auto battens = [](const TResData& r) {
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        TDrawMemberState st;
        TRect area{0, 0, 900, 450};
        int top = 0;
        KelvraCompLineSetupDataClass::TPrinterSetupRecord setup;
        TDrawMemberInput in;
        in.Spans = spansOf({4000});
        in.SectionDepth = 300;
        in.Restraints = &r;
        in.LineSetup = &setup;
        DrawMember(st, c, nullptr, area, top, in);
        const auto shapes = outlines(c.lines);
        // the symbol's path returns to its corner once on the way: it reads
        // as a triangle and a five-point loop
        const auto symbols = std::count_if(shapes.begin(), shapes.end(), [](const QVector<QPoint>& o) { return o.size() == 5; });
        return std::pair<int, TDrawMemberState>(static_cast<int>(symbols), st);
    };
    TResData discrete;
    discrete.DiscreteLocations = true;
    discrete.DiscreteLocationsTop = QStringLiteral("600 1200");
    EXPECT_EQ(battens(discrete).first, 2);

    TResData continuous;
    continuous.ConstantLocationsTop = QStringLiteral("0");
    const auto [count, st] = battens(continuous);
    const int Bl = std::min(10, static_cast<int>(st.BattenWidth * st.PlotScale * 2));
    ASSERT_GT(Bl, 0);
    // symbols at 0, Bl, 2 Bl ... while they fit on the span line
    EXPECT_EQ(count, static_cast<int>((st.XRight - st.XLeft) / Bl) + 1);
}

namespace {

// A mark of a shipped member model as a user makes one, its spacing (or
// load width, variable 1) and pitch set, designed as the design program does.
struct ShippedMark {
    TDesignData D;
    TKelvracompData K;
    TKelvraCompCalcData calc;
    TTimberProp timber;

    ShippedMark(const QString& model, double spacing, double width, double pitch)
    {
        D.InitDesignRecord();
        D.PutMark(QStringLiteral("M1"));
        D.PutMasterMark(model);
        if (!DesignCalc::LoadMasterMark(mct_Australia, shippedData(), model, K, true, D)) {
            ADD_FAILURE() << model.toStdString();
            return;
        }
        TDesignRecord R = D.GetDesignDataRecord();
        const TTimberRecord& t = K.GetTimberRecord();
        R.Timber = t.Timber;
        R.Grade = t.Grade;
        R.Depth = t.Depth;
        R.Width = t.Width;
        R.NumberOf = t.NumberOf;
        R.Spacing = spacing;
        R.Pitch = pitch;
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
        if (width > 0)
            R.DimensionValues[0] = width;
        R.DesignCapacity = 100;
        D.PutDesignDataRecord(R);
        DesignCalc::VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ScriptedPrompts prompts;
        EXPECT_TRUE(DesignCalc::VanrCalculateMark(in, D, K, &timber, &calc, tooMany))
            << prompts.texts().join("|").toStdString();
    }
};

} // namespace

// The load picture of a roof member shows the roof live load the analysis
// applied, 0.12 + 1.8 / A kPa over the plan area A the load covers (at
// least 0.25 kPa), not the value picked for the variable.
TEST(PlotLoads, RoofLiveLoadIsDrawnAsTheAnalysisAppliedIt)
{
    ensureGuiApp();
    struct Case {
        const char* model;
        double spacing;   // mm
        double width;     // mm, the load width of variable 1 (0: the spacing loads it)
        double pitch;     // degrees
        double span;      // m, plan
    };
    const Case cases[] = {
        {"RF1", 900, 0, 22, 3.6},
        {"RF1", 600, 0, 0, 3.6},
        {"LN1", 0, 2400, 0, 1.8},
        {"LN1", 0, 8000, 0, 1.8}, // 14.4 m^2: the minimum of 0.25 kPa governs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.spacing << " " << c.width << " " << c.pitch);
        ShippedMark m(QString::fromLatin1(c.model), c.spacing, c.width, c.pitch);
        ASSERT_TRUE(m.D.GetDesignDataRecord().MemberCalculated);
        const double loaded = (c.width > 0 ? c.width : c.spacing) / 1000.0;
        const double area = c.span * loaded;
        const double roofLive = std::max(0.12 + 1.8 / area, 0.25);
        EXPECT_EQ(m.calc.GetRazadoDozOesignVals()[rll], 0.25); // the value picked

        // the live load's combination: the roof live load is base case 2
        TDynamicLoadData& loads = *m.calc.GetXDynamicLoadData();
        TMemData& mem = *m.calc.GetXPMDta();
        bool error = false;
        const double factor = loads.GetCF(2, 2, mem.DesStr1.toQString(), error);
        ASSERT_NE(factor, 0.0);
        ASSERT_TRUE(loads.GetBaseMag(2).contains(QStringLiteral("RLL")));

        TestFolder folder;
        TKelvraSystemData settings(folder.path() + u'/');
        PrintoutRecordingCanvas canvas;
        canvas.setFont(arial8());
        TDrawMemberState st;
        KelvraDrawMemberandLoads::TPlotLoadsInput in;
        in.LC = 2;
        in.CalcData = &m.calc;
        in.CompData = &m.K;
        in.TimberProp = &m.timber;
        in.SystemPath = folder.path() + u'/';
        in.SystemData = &settings;
        ASSERT_TRUE(PlotLoads(st, canvas, nullptr, TRect{0, 0, 1200, 900}, in));
        const QString shown = Kelvracompsystemdatadlg::GetForceString(settings, factor * roofLive * loaded)
                              + QStringLiteral("kN/m");
        EXPECT_EQ(canvas.textsWith(shown).size(), 1) << shown.toStdString();
        if (roofLive > 0.25) {
            const QString picked = Kelvracompsystemdatadlg::GetForceString(settings, factor * 0.25 * loaded)
                                   + QStringLiteral("kN/m");
            EXPECT_TRUE(canvas.textsWith(picked).isEmpty()) << picked.toStdString();
        }
    }
}
