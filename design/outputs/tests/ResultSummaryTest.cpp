#include "design/outputs/KelvraResults1.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/PrintoutRecordingCanvas.h"

namespace {

struct Summary {
    PrintoutRecordingCanvas canvas;
    PrintLocRec at;
    bool pass = false;

    Summary(CalculatedMember& m, bool display = true)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        canvas.setFont(f);
        at.TopX = 100;
        at.TopY = 100;
        pass = KelvraResults1::DisplayResultSummary(canvas, nullptr, at, false, false, false, display, shippedData(),
                                                    *m.settings, m.system, u'S', &m.timber, m.comp, m.calc, 1);
    }

    // the text at the row of `label`, in the column headed `heading`
    const PrintoutRecordingCanvas::Text* cell(const QString& label, const QString& heading) const
    {
        const auto* row = canvas.firstText(label);
        const auto* col = canvas.firstText(heading);
        if (!row || !col)
            return nullptr;
        for (const auto& t : canvas.texts)
            if (t.y == row->y && t.x == col->x)
                return &t;
        return nullptr;
    }
    double value(const QString& label, const QString& heading) const
    {
        const auto* t = cell(label, heading);
        return t ? t->text.split(u' ').first().toDouble() : std::nan("");
    }
};

} // namespace

// Two equal spans under a uniform load: the end reactions are 3wL/8, the
// middle one 10wL/8, the support moment -wL^2/8, the span moment 9wL^2/128
// and the largest shear 5wL/8, w being the factored sum of the loads taking
// part in each column's own combination.
TEST(DisplayResultSummary, TwoSpanMemberAgainstContinuousBeamFormulas)
{
    CalculatedMember m("3000 3000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5")}, 300, 50,
                       {QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Unused")});
    ASSERT_FALSE(m.halted);
    Summary s(m);
    EXPECT_TRUE(s.pass);
    ASSERT_NE(s.canvas.firstText(QStringLiteral("PERMISSIBLE STRESS DESIGN")), nullptr);
    EXPECT_TRUE(s.canvas.firstText(QStringLiteral("PERMISSIBLE STRESS DESIGN"))->bold);
    EXPECT_NE(s.canvas.firstText(QStringLiteral("R1 (kN)  (LH Reaction)")), nullptr);
    EXPECT_NE(s.canvas.firstText(QStringLiteral("R2 (kN)")), nullptr);
    EXPECT_NE(s.canvas.firstText(QStringLiteral("R3 (kN)  (RH Reaction)")), nullptr);
    // loaded combinations only: "Unused" has no loads and no column
    EXPECT_TRUE(s.canvas.textsWith(QStringLiteral("Unused")).isEmpty());
    const double L = 3.0;
    const struct {
        const char* heading;
        int LC;
    } columns[] = {{"Dead", 1}, {"Dead+Live", 2}};
    for (const auto& col : columns) {
        SCOPED_TRACE(col.heading);
        const QString h = QString::fromLatin1(col.heading);
        const double w = 2.0 * m.factor(col.LC, 1) + 1.5 * m.factor(col.LC, 2);
        EXPECT_NEAR(s.value(QStringLiteral("R1 (kN)  (LH Reaction)"), h), 3 * w * L / 8, 0.01);
        EXPECT_NEAR(s.value(QStringLiteral("R2 (kN)"), h), 10 * w * L / 8, 0.06);
        EXPECT_NEAR(s.value(QStringLiteral("R3 (kN)  (RH Reaction)"), h), 3 * w * L / 8, 0.01);
        EXPECT_NEAR(s.value(QStringLiteral("-Moment (kN.m)"), h), -w * L * L / 8, 0.01);
        EXPECT_NEAR(s.value(QStringLiteral("+Moment (kN.m)"), h), 9 * w * L * L / 128, 0.01);
        EXPECT_NEAR(s.value(QStringLiteral("Shear (kN)"), h), 5 * w * L / 8, 0.01);
        // the deflection of a two-span member is named by its span
        ASSERT_NE(s.cell(QStringLiteral("Deflection (mm)"), h), nullptr);
        EXPECT_TRUE(s.cell(QStringLiteral("Deflection (mm)"), h)->text.contains(QStringLiteral(" [")));
    }
    // the critical column is the one with the largest stress ratio, in bold
    ASSERT_EQ(m.calc.GetXCritCaseNumber(), 2);
    EXPECT_TRUE(s.cell(QStringLiteral("R2 (kN)"), QStringLiteral("Dead+Live"))->bold);
    EXPECT_FALSE(s.cell(QStringLiteral("R2 (kN)"), QStringLiteral("Dead"))->bold);
    EXPECT_GT(s.value(QStringLiteral("f/F max"), QStringLiteral("Dead+Live")),
              s.value(QStringLiteral("f/F max"), QStringLiteral("Dead")));
    const auto* ratio = s.cell(QStringLiteral("f/F max"), QStringLiteral("Dead+Live"));
    EXPECT_TRUE(ratio->text.endsWith(QStringLiteral(" [m]"))) << ratio->text.toStdString();
    // the member's largest ratio and where it came from
    EXPECT_NEAR(m.comp.GetMaxf_F(), s.value(QStringLiteral("f/F max"), QStringLiteral("Dead+Live")), 0.006);
    EXPECT_TRUE(m.comp.GetMaxf_FFrom().startsWith(QStringLiteral("Moment, "))) << m.comp.GetMaxf_FFrom().toStdString();
    // the short-term note in normal type, under the table
    const auto* note = s.canvas.firstText(QStringLiteral("* = Short term deflection only"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->bold);
    EXPECT_GT(note->y, s.canvas.firstText(QStringLiteral("R3 (kN)  (RH Reaction)"))->y);
}

// The axial row shows the larger of the two extremes with its sign: an end
// load of either direction is shown as the engine's force along the span,
// of its size times the combination factor.
TEST(DisplayResultSummary, AxialRowKeepsTheSignOfTheLargerExtreme)
{
    double shown[2] = {0, 0};
    const char* loads[2] = {"-5", "5"};
    for (int i = 0; i < 2; ++i) {
        CalculatedMember m("3000", {beamLoad("A", "U", "1"), beamLoad("A", "A", loads[i], "3000")});
        ASSERT_FALSE(m.halted);
        Summary s(m);
        EXPECT_NE(s.canvas.firstText(QStringLiteral("R2 (kN)  (RH Reaction)")), nullptr);
        shown[i] = s.value(QStringLiteral("Axial (kN) (-ve = comp)"), QStringLiteral("Dead"));
        EXPECT_NEAR(std::abs(shown[i]), 5.0 * m.factor(1, 2), 0.01);
    }
    EXPECT_NEAR(shown[0], -shown[1], 0.01);
}

// The bearing check once counted only while warnings were written: with
// display off a member failing in bearing passed. Now the result is the
// same either way, and the warning names the combination.
TEST(DisplayResultSummary, BearingFailureDoesNotDependOnDisplay)
{
    CalculatedMember m("3000", {beamLoad("A", "U", "1")});
    ASSERT_FALSE(m.halted);
    {
        Summary shown(m);
        EXPECT_TRUE(shown.pass);
    }
    m.calc.GetXTDes_CritResults()->BearingStress = 1.5;
    Summary hidden(m, false);
    EXPECT_FALSE(hidden.pass);
    EXPECT_TRUE(hidden.canvas.texts.isEmpty());
    EXPECT_EQ(m.calc.GetXCritCaseNumber(), 1);
    Summary shown(m);
    EXPECT_FALSE(shown.pass);
    // written in two pieces aligned on the colon
    const auto warnings = shown.canvas.textsWith(QStringLiteral(": Bearing failure for Dead (f/F = 1.5"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first().colour, QColor(Qt::red));
}

TEST(DisplayResultSummary, MemberNotAnalysedSaysSoAboutItsAxis)
{
    CalculatedMember m("3000", {beamLoad("A", "U", "1")});
    Summary s(m);
    PrintoutRecordingCanvas c;
    PrintLocRec at;
    const bool active = KelvraResults1::DisplayResultSummary(c, nullptr, at, false, false, false, true, shippedData(),
                                                             *m.settings, m.system, u'S', &m.timber, m.comp, m.calc, 2);
    EXPECT_TRUE(active); // loads on X
    ASSERT_EQ(c.texts.size(), 1);
    EXPECT_EQ(c.texts.first().text, QStringLiteral("Beam not yet analysed about the Y-Y P_axis"));
}
