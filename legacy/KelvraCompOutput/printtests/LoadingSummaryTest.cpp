/*
 * Checks the loading summary at two levels. The block tests print one mark on a recording canvas
 * and compare the texts, their positions and the rules drawn over the totals. The last test prints
 * a whole model to a real PDF and reads the result back with command line tools, to see where the
 * blocks landed. Positions are compared with each other or with measured text sizes, so the tests
 * do not hang on one font's metrics.
 */
#include "PrintFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "legacy/KelvraCompOutput/VeroziZadiResults.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

// Waits up to 60 seconds and returns both output streams as one text, so it does not matter on
// which of them a tool reports. If the tool cannot be started the text is empty, and a check for
// expected words fails.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// With pitch set, the magnitude is per area of the slope and is divided by the cosine of the roof
// pitch in the group's total.
void deadLoad(VeroziZadiDataClass& d, const QString& description, double magnitude, bool pitch)
{
    DeadLoadClass* l = d.CreateAndAddDeadLoad();
    l->setDescription(description);
    l->setMagnitude(magnitude);
    l->setModifyByPitch(pitch);
}

// Magnitude and location stay text because one case may hold several values, such as "0 1.5" at "0
// 1200".
void liveCase(VeroziZadiDataClass& d, const QString& magnitude, const QString& location)
{
    LiveLoadClass* l = d.CreateAndAddLiveLoad();
    l->setMagnitude(magnitude);
    l->setLocation(location);
}

// One mark printed on a canvas of its own. Use a new Block for another mark, since the canvas
// keeps its texts and loc moves down as blocks are printed. The folder is declared before
// settings, which is built from its path.
struct Block {
    PrintoutRecordingCanvas canvas;
    TestFolder folder;
    TKelvraSystemData settings{folder.path() + u'/'};
    PrintLocRec loc{100, 100, 0, 0, 0};
    Block() { canvas.setFont(arial(8)); }
    void print(const VeroziZadiDataClass& d) { VeroziZadiResults::PrintCurrentMark(canvas, nullptr, loc, d, settings); }
    // Throws when the text was not drawn, so a missing piece fails the test by name instead of
    // being read through a null pointer.
    const PrintoutRecordingCanvas::Text& text(const QString& t) const
    {
        const auto* found = canvas.firstText(t);
        if (!found)
            throw std::runtime_error(("no text " + t).toStdString());
        return *found;
    }
    // the pieces of the row of the piece that starts with start, joined
    QString row(const QString& start) const
    {
        for (const auto& t : canvas.texts)
            if (t.text.startsWith(start)) {
                QList<PrintoutRecordingCanvas::Text> pieces;
                for (const auto& p : canvas.texts)
                    if (p.y == t.y)
                        pieces.append(p);
                std::stable_sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.x < b.x; });
                QString l;
                for (const auto& p : pieces)
                    l += p.text;
                return l;
            }
        return {};
    }
    int H() const { return NewKelvraGraf::GetMyTextHeight(canvas, "H"); }
    // A quarter of the line height, cut to whole units: a height of 13 gives 3, and the gap H + q
    // between two groups is then 16.
    int q() const { return static_cast<int>(H() * 0.25); }
};

// Takes the number before the first space, so "0.65 kPa" gives 0.65.
double valueOf(const QString& text)
{
    return text.section(u' ', 0, 0).toDouble();
}

} // namespace

