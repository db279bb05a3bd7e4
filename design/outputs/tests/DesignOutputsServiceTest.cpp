#include "design/outputs/DesignOutputsService.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "testsupport/PrintoutRecordingCanvas.h"

// The screen view: the summary on the measuring canvas gives the critical
// combination, then one page with no printer and no PDF shows the drawing
// on the left and the critical combination on the right.
TEST(DesignOutputsService, ScreenPageOfACalculatedBeam)
{
    CalculatedMember m("3600", {beamLoad("A", "U", "1"), beamLoad("2", "U", "0.5")});
    ASSERT_FALSE(m.halted);
    TDesignOutputsService& service = memberDesignOutputs();
    PrintoutRecordingCanvas measure;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    measure.setFont(f);
    PrintLocRec at;
    EXPECT_TRUE(service.DisplayResultSummary(measure, nullptr, at, false, false, false, true, shippedData(),
                                             *m.settings, m.system, u'S', &m.timber, m.comp, m.calc, 1));
    QString heading;
    service.GetHeading(m.calc.LoadsAppliedXAxis, m.calc.LoadsAppliedYAxis, m.calc.GetXCritCaseNumber(), heading,
                       m.comp, 1);
    EXPECT_EQ(heading, QStringLiteral("Dead+Live"));

    PrintoutRecordingCanvas screen;
    screen.setFont(f);
    TselectRectList select;
    KelvraResults2::TDetailedCalcsInput in;
    in.Measure = &measure;
    in.Settings = m.settings.get();
    in.SystemData = &m.system;
    in.TimberProp = &m.timber;
    in.CalcData = &m.calc;
    in.Member = &m.comp;
    in.ProgramFolder = m.folder.path() + u'/';
    in.CriticalLC = m.calc.GetXCritCaseNumber();
    in.LC = in.CriticalLC;
    in.SelectList = &select;
    in.AddSelectRects = true;
    PrintLocRec page = KelvraCompBorderUnit::CreateRect(0, 0, 1600, 700);
    KXCanvas* canvas = &screen;
    const auto r = service.PrintDetailedCalcs(canvas, in, page);
    EXPECT_EQ(r.Pages, 1);
    const auto* critical = screen.firstText(QStringLiteral("Critical Load Combination is Dead+Live"));
    ASSERT_NE(critical, nullptr);
    EXPECT_TRUE(critical->bold);
    EXPECT_GT(critical->x, r.DrawingArea.Right);
    EXPECT_NE(screen.firstText(QStringLiteral("Dead+Live about the X-X Axis")), nullptr);
    // the drawing: lines inside the left area, and the diagrams selectable
    int inside = 0;
    for (const auto& l : screen.lines)
        inside += l.from.x() >= r.DrawingArea.Left && l.to.x() <= r.DrawingArea.Right;
    EXPECT_GT(inside, 20);
    ASSERT_NE(NewKelvraGraf::FindSelectRectByNumber(100 + Moment, select), nullptr);
    ASSERT_NE(NewKelvraGraf::FindSelectRectByNumber(100 + Shear, select), nullptr);
    EXPECT_EQ(NewKelvraGraf::FindSelectRectByNumber(100 + Axial, select), nullptr);
    // the drawing area's bottom is raised to pixel row 400 on a small page
    EXPECT_EQ(r.DrawingArea.Bottom, 400);
    EXPECT_EQ(r.SlotHeight, std::min(static_cast<int>(0.55 * 700) / 3, 600));
}
