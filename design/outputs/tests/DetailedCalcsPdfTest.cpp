#include "core/print/KXPdfDocument.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults2.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "testsupport/PrintoutRecordingCanvas.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), QStringLiteral("-layout"), pdf,
                                              QStringLiteral("-")});
}

} // namespace

// Three combinations printed in the printing caller's order: each starts a
// page, the file is sound A4, and its text carries the mark line, the
// critical combination and each combination's own drawing heading.
TEST(PrintDetailedCalcs, ThreeCombinationsToPdf)
{
    ensureGuiApp();
    CalculatedMember m("4000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5"), beamLoad("3", "P", "5", "1500")},
                       300, 50, {QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Point")});
    ASSERT_FALSE(m.halted);
    m.comp.PutDescription(QStringLiteral("Lintel over entry"));
    CalcsPrinting printing = printingOf(m);
    const QList<int> combinations = printing.loadedCombinations();
    ASSERT_EQ(combinations, (QList<int>{1, 2, 3}));
    const QString file = m.folder.path() + QStringLiteral("/calcs.pdf");
    CalcsPrintout out;
    {
        KXPdfDocument pdf(file);
        out = printing.print(pdf, combinations);
        ASSERT_TRUE(pdf.close());
    }
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    EXPECT_EQ(code, 0);
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3")))) << info.toStdString();
    ASSERT_EQ(out.firstPages, (QList<int>{1, 2, 3}));
    const char* headings[] = {"Dead about the X-X Axis", "Dead+Live about the X-X Axis", "Dead+Point about the X-X Axis"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString text = pageText(file, out.firstPages[i]);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Mark : B1 +Lintel over entry")))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Critical Load Combination is ")));
        EXPECT_TRUE(text.contains(QString::fromLatin1(headings[i])));
        EXPECT_TRUE(text.contains(QStringLiteral("Page :")));
        EXPECT_TRUE(text.contains(QStringLiteral("Engineer :")));
        // the moment diagram's title and its governing ratio
        EXPECT_TRUE(text.contains(QStringLiteral("Moment")));
        EXPECT_TRUE(text.contains(QStringLiteral("f/F = ")));
    }
}

// A loads-only member prints the drawing, the diagrams, the mark line and
// "Analysis of loads only", and nothing of the design.
TEST(PrintDetailedCalcs, LoadsOnlyMember)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    m.comp.PutAnalyseLoadsOnly(true);
    PrintoutRecordingCanvas c;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    c.setFont(f);
    KelvraResults2::TDetailedCalcsInput in;
    in.Measure = &c;
    in.Settings = m.settings.get();
    in.SystemData = &m.system;
    in.TimberProp = &m.timber;
    in.CalcData = &m.calc;
    in.Member = &m.comp;
    in.ProgramFolder = m.folder.path() + u'/';
    PrintLocRec page = KelvraCompBorderUnit::CreateRect(50, 300, 2400, 3400);
    KXCanvas* canvas = &c;
    const auto r = KelvraResults2::PrintDetailedCalcs(canvas, in, page);
    EXPECT_NE(c.firstText(QStringLiteral("Analysis of loads only")), nullptr);
    EXPECT_EQ(c.textsWith(QStringLiteral("Critical Load Combination")).size(), 0);
    EXPECT_NE(c.firstText(QStringLiteral("Moment")), nullptr);
    // slots: min(trunc(0.55 h) div n, 600) for the three actions present
    const int n = 2; // shear and moment; no axial load, deflection drawn over the last slot
    Q_UNUSED(n);
    EXPECT_EQ(r.SlotHeight, std::min(static_cast<int>(0.55 * 3100) / 3, 600));
}

namespace {

// Action pages that write `lines` lines for each kind they are asked for.
KelvraResults2::TMemberPages longBlocks(int lines, bool steel)
{
    KelvraResults2::TMemberPages pages;
    auto block = [lines](KelvraResults2::TPageContext&, KXCanvas& canvas, KXPdfDocument*, ActType kind, int,
                         PrintLocRec& at) {
        if (kind == LatBearing || kind == Notch)
            return;
        for (int i = 1; i <= lines; ++i)
            NewKelvraGraf::GotoTxy(canvas, at, QStringLiteral("Block %1 line %2").arg(int(kind)).arg(i));
    };
    if (steel)
        pages.DrawSteelActionDetails = block;
    else
        pages.DrawTimberActionDetails = block;
    return pages;
}

} // namespace