// A roof with loads along the slope and plan loads: the three columns stay
// on the same rows, the groups are set apart, the totals are right and
// ruled, the live load cases are numbered from 3.
TEST(LoadingSummary, RoofWithBothGroups)
{
    VeroziZadiDataClass d;
    d.setMark("R1");
    d.setDescription("Main roof");
    d.setLocation(ll_Roof);
    d.setPitch(22.5);
    d.setArea(48);
    d.setLiveLoad("RLL");
    d.setPointLiveLoad(1.1);
    deadLoad(d, "Tiles", 0.55, true);
    deadLoad(d, "Battens", 0.05, true);
    deadLoad(d, "Ceiling", 0.1, false);
    liveCase(d, "0 1.5", "0 1200");
    liveCase(d, "2.0", "600");
    Block b;
    b.print(d);

    const auto& head = b.text("R1 -  Main roof:-");
    EXPECT_TRUE(head.bold);
    EXPECT_TRUE(head.underline);
    const auto& pitchTotal = b.text(QStringLiteral("Total (@ 22.5") + QChar(0xB0) + u')');
    const auto& planTotal = b.text("Total (Plan Area)");
    const auto& roofTotal = b.text("Total Roof Dead Load");
    // Tiles and battens add up to 0.55 + 0.05 = 0.6 along the slope, and 0.6 / cos(22.5) = 0.6494
    // on plan. The ceiling is a plan load and stays at 0.1.
    const double pitchSum = 0.6 / std::cos(22.5 * M_PI / 180);
    const QString pitchText = Kelvracompsystemdatadlg::GetPressureString(b.settings, pitchSum) + " kPa";
    const QString planText = Kelvracompsystemdatadlg::GetPressureString(b.settings, 0.1) + " kPa";
    // The tolerance leaves room for the rounding of pressures in the settings.
    EXPECT_NEAR(valueOf(pitchText), 0.6494, 0.01);
    const auto& pitchValue = b.text(pitchText);
    const auto& planValue = b.text(planText);
    EXPECT_TRUE(pitchValue.bold);
    EXPECT_EQ(pitchValue.y, pitchTotal.y);
    EXPECT_EQ(planValue.y, planTotal.y);
    EXPECT_EQ(b.text("Tiles").y, b.text("0.5500").y);
    EXPECT_EQ(b.text("Ceiling").y, b.text("0.1000").y);
    // the "=" of each total row, bold for the group totals
    QList<PrintoutRecordingCanvas::Text> equals = b.canvas.textsWith("=");
    // The search also finds pieces such as "= 1.10 kN". Those that are just "=" belong to the
    // total rows: slope, plan and whole roof.
    equals.erase(std::remove_if(equals.begin(), equals.end(), [](const auto& t) { return t.text != "="; }),
                 equals.end());
    ASSERT_EQ(equals.size(), 3);
    EXPECT_EQ(equals.at(0).y, pitchTotal.y);
    EXPECT_TRUE(equals.at(0).bold);
    EXPECT_EQ(equals.at(1).y, planTotal.y);
    EXPECT_TRUE(equals.at(1).bold);
    EXPECT_EQ(equals.at(2).y, roofTotal.y);
    EXPECT_FALSE(equals.at(2).bold);
    EXPECT_GT(equals.at(0).x, planTotal.x);
    EXPECT_LT(equals.at(0).x, pitchValue.x);
    // the gaps between the groups
    EXPECT_EQ(b.text("Ceiling").y - pitchTotal.y, b.H() + b.q());
    EXPECT_EQ(roofTotal.y - planTotal.y, b.H() + b.q());
    // a rule over each group total, from the descriptions to the values' end
    ASSERT_EQ(b.canvas.lines.size(), 2);
    EXPECT_EQ(b.canvas.lines.at(0).from.y(), pitchTotal.y);
    EXPECT_EQ(b.canvas.lines.at(0).from.x(), pitchTotal.x);
    EXPECT_EQ(b.canvas.lines.at(1).from.y(), planTotal.y);
    // The rule has to reach at least the right end of the printed value, not merely its start.
    EXPECT_GE(b.canvas.lines.at(1).to.x(), pitchValue.x + NewKelvraGraf::GetMyTextWidth(b.canvas, pitchText));
    // the live loads
    EXPECT_EQ(b.row("UDL"), "UDL           = RLL = max(1.8/A+0.12,0.25) kPa");
    EXPECT_EQ(b.row("PL"), "PL = " + Kelvracompsystemdatadlg::GetForceString(b.settings, 1.1) + " kN");
    // the "=" of the live load lines stand in one column
    EXPECT_EQ(b.text("= 1.10 kN").x, b.text("= 0 1.5 kPa").x);
    EXPECT_EQ(b.row("BC 3 (mag)"), "BC 3 (mag) = 0 1.5 kPa");
    EXPECT_EQ(b.row("BC 3 (loc)"), "BC 3 (loc)   = 0 1200 mm");
    EXPECT_EQ(b.row("BC 4 (mag)"), "BC 4 (mag) = 2.0 kPa");
    EXPECT_EQ(b.row("Roof Area"), "Roof Area = " + Kelvracompsystemdatadlg::GetAreaString(b.settings, 48) + " m");
    // Two live load cases take the numbers 3 and 4, so there is no 5.
    EXPECT_TRUE(b.canvas.textsWith("BC 5").isEmpty());
    EXPECT_EQ(b.loc.TopX, 100);
    // loc is left below the last line drawn, and its left edge is unchanged.
    EXPECT_GT(b.loc.TopY, b.text("= 600 mm").y);
}

TEST(LoadingSummary, RoofWithSlopeLoadsOnlyAndALongMark)
{
    // No location, area or live load is set. The block still prints as a roof, and the lines for
    // the missing values are left out together with their headings.
    VeroziZadiDataClass d;
    d.setMark("ABCDEFGHIJKLMNO");
    d.setDescription("Verandah");
    d.setPitch(10);
    deadLoad(d, "Sheeting", 0.1, true);
    Block b;
    b.print(d);
    EXPECT_NO_THROW(b.text("ABCDEFGHIJKLMNO -  Verandah:-"));
    EXPECT_TRUE(b.canvas.textsWith("Plan Area").isEmpty());
    EXPECT_TRUE(b.canvas.textsWith("Live Loads").isEmpty());
    EXPECT_TRUE(b.canvas.textsWith("Roof Area").isEmpty());
    // Without a plan group the roof total follows the slope total directly, with the same gap as
    // between two groups.
    EXPECT_EQ(b.text("Total Roof Dead Load").y - b.text(QStringLiteral("Total (@ 10.0") + QChar(0xB0) + u')').y,
              b.H() + b.q());
    EXPECT_EQ(b.canvas.lines.size(), 1);
}

// A wall prints its wind cases under "Wind Loads" and no live loads; a
// mark of an unknown kind prints as a floor, with its live loads and no
// load cases.
TEST(LoadingSummary, WallAndFloorBlocks)
{
    VeroziZadiDataClass wall;
    wall.setMark("W1");
    wall.setDescription("External wall");
    wall.setLocation(ll_Wall);
    wall.setArea(12.5);
    // A live load is set on purpose: the wall block must not print it, as the checks for "UDL" and
    // "Live Loads" show.
    wall.setLiveLoad("1.5");
    deadLoad(wall, "Brick veneer", 0.45, false);
    deadLoad(wall, "Plasterboard", 0.1, false);
    liveCase(wall, "0.9", "0");
    Block b;
    b.print(wall);
    const auto& total = b.text("Total");
    EXPECT_EQ(b.text(Kelvracompsystemdatadlg::GetPressureString(b.settings, 0.55) + " kPa").y, total.y);
    EXPECT_EQ(b.text("Brick veneer").x, total.x);
    EXPECT_EQ(b.text("Wind Loads").x, total.x);
    EXPECT_EQ(b.row("BC 3 (mag)"), "BC 3 (mag) = 0.9 kPa");
    EXPECT_TRUE(b.canvas.textsWith("UDL").isEmpty());
    EXPECT_TRUE(b.canvas.textsWith("Live Loads").isEmpty());
    EXPECT_EQ(b.row("Wall Area"), "Wall Area = " + Kelvracompsystemdatadlg::GetAreaString(b.settings, 12.5) + " m");
    EXPECT_NO_THROW(b.text("2")); // the raised 2 of m2
    ASSERT_EQ(b.canvas.lines.size(), 1);
    EXPECT_EQ(b.canvas.lines.at(0).from.y(), total.y);

    VeroziZadiDataClass floor;
    floor.setMark("F1");
    floor.setDescription("Upper floor");
    // 7 stands for a kind the summary does not know.
    floor.setLocation(static_cast<LoadLocationTypeSet>(7));
    floor.setLiveLoad("1.5");
    floor.setPointLiveLoad(1.8);
    deadLoad(floor, "Flooring", 0.2, false);
    liveCase(floor, "3", "0");
    Block f;
    f.print(floor);
    EXPECT_EQ(f.row("UDL"), "UDL = 1.5 kPa");
    EXPECT_EQ(f.row("PL"), "PL = " + Kelvracompsystemdatadlg::GetForceString(f.settings, 1.8) + " kN");
    EXPECT_NO_THROW(f.text("Live Loads"));
    EXPECT_TRUE(f.canvas.textsWith("BC 3").isEmpty());
    // The heading is set in by three widths of "H" from the left edge at 100.
    EXPECT_EQ(f.text("Live Loads").x, 100 + 3 * NewKelvraGraf::GetMyTextWidth(f.canvas, "H"));
}