// Blocks that overflow even at 5 points continue on new pages, each with
// the border and the mark line ending in ", Cont."; a steel page once
// printed past the page edge and now continues the same way.
TEST(PrintDetailedCalcs, OverflowingBlocksContinueOnNewPages)
{
    ensureGuiApp();
    for (bool steel : {false, true}) {
        SCOPED_TRACE(steel ? "steel" : "timber");
        CalculatedMember m("4000", {beamLoad("A", "U", "2")});
        ASSERT_FALSE(m.halted);
        if (steel)
            m.comp.Putmat(u'S');
        const KelvraResults2::TMemberPages pages = longBlocks(120, steel);
        CalcsPrinting printing = printingOf(m, &pages);
        const QString file = m.folder.path() + QStringLiteral("/long.pdf");
        CalcsPrintout out;
        {
            KXPdfDocument pdf(file);
            out = printing.print(pdf, {1});
            ASSERT_TRUE(pdf.close());
        }
        ASSERT_EQ(out.fontSizes, (QList<int>{5}));
        ASSERT_GE(out.results.first().Pages, 2);
        int code = -1;
        run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
        EXPECT_EQ(code, 0);
        const QString info = run(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Pages:\\s+%1\\b").arg(out.results.first().Pages))))
            << info.toStdString();
        const QString second = pageText(file, 2);
        EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("Mark : B1 +, Cont\\."))))
            << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("Engineer :")));
        // every line of every block is printed once, none past the page
        const QString all = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        EXPECT_EQ(all.count(QStringLiteral("Block 2 line 120")), 1);
        EXPECT_EQ(all.count(QStringLiteral("Block 1 line 1\n")) + all.count(QStringLiteral("Block 1 line 1 ")), 1);
    }
}

// A page that fits: the measuring pass and the real one end at the same
// line, and the text column starts one line below the page top.
TEST(PrintDetailedCalcs, TrialAndRealPassEndAtTheSameLine)
{
    ensureGuiApp();
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    const KelvraResults2::TMemberPages pages = longBlocks(3, false);
    TestFolder out;
    KXPdfDocument pdf(out.path() + QStringLiteral("/fit.pdf"));
    CalcsPrinting printing = printingOf(m, &pages);
    const CalcsPrintout printed = printing.print(pdf, {1});
    ASSERT_TRUE(pdf.close());
    ASSERT_EQ(printed.results.first().Pages, 1);

    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    KXPainterCanvas measure(&device);
    QFont f = KXFontMap::toQFont(KXFont());
    f.setPointSize(printed.fontSizes.first());
    measure.setFont(f);
    KelvraResults2::TDetailedCalcsInput in;
    in.Measure = &measure;
    in.Settings = m.settings.get();
    in.SystemData = &m.system;
    in.TimberProp = &m.timber;
    in.CalcData = &m.calc;
    in.Member = &m.comp;
    in.ProgramFolder = m.folder.path() + u'/';
    in.Printing = true;
    in.Pages = &pages;
    in.CriticalLC = m.calc.GetXCritCaseNumber();
    in.Page = QSize(2480, 3508);
    // the border's rectangle of that page, as the printing caller had it
    PrintLocRec rect;
    {
        KXPdfDocument scratch(out.path() + QStringLiteral("/scratch.pdf"));
        scratch.newPage();
        const QSize page = scratch.pageSizePixels();
        KelvraCompBorderUnit::PrintOutBorder(nullptr, scratch.canvas(), &scratch, 0, 0, page.height(), page.width(), 0,
                                             u'P', true, true, QString(), QString(), in.ProgramFolder, *m.settings,
                                             true, rect);
        scratch.close();
    }
    KXCanvas* canvas = &measure;
    const auto trial = KelvraResults2::PrintDetailedCalcs(canvas, in, rect);
    EXPECT_EQ(trial.Text.TopY, printed.results.first().Text.TopY);
    EXPECT_GT(trial.Text.TopY, 0);
}

// A strut in compression: the axial block's derivation, "Fc' * phi * k *
// A/1000 * k12 gives N kN", works with the k12 of each axis that the
// k-factor list prints, and gives the allowable force printed below it.
TEST(PrintDetailedCalcs, TheAxialDerivationReproducesTheAllowableForcesAndTheKList)
{
    ensureGuiApp();
    CalculatedMember m("3000", {beamLoad("A", "U", "0.2"), beamLoad("A", "A", "8", "1500")});
    m.limitState = true;
    m.calculate(true, 0, 0, QString(), &m.system);
    ASSERT_FALSE(m.halted);
    KelvraResults2::TMemberPages pages;
    KelvraCompTimberResults::FillMemberPages(pages);
    CalcsPrinting printing = printingOf(m, &pages);
    const QString file = m.folder.path() + QStringLiteral("/axial.pdf");
    CalcsPrintout out;
    {
        KXPdfDocument pdf(file);
        out = printing.print(pdf, printing.loadedCombinations());
        ASSERT_TRUE(pdf.close());
    }
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    auto number = [&](const QString& pattern, int n = 0) {
        QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
        for (int i = 0; it.hasNext(); ++i) {
            const QRegularExpressionMatch m = it.next();
            if (i == n)
                return m.captured(1).toDouble();
        }
        ADD_FAILURE() << "no " << n << ". " << pattern.toStdString() << " in\n" << text.toStdString();
        return std::nan("");
    };
    // 8 kN of permanent compression: N* = 1.35 x 8
    EXPECT_NEAR(number(QStringLiteral("Axial Load : Nc = ([0-9.]+) kN")), 1.35 * 8, 0.05);
    // AS 1720.1 3.3.2: slenderness by the restraint spacing over the depth
    // about x and over the width about y
    EXPECT_NEAR(number(QStringLiteral("S3 =([0-9.]+) -> K12x")), 3000.0 / 300, 0.005);
    EXPECT_NEAR(number(QStringLiteral("S4 =([0-9.]+) -> K12y")), 3000.0 / 50, 0.005);
    const QString k12[2] = {QStringLiteral("x"), QStringLiteral("y")};
    for (int axis = 0; axis < 2; ++axis) {
        SCOPED_TRACE(k12[axis].toStdString());
        // the k12 the list prints is the one the derivation names and uses
        const double listed = number(QStringLiteral("K12") + k12[axis] + QStringLiteral("\\s+= ([0-9.]+)"));
        const double named = number(QStringLiteral("-> K12") + k12[axis] + QStringLiteral(" =([0-9.]+)"));
        EXPECT_EQ(listed, named);
        QRegularExpressionMatchIterator all =
            QRegularExpression(QStringLiteral("Now, ([0-9.]+) \\* ([0-9.]+) \\* ([0-9.]+) \\* ([0-9.]+)/1000 \\*([0-9.]+) "
                                              "gives ([0-9.]+) kN"))
                .globalMatch(text);
        QRegularExpressionMatch d;
        for (int i = 0; all.hasNext() && i <= axis; ++i)
            d = all.next();
        ASSERT_TRUE(d.hasMatch()) << text.toStdString();
        const double fc = d.captured(1).toDouble(), phi = d.captured(2).toDouble(), k = d.captured(3).toDouble(),
                     A = d.captured(4).toDouble(), k12Used = d.captured(5).toDouble(), gives = d.captured(6).toDouble();
        // F17: f'c 34 MPa, phi 0.9; k1 0.57 for the permanent action; the
        // area of 300 x 50 dressed by the undersize limits, 10 and 5 mm
        EXPECT_EQ(fc, 34);
        EXPECT_EQ(phi, 0.9);
        EXPECT_EQ(k, 0.57);
        EXPECT_EQ(A, 290.0 * 45);
        EXPECT_EQ(k12Used, listed);
        // the product of the printed numbers, within the rounding of the
        // printed k12, is what it gives and the allowable force printed
        EXPECT_NEAR(gives, fc * phi * k * A / 1000 * k12Used, fc * phi * k * A / 1000 * 0.005 + 0.05);
        const double allowed = number(QStringLiteral("Allowable Axial Force \\(") + k12[axis] + QStringLiteral("\\) = ([0-9.]+) kN"));
        EXPECT_EQ(gives, allowed);
    }
}