// The whole summary into a PDF: roofs, then walls, then floors; a block
// that does not fit the left column moves to the right one, one that does
// not fit there starts a new page.
TEST(LoadingSummary, PrintedToPDFInTwoColumns)
{
    ensureGuiApp();
    VeroziZadiModelClass model;
    auto add = [&](const QString& mark, LoadLocationTypeSet kind) {
        VeroziZadiDataClass* d = model.CreateAndAddLoadData();
        d->setMark(mark);
        d->setDescription("Block " + mark);
        d->setLocation(kind);
        d->setPitch(20);
        // Eight loads make each block tall enough for twenty blocks to fill more than one page. In
        // a roof, loads 1 to 4 lie on the slope and 5 to 8 on plan, so both groups are printed.
        for (int i = 1; i <= 8; ++i)
            deadLoad(*d, QStringLiteral("Load %1").arg(i), 0.1 * i, kind == ll_Roof && i <= 4);
        liveCase(*d, "1.5", "0");
    };
    // model order mixes the kinds; the summary sorts them
    add("FL1", ll_Floor);
    for (int i = 1; i <= 9; ++i)
        add(QStringLiteral("RF%1").arg(i), ll_Roof);
    add("WL1", ll_Wall);
    for (int i = 10; i <= 18; ++i)
        add(QStringLiteral("RF%1").arg(i), ll_Roof);
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    const QString name = folder.path() + "/loads.pdf";
    {
        KXPdfDocument pdf(name);
        KXFont font;
        settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        // The measuring canvas takes the resolution of the page. With another one the measured
        // block heights would not match the drawn ones, and the column breaks would fall in the
        // wrong places.
        PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
        VeroziZadiResults::ShowAllMarksToPrinter(page, measure, &pdf, model, settings, nullptr, 0,
                                                 folder.path() + u'/', nullptr, true);
        // The file must be complete before the tools below read it.
        pdf.close();
    }
    EXPECT_TRUE(run("qpdf", {"--check", name}).contains("No syntax or stream encoding errors"));
    // Set KEEP_PDF to a path to keep the PDF for viewing. QFile::copy does not replace a file that
    // is already there.
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(name, qEnvironmentVariable("KEEP_PDF"));
    const QString text = run("pdftotext", {"-layout", name, "-"});
    EXPECT_TRUE(text.contains("LOADING SUMMARY"));
    EXPECT_TRUE(text.contains("Total Roof Dead Load"));
    EXPECT_TRUE(text.contains("BC 3 (mag) = 1.5 kPa"));
    // every heading word with its page and place
    const QString bbox = run("pdftotext", {"-bbox", name, "-"});
    struct Place {
        int page;
        double x, y;
    };
    // Keeps the first place found for a mark. The pattern wants the mark to be the whole word, so
    // "RF1:-" at the end of a heading is not taken for RF1.
    QMap<QString, Place> at;
    int pageNo = 0;
    double pageWidth = 0;
    const QRegularExpression pageRe(R"re(<page width="([\d.]+)")re");
    const QRegularExpression wordRe(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([A-Z]{2}\d+)</word>)re");
    for (const QString& line : bbox.split('\n')) {
        if (auto m = pageRe.match(line); m.hasMatch()) {
            ++pageNo;
            pageWidth = m.captured(1).toDouble();
        } else if (auto w = wordRe.match(line); w.hasMatch() && !at.contains(w.captured(3))) {
            at.insert(w.captured(3), {pageNo, w.captured(1).toDouble(), w.captured(2).toDouble()});
        }
    }
    ASSERT_TRUE(at.contains("RF1") && at.contains("RF18") && at.contains("WL1") && at.contains("FL1"));
    // order: RF1..RF18, WL1, FL1 by page, column and height
    QStringList order;
    for (int i = 1; i <= 18; ++i)
        order << QStringLiteral("RF%1").arg(i);
    order << "WL1" << "FL1";
    // the right column begins beyond a quarter page right of the left one
    const double right = at.value("RF1").x + pageWidth / 4;
    // Tuples compare from the left: page first, then left column before right (false < true), then
    // height, where y grows down the page.
    auto key = [&](const QString& m) {
        const Place& p = at.value(m);
        return std::make_tuple(p.page, p.x > right, p.y);
    };
    // Strictly less, so two blocks in the same place would fail as well.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(key(order.at(i - 1)), key(order.at(i))) << order.at(i).toStdString();
    // the first block of the right column stands at the top of the column
    QString firstRight;
    for (const QString& m : order)
        if (at.value(m).page == 1 && at.value(m).x > right) {
            firstRight = m;
            break;
        }
    ASSERT_FALSE(firstRight.isEmpty());
    EXPECT_NEAR(at.value(firstRight).y, at.value("RF1").y, 1.0);
    EXPECT_GE(pageNo, 2);
    // The block after it stands in the same column, so the right column is filled downwards and
    // does not take just one block.
    EXPECT_NEAR(at.value(order.at(order.indexOf(firstRight) + 1)).x, at.value(firstRight).x, 1.0);
}
