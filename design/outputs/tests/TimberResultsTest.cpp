/*
 * Prints the timber design blocks (stress, deflection, bearing, notch, dynamics and I-joist chart
 * sheets) and checks wording, colours and numbers against closed-form beam results and the ratios
 * the calculation stored. The usual path builds a CalculatedMember, which has been calculated once
 * when its constructor returns, draws one block onto a PrintoutRecordingCanvas from a PrintLocRec
 * position, joins the recorded pieces into lines and searches them. A test that changes the
 * member's timber, loads or bearings must call calculate again before it prints. Blocks run twice,
 * with and without a PDF, must end at the same position, since a trial run measures the space the
 * real one takes. Stored results are read from a point's Values array, where the combination
 * number is added to a fixed offset: 80 for deflection over its limit, 160 for a design ratio.
 */
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "engine/loads/CombinationLabels.h"
#include "engine/timber/ZAVU1684.h"
#include "engine/timber/ZAVU1720.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <QMap>
#include <QProcess>

#include <set>

using namespace KelvraCompTimberResults;

namespace {

// The canvases that take part in layout checks get this one font, so the trial and the real pass
// measure the same widths and the line steps of 38 and 30 used in the assertions hold.
QFont arial8()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

// Builds points that carry a distance and nothing else, in the order given. The order matters
// because the tests name the expected point by its index in the list.
PointList pointsAt(std::initializer_list<int> dists)
{
    PointList list;
    for (int d : dists) {
        list.emplace_back();
        list.back().dist = d;
    }
    return list;
}

// Compares the absolute value of each stored distance, so the dist asked for must not be negative:
// pointAt(points, 2000) matches -2000 or 2000, whichever stands first, while asking for -2000
// would match nothing. The pointer goes into the caller's list and holds as long as that list is
// not changed; null means no point at that distance, which the tests assert against before using
// it.
const PointRec* pointAt(const PointList& points, int dist)
{
    for (const PointRec& p : points)
        if (std::abs(p.dist) == dist)
            return &p;
    return nullptr;
}

} // namespace

// The function returns the point of the first list and hands the point of the second list back
// through o. Both searches use the critical location stored for the kind of action asked for.
TEST(FindCriticialLoc, ThePointAtTheCriticalLocationOrTheFirst)
{
    const PointList here = pointsAt({0, 1000, -2000, 2000, 4000});
    const PointList other = pointsAt({0, 2000});
    const PointList none;
    CritRec crit;
    crit.SV[Moment].location_ = 2000;
    // No point lies at 1500, so for Shear both searches fall back to the first point of their
    // list.
    crit.SV[Shear].location_ = 1500;
    const PointRec* o = nullptr;
    EXPECT_EQ(FindCriticialLoc(&here, &other, crit, o, Moment), &here[2]); // |-2000| comes first
    EXPECT_EQ(o, &other[1]);
    EXPECT_EQ(FindCriticialLoc(&here, &other, crit, o, Shear), &here[0]);
    EXPECT_EQ(o, &other[0]);
    // With an empty second list there is no first point to fall back to, so the pointer passed in
    // must come back as it was; it is set to a recognisable point to show that.
    const PointRec* kept = &here[4];
    FindCriticialLoc(&here, &none, crit, kept, Moment);
    EXPECT_EQ(kept, &here[4]);
}

TEST(TableHelpers, HeadsAndColumns)
{
    const char* stress[] = {"F'b", "F't", "F's", "F'c", "E", "G", "F'p", "F'sj"};
    // The index is the column number of the grade table, 0 to 7 in the order of the array. Index
    // 11 is tried separately because it also has a head, while 9 has none.
    for (int k = 0; k < 8; ++k) {
        QString t;
        GetStressHead(k, t);
        EXPECT_EQ(t, QString::fromLatin1(stress[k]));
    }
    // The text is filled beforehand so that a head written by the call can be told from a call
    // that leaves its argument alone, as index 9 must.
    QString t = QStringLiteral("kept");
    GetStressHead(11, t);
    EXPECT_EQ(t, QStringLiteral("F'l"));
    t = QStringLiteral("kept");
    GetStressHead(9, t);
    EXPECT_EQ(t, QStringLiteral("kept"));
    GetNormHead(8, t);
    EXPECT_EQ(t, QStringLiteral("MOR"));
    GetNormHead(9, t);
    EXPECT_EQ(t, QStringLiteral("MOR"));

    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec column;
    column.TopX = 100;
    column.TopY = 900;
    column.BotX = 400;
    column.BotY = 950;
    // Only the top of the start record matters here: the new column goes back up to 500, while its
    // left edge comes from the right edge of the column just finished.
    PrintLocRec start;
    start.TopY = 500;
    ResetStartRect(column, start, u'P', c, 1.2);
    EXPECT_EQ(column.TopY, 500);
    // The next column begins at the old right edge, 400, plus a gap of 1.2 times the width of an
    // "H", cut to a whole number. The two bottom values return to 0 so that the new column builds
    // up its own extent.
    EXPECT_EQ(column.TopX, 400 + static_cast<int>(NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H")) * 1.2));
    EXPECT_EQ(column.BotX, 0);
    EXPECT_EQ(column.BotY, 0);
}

namespace {

// Runs DrawActionsList once for combination 1 and keeps what it drew, the total it returned and
// the heading flag. Each instance has its own canvas and flag, so two lists in one test do not
// affect each other.
struct ActionsList {
    PrintoutRecordingCanvas canvas;
    PrintLocRec at;
    // Starts false, as at the top of a page, and is set by the call once the design method heading
    // has been printed.
    bool heading = false;
    double value = 0;

    // The distance is taken without sign, as in pointAt, and the member must have a calculated
    // point there, because the result of the lookup is passed straight on.
    ActionsList(CalculatedMember& m, ActType kind, int dist)
    {
        canvas.setFont(arial8());
        at.TopX = 1000;
        at.TopY = 200;
        const PointList& points = *m.calc.GetXPNstartLoc_(1);
        value = DrawActionsList(canvas, nullptr, at, *m.settings, heading, nullptr, m.loadsX(), true, true,
                                *m.calc.GetPcontSpans_(1), m.memX(), u'P', 1.0, nullptr, pointAt(points, dist), 0, 1,
                                kind, 1);
    }
};

} // namespace

// A simply supported member under a uniform load: the moment at mid-span
// is wL^2/8 and the shear at the support wL/2, each the listed base case
// times its factor.
TEST(DrawActionsList, UniformLoadAgainstClosedForms)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    // The factor of base case 1 in combination 1; a test multiplies its hand-worked action by it,
    // so the check does not depend on the size of the factor. Here 2 kN/m over 4 m gives a moment
    // of 2 x 16 / 8 = 4 kN.m and an end shear of 2 x 4 / 2 = 4 kN, each times f.
    const double f = m.factor(1, 1);
    ActionsList moment(m, Moment, 2000);
    EXPECT_NEAR(moment.value, f * 2 * 4 * 4 / 8.0, 1e-9);
    EXPECT_TRUE(moment.heading);
    // The words after the colon follow the member's Complex_ flag, so the expected heading is put
    // together from the calculated data and not fixed to one method.
    const auto* heading = moment.canvas.firstText(
        QStringLiteral("PERMISSABLE STRESS DESIGN : ")
        + (m.memX().Complex_ ? QStringLiteral("COMPLEX ANALYSIS") : QStringLiteral("SIMPLE ANALYSIS")));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    EXPECT_TRUE(heading->underline);
    const auto title = moment.canvas.textsWith(QStringLiteral("Moment_____"));
    ASSERT_FALSE(title.isEmpty());
    // The title is filled with underscores to 60 characters: 6 letters of "Moment" and 54
    // underscores. The combined block keeps the same width with 23 letters and 37 underscores.
    EXPECT_EQ(title.first().text, QStringLiteral("Moment") + QString(54, u'_'));
    EXPECT_EQ(title.first().colour, QColor(0, 0, 255));
    // The complete line serves as the failure message only. The search starts at the "=", because
    // the recorder holds the text before it as a separate piece.
    const QString total = QStringLiteral("Total  = ") + Kelvracompsystemdatadlg::GetForceString(*m.settings, moment.value)
        + QStringLiteral(" kN.m");
    // written in pieces about its "="
    EXPECT_FALSE(moment.canvas.textsWith(QStringLiteral("= ") + Kelvracompsystemdatadlg::GetForceString(*m.settings, moment.value) + QStringLiteral(" kN.m")).isEmpty())
        << total.toStdString();
    EXPECT_FALSE(moment.canvas.textsWith(QStringLiteral("BaseCase ")).isEmpty());

    // A fresh list has a fresh heading flag, so the heading is expected again here, exactly once.
    // The shear is compared without sign because its sign depends on the side of the support that
    // is looked at.
    ActionsList shear(m, Shear, 0);
    EXPECT_NEAR(std::abs(shear.value), f * 2 * 4 / 2.0, 1e-9);
    // the heading once per page
    EXPECT_TRUE(shear.canvas.textsWith(QStringLiteral("PERMISSABLE")).size() == 1);
}

TEST(DrawActionsList, NoActionSaysSoRightJustifiedInBlue)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    // The member carries no axial load, so the total is exactly 0 and the list is replaced by one
    // sentence. The search finds the sentence by its words, then the full comparison fixes its
    // leading blanks.
    ActionsList axial(m, Axial, 2000);
    EXPECT_EQ(axial.value, 0.0);
    const auto none = axial.canvas.textsWith(QStringLiteral("No Shear at this location"));
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.first().text, QStringLiteral("                No Shear at this location"));
    EXPECT_EQ(none.first().colour, QColor(0, 0, 255));
}

namespace {

// Collects pointers into the member, the measuring canvas and the page list and owns none of them,
// so all must outlive the input. The combination and the critical-location switch keep the
// defaults of the struct; a test that needs other values sets them before it builds a page
// context.
KelvraResults2::TDetailedCalcsInput inputOf(CalculatedMember& m, KXCanvas* measure,
                                            const KelvraResults2::TMemberPages* pages)
{
    KelvraResults2::TDetailedCalcsInput in;
    in.Measure = measure;
    in.Settings = m.settings.get();
    in.SystemData = &m.system;
    in.TimberProp = &m.timber;
    in.CalcData = &m.calc;
    in.Member = &m.comp;
    // The slash is added because the folder path comes without one and the setting is used as a
    // prefix, as with the system data built elsewhere in these tests.
    in.ProgramFolder = m.folder.path() + u'/';
    in.Pages = pages;
    in.Device = u'P';
    return in;
}

} // namespace

// Kind Section leaves the position; a block with no such action lists it
// alone; the trial and the real run end at the same line.
TEST(DrawTimberActionDetails, SectionZeroActionAndTrialAgreement)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    const KelvraResults2::TDetailedCalcsInput in = inputOf(m, &c, nullptr);
    // The members after the input are the canvas, the PDF and the point to print at. A null PDF
    // stands for the measuring pass.
    KelvraResults2::TPageContext page{in, &c, nullptr, nullptr, nullptr};
    PrintLocRec p;
    p.TopX = 1000;
    p.TopY = 300;
    // Kept as the reference position: the Section kind must leave the record equal to it, and the
    // later runs all start from it.
    const PrintLocRec before = p;
    DrawTimberActionDetails(page, c, nullptr, Section, 0, p);
    EXPECT_EQ(p, before);
    EXPECT_TRUE(c.texts.isEmpty());

    // A kind without any action still takes up room, so the position has to move down although a
    // single message is all that is listed.
    DrawTimberActionDetails(page, c, nullptr, Axial, 0, p);
    EXPECT_GT(p.TopY, before.TopY);
    EXPECT_EQ(c.textsWith(QStringLiteral("No Shear at this location")).size(), 1);

    for (ActType kind : {Shear, Moment, Deflect}) {
        SCOPED_TRACE(int(kind));
        PrintoutRecordingCanvas trialCanvas, realCanvas;
        trialCanvas.setFont(arial8());
        realCanvas.setFont(arial8());
        // Each run needs its own context, because a context remembers that its heading has been
        // printed. With a shared one the second run would leave the heading out and end higher
        // than the first.
        KelvraResults2::TPageContext trialPage{in, &trialCanvas, nullptr, nullptr, nullptr};
        KelvraResults2::TPageContext realPage{in, &realCanvas, nullptr, nullptr, nullptr};
        PrintLocRec a = before, b = before;
        DrawTimberActionDetails(trialPage, trialCanvas, nullptr, kind, 0, a);
        DrawTimberActionDetails(realPage, realCanvas, nullptr, kind, 0, b);
        EXPECT_EQ(a.TopY, b.TopY);
        // More than three lines of 38 must have been used, which shows that a block was really
        // laid out and that the two runs do not agree merely by doing nothing.
        EXPECT_GT(a.TopY, before.TopY + 3 * 38);
        EXPECT_FALSE(realCanvas.textsWith(QStringLiteral("Total")).isEmpty());
    }
}

// Through the page driver to PDF: the timber blocks appear in the order of
// the kinds, and no message is shown.
TEST(DrawTimberActionDetails, PrintedThroughThePageDriver)
{
    // Qt needs its gui application object before fonts can be measured and painted into a PDF.
    ensureGuiApp();
    // Declared before the member, so a message raised while the member is calculated would be
    // recorded as well as one raised during printing.
    ScriptedPrompts prompts;
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    KelvraResults2::TMemberPages pages;
    FillMemberPages(pages);
    CalcsPrinting printing = printingOf(m, &pages);
    const QString file = m.folder.path() + QStringLiteral("/timber.pdf");
    {
        KXPdfDocument pdf(file);
        printing.print(pdf, {1});
        // The document has to be closed, and closed successfully, before another process reads the
        // file. The inner scope ends the document's life at the same point.
        ASSERT_TRUE(pdf.close());
    }
    QProcess p;
    // The test needs the pdftotext program on the search path. The layout option keeps the columns
    // in their places on the page, and the last argument sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Also false when the program could not be started, so the assertion covers a machine without
    // it as well as a run longer than 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // indexOf gives -1 for text that is absent. The heading is checked to be at 0 or beyond, and
    // each following index must be greater than the one before, so the chain of comparisons also
    // proves that all four texts are there.
    const qsizetype heading = text.indexOf(QStringLiteral("PERMISSABLE STRESS DESIGN : "));
    const qsizetype shear = text.indexOf(QStringLiteral("Shear______"));
    const qsizetype moment = text.indexOf(QStringLiteral("Moment______"));
    const qsizetype deflection = text.indexOf(QStringLiteral("Deflection______"));
    EXPECT_GE(heading, 0) << text.toStdString();
    EXPECT_LT(heading, shear);
    EXPECT_LT(shear, moment);
    EXPECT_LT(moment, deflection);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

namespace {

// The box of the drawn (non-white) pixels of a cross-section of `pieces`
// 240 x 45 pieces drawn into a 300 x 300 box.
QRect drawnSection(int pieces)
{
    ensureGuiApp();
    TTimberProp timber;
    timber.Load(mct_Australia, shippedData(), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 240, 45,
                pieces, false);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas canvas(&image, &painter);
    DrawTimCrossSection(mct_Australia, canvas, 0.0, timber, QStringLiteral("B1"), shippedData(), QRect(50, 50, 300, 300),
                        nullptr);
    // The painter must be finished before the pixels are read, since QPainter may still hold
    // drawing for the image until then.
    painter.end();
    // Starts as a null rectangle. Uniting a null rectangle with another gives the other, so the
    // first coloured pixel sets the box and the rest widen it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

// Pieces deeper than wide stand side by side, fitted into the box.
TEST(DrawTimCrossSection, PiecesSideBySideInsideTheBox)
{
    const QRect one = drawnSection(1);
    const QRect two = drawnSection(2);
    ASSERT_FALSE(one.isEmpty());
    ASSERT_FALSE(two.isEmpty());
    // The box allows 301 pixels because a line drawn on the far edge falls on pixel 50 + 300 =
    // 350, while QRect(50, 50, 300, 300) ends at 349.
    EXPECT_TRUE(QRect(50, 50, 301, 301).contains(one));
    EXPECT_TRUE(QRect(50, 50, 301, 301).contains(two));
    // A 240 x 45 piece has a ratio of 5.33. Fitted to a height of 300 it is about 56 pixels wide,
    // so one pixel of outline already moves the ratio by about 0.1; the tolerance of 0.6 leaves
    // room for a few. Two pieces are 90 wide against 240 deep, a ratio of 0.375, and the smaller
    // tolerance fits that smaller number.
    EXPECT_NEAR(double(one.height()) / one.width(), 240.0 / 45, 0.6);
    EXPECT_NEAR(double(two.width()) / two.height(), 2 * 45.0 / 240, 0.05);
}

// A 300 x 50 sawn beam, 290 x 45 after its undersize limits: CSA = bd, Z = bd^2/6, I = bd^3/12 about both axes,
// its F-grade properties in eight columns and no normalisation table.
TEST(DisplayTimberSectionNotes, SawnBeamPropertiesAgainstClosedForms)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    at.TopX = 1200;
    at.TopY = 300;
    // The function gives the bottom of the block both as its result and in the position record,
    // and the two must agree.
    const int bottom = DisplayTimberSectionNotes(mct_Australia, c, nullptr, *m.settings, m.timber, shippedData(), m.comp,
                                                 m.memX(), u'P', at, nullptr);
    EXPECT_EQ(bottom, at.BotY);
    EXPECT_GE(at.TopY, at.BotY);
    EXPECT_NE(c.firstText(QStringLiteral("Section Properties for 300x50 F17 Seasoned Hardwood")), nullptr);
    // Looks for the value inside any recorded piece, wherever it stands. It proves that a number
    // was printed, not in which row; the position of a value under its head is checked separately
    // at the end.
    auto shows = [&](const QString& value) {
        return std::any_of(c.texts.begin(), c.texts.end(),
                           [&](const PrintoutRecordingCanvas::Text& t) { return t.text.contains(value); });
    };
    // the properties are those of the section less its undersize limits
    ASSERT_NE(c.firstText(QStringLiteral("Depth UnderSize Limit = 10.0,    Width UnderSize Limit = 5.0")), nullptr);
    // With b = 45 and d = 290 the area is 13050 mm2. About the major axis Z = 45 x 290 x 290 / 6 =
    // 630750 mm3 and I = 91458750 mm4, printed in thousands and millions as 630.75 and 91.46.
    // About the minor axis b and d change places, giving 97.875 and 2.202.
    const double b = 50 - 5, d = 300 - 10;
    EXPECT_TRUE(shows(Kelvracompsystemdatadlg::GetAreaString(*m.settings, b * d)));
    EXPECT_TRUE(shows(Kelvracompsystemdatadlg::GetInertiaString(*m.settings, b * d * d / 6 / 1000)));
    EXPECT_TRUE(shows(Kelvracompsystemdatadlg::GetInertiaString(*m.settings, b * d * d * d / 12 / 1e6)));
    EXPECT_TRUE(shows(Kelvracompsystemdatadlg::GetInertiaString(*m.settings, d * b * b / 6 / 1000)));
    EXPECT_TRUE(shows(Kelvracompsystemdatadlg::GetInertiaString(*m.settings, d * b * b * b / 12 / 1e6)));
    EXPECT_NE(c.firstText(QStringLiteral("F17 Properties")), nullptr);
    for (const char* head : {"F'b", "F't", "F's", "F'c", "E", "G", "F'p", "F'sj"})
        EXPECT_NE(c.firstText(QString::fromLatin1(head)), nullptr) << head;
    EXPECT_TRUE(c.textsWith(QStringLiteral("Normalisation")).isEmpty());
    EXPECT_TRUE(c.textsWith(QStringLiteral("laminations")).isEmpty()); // one piece
    // the grade properties of the shipped F17 list, word by word
    const QStringList grade = KelvraCompTimber::ReadFGradeProperties(mct_Australia, shippedData(), QStringLiteral("F17"),
                                                                     m.memX().UseLS_, m.memX().SoftWood_)
                                  .split(u' ', Qt::SkipEmptyParts);
    // There are eight columns, so fewer than eight words would leave a column without a value, and
    // grade.at(0) below could be out of range.
    ASSERT_GE(grade.size(), 8);
    const auto* fb = c.firstText(QStringLiteral("F'b"));
    const auto* value = c.firstText(grade.at(0));
    ASSERT_NE(value, nullptr);
    // The same x as its head and a greater y mean that the first grade value stands directly under
    // F'b.
    EXPECT_EQ(value->x, fb->x);
    EXPECT_GT(value->y, fb->y);
}

// A load ratio of 0.25 is printed as an upper bound, "r <= ", and a larger one, here 0.4, as an
// equality. The rho value is printed in both cases as the record holds it.
TEST(ShowRhocalcs, QuarterPrintsAtMost)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    const struct {
        double r;
        const char* relation;
    } cases[] = {{0.25, ": r <= "}, {0.4, ": r = "}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.r);
        PointRec p;
        // The first index is the combination, the second the kind of action; both must match the
        // arguments of the call for the ratio to be found.
        p.LoadRat[1][Moment] = k.r;
        p.rho = 0.93;
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        ShowRhocalcs(c, nullptr, at, QStringLiteral("|:"), settings, p, 1);
        const QString expected = QString::fromLatin1(k.relation) + Kelvracompsystemdatadlg::GetStress_ratioString(settings, k.r);
        EXPECT_EQ(c.textsWith(expected).size(), 1) << expected.toStdString();
        EXPECT_EQ(c.textsWith(QStringLiteral("= ") + Kelvracompsystemdatadlg::GetStress_ratioString(settings, 0.93)).size(), 1);
    }
}

// An I-joist's chart values, read from its product record, with the
// second moment of area in mm^4.
TEST(DisplayChartSectionNotes, IJoistChartValues)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TTimberProp joist;
    // The two sizes are the product's depth and width, and the final argument is true for this
    // product where the sawn section above passes false. The next assertion makes sure the chart
    // values being tested belong to a manufactured section.
    ASSERT_TRUE(joist.Load(mct_Australia, shippedData(), QStringLiteral("I-Joist"), QStringLiteral("240x45"), 240, 45, 1,
                           true));
    ASSERT_TRUE(joist.GetManufactured());
    // No calculation is run: the block needs just the timber record, the spacing and a few member
    // settings, so they are filled in by hand.
    TKelvracompData member;
    member.Putmat(u'T');
    TTimberRecord t;
    t.Timber = QStringLiteral("I-Joist");
    t.Grade = QStringLiteral("240x45");
    t.Depth = 240;
    t.Width = 45;
    t.NumberOf = 1;
    member.PutTimberRecord(t);
    member.PutSpacing(450);
    TMemData md;
    // Set by hand because no calculation has filled this record. The capacity factor expected
    // further down, 0.9 for shear, is the one for limit states and structural application 1.
    md.UseLS_ = true;
    md.StructuralApplication = 1;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    at.TopX = 1200;
    DisplayChartSectionNotes(mct_Australia, c, nullptr, settings, shippedData(), joist, member, md, u'P', at, nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("Section Properties")), nullptr);
    EXPECT_FALSE(c.textsWith(QStringLiteral(" at spacing of 450 mm c/c")).isEmpty());
    // The member has no restraint spacings set, and both restraints are then printed with the word
    // SPN in place of a length.
    EXPECT_NE(c.firstText(QStringLiteral("Top Restraint at SPN mm c/c, Bottom Restraint at SPN mm c/c")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("Depth = 240 mm")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("Flange Width = 45 mm")), nullptr);
    // The length is asked of the product record, so the check follows the shipped data if a value
    // there changes.
    EXPECT_NE(c.firstText(QStringLiteral("Min end bearing length = ") + QString::number(joist.GetManEndReactLenghtMin())
                          + QStringLiteral(" mm")),
              nullptr);
    EXPECT_FALSE(c.textsWith(QStringLiteral(" shear = 0.9")).isEmpty());
    EXPECT_FALSE(c.textsWith(QStringLiteral(" mm")).isEmpty());
    EXPECT_TRUE(c.textsWith(QStringLiteral("x 10")).size() >= 2);
    // the units a second moment of area and a moment have
    bool mm4 = false;
    // An exponent is raised and so recorded as a piece of its own. The unit mm4 therefore shows up
    // as " mm" directly followed by "4", and the loop looks for that pair; its bound also copes
    // with an empty recording.
    for (int i = 0; i + 1 < c.texts.size(); ++i)
        if (c.texts[i].text == QStringLiteral(" mm") && c.texts[i + 1].text == QStringLiteral("4"))
            mm4 = true;
    EXPECT_TRUE(mm4);
    // Moments must carry kN.m. The text "kN/m " would be the unit of a line load, so none may
    // appear on this sheet.
    EXPECT_TRUE(c.textsWith(QStringLiteral("kN/m ")).isEmpty());
    EXPECT_FALSE(c.textsWith(QStringLiteral(" kN.m")).isEmpty());
}

namespace {

// Prints the dynamics block for a single span from values filled in by hand and keeps the canvas
// and the joined lines. The settings, the member and their folder live only in the constructor, so
// nothing kept here may point into them.
struct Dynamics {
    PrintoutRecordingCanvas canvas;
    QStringList lines;

    // The factors are thirteen words separated by blanks. The tests below rely on three of them:
    // the first switches the natural-frequency check on with 1, the fifth is the allowable
    // frequency, and the last switches the static point-load check on with 1. By default only the
    // point-load check runs.
    Dynamics(int span, bool euro, const char* factors = "0 0 40 0 8 0.4 0.6 0.04 40 1.3 0.12 0.9 1")
    {
        TestFolder folder;
        TKelvraSystemData settings(folder.path() + u'/');
        TSystemData system;
        TKelvracompData member;
        member.PutSpacing(450);
        member.PutNaturalFrequencyFactors(QString::fromLatin1(factors));
        // chip-board flooring, as a crossing member of E 3000 MPa
        member.PutCrossGrade(QStringLiteral("3000"));
        TMemData md;
        md.YMod_ = 14000;
        // The second moment of area of a 50 x 300 section in mm4, 112500000. The expected
        // deflections and stiffnesses repeat this formula, so both places must change together.
        md.Ixx_ = 50.0 * 300 * 300 * 300 / 12;
        md.CMWidth_ = 1000;
        md.CMDepth_ = 19;
        md.CMYMod_ = 7000;
        md.CMSpace_ = 450;
        md.UseEuroCodeDynamicEquations = euro;
        ContSpanRec spans;
        // Spans are counted from 1, so the single span goes into element 1 and also makes up the
        // whole length.
        spans.Cont_span[1] = span;
        spans.TotLength = span;
        spans.NumSpans = 1;
        canvas.setFont(arial8());
        PrintLocRec at;
        DrawDynamicDetails(canvas, nullptr, at, settings, system, member, md, spans);
        // the lines as printed, their pieces joined
        QMap<int, QString> byY;
        for (const auto& t : canvas.texts)
            byY[t.y] += t.text;
        lines = byY.values();
    }
    // Gives the highest line on the page that contains the part, or an empty string, so a test can
    // check for absence with isEmpty.
    QString lineWith(const QString& part) const
    {
        for (const QString& l : lines)
            if (l.contains(part))
                return l;
        return QString();
    }
};

// Reads the first word after the label as a number: "Allowable Deflection = 1.8 mm" with the label
// "= " gives 1.8. Without the label the result is NaN, which fails any EXPECT_NEAR, so a line that
// was not printed cannot pass by accident. A word that is not a number reads as 0.
double numberAfter(const QString& line, const QString& label)
{
    const qsizetype at = line.indexOf(label);
    return at < 0 ? std::nan("") : line.mid(at + label.size()).split(u' ', Qt::SkipEmptyParts).value(0).toDouble();
}

} // namespace

// The static point-load check allows 1.8 mm up to 4200 mm with the
// Euro-code equations and 8.77/L^1.1 (L in m) beyond; 2 mm up to 9999 mm
// without them.
TEST(DrawDynamicDetails, AllowableDeflectionBySpan)
{
    // Each pair stands on both sides of a limit. At 4201 mm the formula gives 8.77 / 4.201^1.1 =
    // 1.81, so close to 1.8 that the printed value alone would not tell the branches apart; the
    // formula flag checks that the equation line is there. At 10 m the other equation gives 6.6 /
    // 12.59 = 0.52.
    const struct {
        int span;
        bool euro;
        double allowed;
        bool formula;
    } cases[] = {{4200, true, 1.8, false},
                 {4201, true, 8.77 / std::pow(4.201, 1.1), true},
                 {9999, false, 2.0, false},
                 {10000, false, 6.6 / std::pow(10.0, 1.1), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Dynamics d(c.span, c.euro);
        EXPECT_EQ(!d.lineWith(QStringLiteral("Using the equation ")).isEmpty(), c.formula);
        if (c.formula) {
            // its "^" raises the exponent into a piece of its own
            const QString base = c.euro ? QStringLiteral("8.77/spn") : QStringLiteral("6.6/spn");
            EXPECT_EQ(d.canvas.textsWith(QStringLiteral("Using the equation ") + base).size(), 1);
        }
        // The tolerance of 0.051 is half a unit of a value printed with one decimal, plus a little
        // for the comparison itself.
        EXPECT_NEAR(numberAfter(d.lineWith(QStringLiteral("Allowable Deflection = ")), QStringLiteral("= ")), c.allowed,
                    0.051);
        // the load distribution factor printed with the constant it uses
        const QString g41 = d.lineWith(QStringLiteral("g41 = "));
        ASSERT_TRUE(g41.startsWith(QStringLiteral("g41 = 0.88 - 0.34 x log("))) << g41.toStdString();
        // The factor is worked out again from the numbers the block printed, not from the engine.
        // That proves the printed equation leads to the printed result; the printed inputs are
        // rounded, hence the tolerance of 0.002.
        const double hc = numberAfter(d.lineWith(QStringLiteral("=> hc =")), QStringLiteral("=> hc ="));
        const double hb = numberAfter(d.lineWith(QStringLiteral("=> hb = ")), QStringLiteral("=> hb = "));
        const int nc = static_cast<int>(numberAfter(d.lineWith(QStringLiteral("Now, with nc = ")), QStringLiteral("nc = ")));
        // The factor is held between 0.2 and 1.0, so the expected value is clamped in the same way
        // before the comparison.
        const double expected = std::clamp(0.88 - 0.34 * std::log10(nc * hc / hb + 0.44), 0.2, 1.0);
        EXPECT_NEAR(numberAfter(g41, QStringLiteral("0.44) = ")), expected, 0.002);
        // the unit point load's deflection of a single span, 1 kN L^3 g41 / 48EI
        const double I = 50.0 * 300 * 300 * 300 / 12;
        // The load of 1 kN is written as 1000 N to fit lengths in mm and stresses in MPa. For a
        // span of 4200 mm the fraction without the factor is 7.4088e13 / 7.56e13 = 0.98 mm, which
        // the distribution factor then reduces.
        EXPECT_NEAR(numberAfter(d.lineWith(QStringLiteral("Calculated Deflection = ")), QStringLiteral("= ")),
                    1000.0 * std::pow(double(c.span), 3) * expected / (14000 * I * 48), 0.051);
        const QString ratio = d.lineWith(QStringLiteral("Deflection Ratio = "));
        EXPECT_TRUE(ratio.contains(QStringLiteral("therefore"))) << ratio.toStdString();
    }
    // neither check asked for: the heading alone
    Dynamics none(4200, true, "0 0 40 0 8 0.4 0.6 0.04 40 1.3 0.12 0.9 0");
    EXPECT_EQ(none.lines, (QStringList{QStringLiteral("Dynamics Details")}));
}

// The floor the point load spreads over: its width, the flooring's
// thickness and its crossing grade.
TEST(DrawDynamicDetails, TheFlooringLineNamesTheCrossingGrade)
{
    // The thickness of 19 comes from CMDepth_ and the 3000 from the crossing grade, not from the
    // modulus of 7000 used for the stiffness. The comparison covers the whole line, including its
    // spacing.
    Dynamics d(4200, true);
    EXPECT_EQ(d.lineWith(QStringLiteral("Design Floor Width =")).toStdString(),
              "Design Floor Width =4200 mm  consisting of 19 mm Thick 3000 MPa flooring");
}

// The shear deflection adds factor x J2 x each base case's shear
// deflection; the live-load part leaves out the creeping cases.
TEST(GetTotShearDef, SumsFactoredShearDeflectionsAndTheLivePart)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5")});
    ASSERT_FALSE(m.halted);
    PointRec p;
    // Element 240 + k holds the shear deflection of base case k. The point is made by hand with
    // simple values, so the sums depend only on the factors and on J2 of the two cases.
    p.IntAct[Deflect].Values[240 + 1] = 0.4;
    p.IntAct[Deflect].Values[240 + 2] = 0.3;
    TMemData& md = m.memX();
    bool error = false;
    const QString des = md.DesStr2.toQString();
    const int LC = 2;
    double total = 0, live = 0;
    const double shear[] = {0.4, 0.3};
    // The expected sums are built term by term. A case whose J2 is above 1 creeps and counts in
    // the total only; the test ends by requiring the live part to be smaller, so at least one such
    // case must have a real share in this combination.
    for (int k = 1; k <= 2; ++k) {
        const double f = m.loadsX().GetCF(LC, k, des, error);
        const double j2 = m.loadsX().GetJ2(k, LC, md.Moisture_, error);
        total += f * j2 * shear[k - 1];
        if (j2 <= 1.0)
            live += f * j2 * shear[k - 1];
    }
    ASSERT_GT(total, 0.0);
    EXPECT_DOUBLE_EQ(GetTotShearDef(p, md, m.loadsX(), LC), total);
    EXPECT_DOUBLE_EQ(GetLLShearDef(p, md, m.loadsX(), LC), live);
    EXPECT_LT(GetLLShearDef(p, md, m.loadsX(), LC), GetTotShearDef(p, md, m.loadsX(), LC)); // the dead load creeps
}

TEST(ShowK12ComplexCalcs, ThreeDerivations)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TResData restraints;
    TMemData md;
    // Draws one record on a canvas of its own and hands the canvas back for the checks. The tab
    // position is set to 3 and must be 3 again afterwards, because the caller's column layout
    // would shift if the block kept its own tab.
    auto run = [&](const ComplexRec& c, bool continuous) {
        PointRec p;
        p.Pcomplex = c;
        p.ContinuousRest = continuous;
        auto canvas = std::make_unique<PrintoutRecordingCanvas>();
        canvas->setFont(arial8());
        PrintLocRec at;
        at.tab = 3;
        ShowK12ComplexCalcs(*canvas, nullptr, at, settings, restraints, md, p);
        EXPECT_EQ(at.tab, 3);
        return canvas;
    };
    // The derivation is chosen by which fields of the record are filled. With a g25 value the
    // block explains the route through equation C6 and prints the factor with two decimals.
    ComplexRec g25;
    g25.G25_[2] = 1.7;
    g25.MLocCrit = 12.5;
    const auto first = run(g25, false);
    EXPECT_NE(first->firstText(QStringLiteral("Using Complex Method Derivation (Append (E)) with [ Y-Y axis FREE ]")), nullptr);
    EXPECT_FALSE(first->textsWith(QStringLiteral(" = 1.70.  Using Cl. (C6), Mcr = ")).isEmpty());

    ComplexRec tables;
    tables.G26 = 0.5;
    tables.G27 = 0.6;
    // This value in S1complexC9 makes the block report that C9 has no solution, while the g26 and
    // g27 taken from the table are still printed.
    tables.S1complexC9 = -999;
    const auto second = run(tables, false);
    EXPECT_NE(second->firstText(QStringLiteral(" C9 cannot be solved ")), nullptr);
    EXPECT_FALSE(second->textsWith(QStringLiteral("From Table C6  g26 = 0.50 g27 = 0.60")).isEmpty());

    ComplexRec restrained;
    // A point restrained continuously has no practical buckling moment: the very large Mcr is
    // printed as "oo" and not as a number.
    restrained.Mcr[1] = 2e10;
    const auto third = run(restrained, true);
    EXPECT_NE(third->firstText(QStringLiteral("Continuously restrained")), nullptr);
    EXPECT_NE(third->firstText(QStringLiteral("From C10 Mcr = oo")), nullptr);
}

TEST(ShowSharingDetails, SimpleMethodLinesAndNoneWithoutARecord)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    PrintoutRecordingCanvas none;
    none.setFont(arial8());
    PrintLocRec at;
    // Without a record the block must print nothing at all, not even its heading.
    ShowSharingDetails(none, nullptr, at, nullptr, m.loadsX(), m.memX(), 1);
    EXPECT_TRUE(none.texts.isEmpty());

    TCalcLoadReduct r;
    r.Spn = 4000;
    r.Spc = 600;
    // The second index is the base load case, 1 here, which matches the "BLC = 1" line expected
    // below. The value appears with two decimals after the "=>".
    r.G4_val[2][1] = 0.8;
    // A copy of the member data, so the simple method and its factor text can be set without
    // touching the calculated member.
    TMemData md = m.memX();
    md.Complex_ = false;
    md.ConDistFactStr_ = QStringLiteral("1.0 - 0.2");
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    ShowSharingDetails(c, nullptr, at, &r, m.loadsX(), md, 1);
    EXPECT_NE(c.firstText(QStringLiteral("Load Distribution Calculations")), nullptr);
    EXPECT_TRUE(c.firstText(QStringLiteral("Load Distribution Calculations"))->underline);
    EXPECT_NE(c.firstText(QStringLiteral("Load Sharing Applied")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("for BLC = 1 & with Span (L) = 4000, Spacing (s) = 600")), nullptr);
    EXPECT_EQ(c.textsWith(QStringLiteral(" = 1.0 - 0.2 => 0.80")).size(), 1);
}

namespace {

// The lines of a block as printed, their pieces joined.
QStringList joinedLines(const PrintoutRecordingCanvas& c)
{
    QMap<int, QString> byY;
    for (const auto& t : c.texts)
        byY[t.y] += t.text;
    return byY.values();
}

// Gives the first line that contains the part, in the order of the list, or an empty string. Many
// checks use the empty result to show that a line was not printed.
QString lineWith(const QStringList& lines, const QString& part)
{
    for (const QString& l : lines)
        if (l.contains(part))
            return l;
    return QString();
}

} // namespace

// The bending block of a uniformly loaded beam at mid-span: M = wL^2/8, the
// stress M/Z of the undersized section, and the ratio the engine found.
TEST(MomentDetails, UniformLoadAtMidSpan)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    const TMemData& md = m.memX();
    // The wording and the stresses checked below belong to permissible stress design; a member
    // calculated in limit states would print other lines.
    ASSERT_FALSE(md.UseLS_);
    const PointRec* mid = pointAt(*m.calc.GetXPNstartLoc_(1), 2000);
    ASSERT_NE(mid, nullptr);
    // With 2 kN/m over 4 m this is 4 kN.m times the factor. It is passed to the block as the
    // acting moment, so the printed stress can be compared with the same number.
    const double M = m.factor(1, 1) * 2 * 4 * 4 / 8.0;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    at.TopX = 1000;
    const TResData res;
    MomentDetails(c, nullptr, at, *m.settings, true, m.calc.GetBasicWS(), *m.calc.GetPcontSpans_(1), m.system, res, nullptr,
                  m.loadsX(), md, M, mid, 1);
    const QStringList lines = joinedLines(c);
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Critical Location at 2000mm from the LHE")).isEmpty());
    EXPECT_FALSE(lineWith(lines, QStringLiteral("'M'    = ") + Kelvracompsystemdatadlg::GetMomentString(*m.settings, M)).isEmpty());
    // The section modulus of the 45 x 290 section is 630750 mm3. The factor 1e6 turns kN.m into
    // N.mm, so 4 kN.m gives 4000000 / 630750 = 6.34 MPa.
    const double Z = 45.0 * 290 * 290 / 6;
    const QString stress = lineWith(lines, QStringLiteral("Actual Bending Stress"));
    EXPECT_TRUE(stress.contains(Kelvracompsystemdatadlg::GetStressString(*m.settings, M * 1e6 / Z))) << stress.toStdString();
    const QString ratio = lineWith(lines, QStringLiteral("Stress Ratio ="));
    // The ratio stored for combination 1 during the calculation. The block works its ratio out
    // while printing, and this is where the two have to meet.
    const double engine = mid->IntAct[Moment].Values[160 + 1];
    EXPECT_TRUE(ratio.contains(QStringLiteral("= ") + Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, engine)))
        << ratio.toStdString() << " engine " << engine;
    // A ratio of exactly 1.0 passes. The two endings differ in their number of blanks, which the
    // comparison includes.
    EXPECT_TRUE(ratio.endsWith(engine <= 1.0 ? QStringLiteral("  ... OK") : QStringLiteral(" ... BENDING FAILURE")));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Considering Member Stability")).isEmpty());
}

// The shear block at the support: V = wL/2 and the ratio the engine found.
TEST(ShearDetails, UniformLoadAtTheSupport)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    PointList& points = *m.calc.GetXPNstartLoc_(1);
    // pointAt returns a const pointer although the list itself can be changed; the block takes the
    // point by non-const reference, so the const is removed again here.
    PointRec* support = const_cast<PointRec*>(pointAt(points, 0));
    ASSERT_NE(support, nullptr);
    const double V = m.factor(1, 1) * 2 * 4 / 2.0;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    ShearDetails(c, nullptr, at, *m.settings, false, m.calc.GetBasicWS(), m.loadsX(), V, m.memX(), *support, 0, 1);
    const QStringList lines = joinedLines(c);
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Applied Lateral Shear       'V'    = ")
                                     + Kelvracompsystemdatadlg::GetForceString(*m.settings, V)).isEmpty());
    // The largest shear stress in a rectangle is 1.5 V / A. With V in kN the factor becomes 1.5 x
    // 1000 = 1500, so 4 kN on 45 x 290 mm gives 6000 / 13050 = 0.46 MPa.
    const double fs = V * 1500 / (45.0 * 290);
    EXPECT_FALSE(lineWith(lines, QStringLiteral("fs = ") + Kelvracompsystemdatadlg::GetStressString(*m.settings, fs)).isEmpty());
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Basic Shear Stress F's = ")).isEmpty());
    // The block was called with the critical-location switch off, so the line naming that location
    // must be absent; the bending test passes true and expects it.
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Critical Location")).isEmpty());
}

TEST(GetAxialStr, CapacityOfOneAxis)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    WorkStressRec basic, capacity;
    basic.F_c = 13.0;
    capacity.F_c = 0.8;
    TMemData md;
    md.CSA_ = 13050;
    md.K12_[LA_Xaxis_] = 0.9;
    md.K12_[LA_Yaxis_] = 0.5;
    PointRec p;
    p.Kprod[Axial] = 0.7;
    // Area times the product of the stresses and factors, turned into kN, times the stability
    // factor of the axis: 13 x 0.8 x 0.7 = 7.28, times 13050 / 1000 = 95.0 kN, times 0.9 = 85.5
    // kN. The other axis replaces 0.9 by 0.5 and gives 47.5 kN.
    const double Ncx = 13050 * (13.0 * 0.8 * 0.7) / 1000 * 0.9;
    const QString x = GetAxialStr(settings, basic, capacity, md, p, 'x');
    EXPECT_TRUE(x.startsWith(QStringLiteral("Now, ")));
    EXPECT_TRUE(x.endsWith(QStringLiteral(" gives ") + Kelvracompsystemdatadlg::GetForceString(settings, Ncx) + QStringLiteral(" kN")))
        << x.toStdString();
    EXPECT_TRUE(x.contains(QStringLiteral(" * 0.80 * 0.70 * ")));
    const QString y = GetAxialStr(settings, basic, capacity, md, p, 'y');
    EXPECT_TRUE(y.endsWith(Kelvracompsystemdatadlg::GetForceString(settings, Ncx / 0.9 * 0.5) + QStringLiteral(" kN")));
}

// Tension lists the tension check, compression both axes; the applied
// stress is N/A of the undersized section.
TEST(AxialDetails, TensionAndCompression)
{
    CalculatedMember m("3000", {beamLoad("A", "U", "1"), beamLoad("A", "A", "-5", "3000")});
    ASSERT_FALSE(m.halted);
    PointRec* mid = const_cast<PointRec*>(pointAt(*m.calc.GetXPNstartLoc_(1), 1500));
    ASSERT_NE(mid, nullptr);
    const TResData res;
    // The axial force is handed to the block directly, so one calculated member serves both cases.
    // A positive N is tension and a negative one compression.
    for (double N : {5.0, -5.0}) {
        SCOPED_TRACE(N);
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        AxialDetails(c, nullptr, at, *m.settings, false, res, m.system, m.calc.RazadoDozOesignVals, m.calc.GetCapacityFactors(),
                     m.calc.GetBasicWS(), m.comp, N, m.memX(), *mid, 0, 1);
        const QStringList lines = joinedLines(c);
        // The same size of stress is expected for both signs: 5000 N / 13050 mm2 = 0.38 MPa.
        const double fc = 5.0 * 1000 / (45.0 * 290);
        EXPECT_FALSE(lineWith(lines, QStringLiteral("Axial Stress : fc = ") + Kelvracompsystemdatadlg::GetStressString(*m.settings, fc))
                         .isEmpty());
        // Tension is checked once and compression once about each axis, so the number of ratio
        // lines tells which route was taken. The text must start the line, which leaves out lines
        // that merely mention a ratio.
        const int ratios = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("Stress Ratio ="));
        }));
        if (N > 0) {
            EXPECT_FALSE(lineWith(lines, QStringLiteral("Basic Axial Stress : Ft' = ")).isEmpty());
            EXPECT_EQ(ratios, 1);
        } else {
            EXPECT_FALSE(lineWith(lines, QStringLiteral("Basic Axial Stress : Fc' = ")).isEmpty());
            EXPECT_FALSE(lineWith(lines, QStringLiteral("Major axis restraints at ")).isEmpty());
            EXPECT_FALSE(lineWith(lines, QStringLiteral("Minor axis restraints at ")).isEmpty());
            EXPECT_EQ(ratios, 2);
        }
    }
}

// The deflection block at mid-span of a simply supported uniform load: the
// engine's deflection is 5wL^4/384EI of each base case times its
// serviceability factor and J2; the limit line prints it against the
// combination's limit, and a cantilever span checks against the cantilever
// allowance at a ratio of 1.
TEST(DeflectionDetails, UniformLoadAgainstFiveWLFourOver384EI)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    const TMemData& md = m.memX();
    PointRec* mid = const_cast<PointRec*>(pointAt(*m.calc.GetXPNstartLoc_(1), 2000));
    ASSERT_NE(mid, nullptr);
    // Read before the block is drawn, because the block receives the point by non-const reference
    // and writes these two elements again. The comparison further down shows that printing leaves
    // them as the calculation set them.
    const double storedLimitFactor = mid->IntAct[Deflect].Values[80 + 1];
    const double storedRatioFactor = mid->IntAct[Deflect].Values[160 + 1];
    bool error = false;
    double cant = 0, ratioLimit = 0, limit = 0;
    // Returns true when the combination has deflection limits, and then fills in the allowance for
    // a cantilever, the span ratio and the limit in mm.
    ASSERT_TRUE(CombinationTotals::SetDefLimits(1, 1, md.DesStr2.toQString(), m.loadsX(), cant, ratioLimit, limit));
    // Deflections use the serviceability set of factors, LS2 in limit state design and PS1
    // otherwise, not the set used for strength.
    const double cf = m.loadsX().GetCF(1, 1, md.UseLS_ ? QStringLiteral("LS2") : QStringLiteral("PS1"), error);
    const double j2 = m.loadsX().GetJ2(1, 1, md.Moisture_, error);
    const double E = m.calc.GetBasicWS().Y_mod;
    const double I = 45.0 * 290 * 290 * 290 / 12;
    // A stored system factor of 0 means that none applies, so the division uses 1 instead.
    const double ksys = md.KsysD_[1] == 0.0 ? 1.0 : md.KsysD_[1];
    // A load of 2 kN/m equals 2 N/mm, so with the span in mm and E in MPa the result is in mm
    // without any further conversion.
    const double expected = cf * j2 / ksys * 5 * 2.0 * std::pow(4000.0, 4) / (384 * E * I);
    // Keeps the relative tolerance used below meaningful and makes sure the later division by the
    // expected deflection is not by a value near 0.
    ASSERT_GT(expected, 1.0);

    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    at.TopX = 1000;
    at.tab = 7;
    DeflectionDetails(c, nullptr, at, *m.settings, true, m.calc.RazadoDozOesignVals, *m.calc.GetPcontSpans_(1), m.loadsX(),
                      expected, md, *mid, 4000, 1);
    EXPECT_EQ(at.tab, 7);
    // the block recomputes what the calculation stored
    EXPECT_DOUBLE_EQ(mid->IntAct[Deflect].Values[80 + 1], storedLimitFactor);
    EXPECT_DOUBLE_EQ(mid->IntAct[Deflect].Values[160 + 1], storedRatioFactor);
    // The stored element is the deflection divided by its limit, so multiplying by the limit gives
    // back the deflection of the engine.
    const double delta = storedLimitFactor * limit;
    EXPECT_NEAR(delta, expected, 1e-3 * expected);
    const QStringList lines = joinedLines(c);
    using Kelvracompsystemdatadlg::GetDistanceString;
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Critical Location at 2000mm from the LHE")).isEmpty());
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Design Span = 4000 mm")).isEmpty());
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Short Term Deflection")).isEmpty());
    const QString limitLine = lineWith(lines, QStringLiteral("Deflection Limit ="));
    EXPECT_EQ(limitLine, QStringLiteral("Deflection Limit = ") + GetDistanceString(*m.settings, limit).trimmed()
                             + QStringLiteral(" mm   (d/D = ") + GetDistanceString(*m.settings, expected).trimmed() + u'/'
                             + GetDistanceString(*m.settings, limit).trimmed() + QStringLiteral(" = ")
                             + GetDistanceString(*m.settings, expected / limit).trimmed() + QStringLiteral(" )"))
        << limitLine.toStdString();
    // The span divided by the deflection. With an assumed limit ratio of 300 and a deflection of
    // 10 mm, the actual ratio is 4000 / 10 = 400, and the printed result is 300 / 400 = 0.75,
    // which passes because it is below 1.
    const double spanRatio = 4000 / expected;
    const QString ratioLine = lineWith(lines, QStringLiteral("Allowable Ratio  ="));
    EXPECT_TRUE(ratioLine.endsWith(QStringLiteral("/(4000/") + GetDistanceString(*m.settings, ratioLimit).trimmed() + QStringLiteral(") = ")
                                   + Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, ratioLimit / spanRatio).trimmed()
                                   + QStringLiteral(" )")))
        << ratioLine.toStdString();
    // The limit line turns red only above 1.0; a deflection equal to its limit stays black.
    const QColor limitColour = storedLimitFactor > 1.0 ? QColor(Qt::red) : QColor(Qt::black);
    EXPECT_EQ(c.textsWith(QStringLiteral("Deflection Limit")).first().colour, limitColour);

    // a cantilever: the cantilever allowance and a ratio of 1
    PrintoutRecordingCanvas k;
    k.setFont(arial8());
    PrintLocRec kat;
    // A copy, because drawing with another span and another allowance writes new factors into the
    // point and would overwrite those of the calculated member.
    PointRec copy = *mid;
    // A negative span length marks a cantilever, which is why the same point is printed here with
    // -4000.
    DeflectionDetails(k, nullptr, kat, *m.settings, false, m.calc.RazadoDozOesignVals, *m.calc.GetPcontSpans_(1), m.loadsX(),
                      expected, md, copy, -4000, 1);
    const QStringList klines = joinedLines(k);
    EXPECT_TRUE(lineWith(klines, QStringLiteral("Deflection Limit =")).startsWith(QStringLiteral("Deflection Limit = ")
                                                                                 + GetDistanceString(*m.settings, cant).trimmed() + QStringLiteral(" mm")))
        << lineWith(klines, QStringLiteral("Deflection Limit =")).toStdString();
    EXPECT_TRUE(lineWith(klines, QStringLiteral("Allowable Ratio  =")).startsWith(QStringLiteral("Allowable Ratio  = ")
                                                                                 + GetDistanceString(*m.settings, 1.0).trimmed()));
    EXPECT_TRUE(lineWith(klines, QStringLiteral("Critical Location")).isEmpty());

    // a combination without deflection limits says so and nothing more
    TDynamicLoadData unchecked = m.loadsX();
    unchecked.PutDefNum(1, QStringLiteral("0"), md.DesStr2.toQString());
    ASSERT_FALSE(CombinationTotals::SetDefLimits(1, 1, md.DesStr2.toQString(), unchecked, cant, ratioLimit, limit));
    PrintoutRecordingCanvas u;
    u.setFont(arial8());
    PrintLocRec uat;
    uat.tab = 4;
    PointRec other = *mid;
    DeflectionDetails(u, nullptr, uat, *m.settings, true, m.calc.RazadoDozOesignVals, *m.calc.GetPcontSpans_(1), unchecked,
                      expected, md, other, 4000, 1);
    EXPECT_EQ(joinedLines(u), QStringList{QStringLiteral("Deflections not checked for this combination case")});
    // The early way out must restore the tab position as well.
    EXPECT_EQ(uat.tab, 4);
}

namespace {

// The lines of a block in the order printed, sub- and superscripts joined
// to their line: a line starts where the pen goes back left or down by
// most of a line (38 high on this canvas).
QStringList printedLines(const PrintoutRecordingCanvas& c)
{
    QStringList lines;
    int lastX = -1;
    int lineY = 0;
    for (const auto& t : c.texts) {
        if (lines.isEmpty() || t.x <= lastX || std::abs(t.y - lineY) >= 30) {
            lines.append(QString());
            lineY = t.y;
        }
        lines.last() += t.text;
        lastX = t.x;
    }
    return lines;
}

// Finds the first of the combinations 1 to 15 in which base cases 1 and 2 both have a factor, so
// that both loads act together. Combinations are counted from 1, which leaves 0 free to mean that
// none was found; callers must check for it.
int combinationWithBoth(CalculatedMember& m)
{
    for (int lc = 1; lc <= 15; ++lc)
        if (m.factor(lc, 1) != 0.0 && m.factor(lc, 2) != 0.0)
            return lc;
    return 0;
}

} // namespace

// The combined block of a beam under a uniform load and an axial load at its start,
// in compression and in tension: fa = N/A and fb = M/Z of the undersized
// section, and the larger interaction ratio is the one the engine stored.
TEST(CombinedDetails, AxialAndBendingAgainstTheEngine)
{
    for (const char* axial : {"-5", "5"}) {
        SCOPED_TRACE(axial);
        CalculatedMember m("3000", {beamLoad("A", "U", "1"), beamLoad("A", "A", axial, "0")});
        ASSERT_FALSE(m.halted);
        const TMemData& md = m.memX();
        ASSERT_FALSE(md.UseLS_);
        const int lc = combinationWithBoth(m);
        ASSERT_NE(lc, 0);
        PointRec* mid = const_cast<PointRec*>(pointAt(*m.calc.GetXPNstartLoc_(lc), 1500));
        ASSERT_NE(mid, nullptr);
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        at.TopX = 1000;
        CombinedDetails(c, nullptr, at, *m.settings, true, m.calc.RazadoDozOesignVals, m.calc.GetBasicWS(), m.loadsX(), md,
                        u'P', 40, lc, *mid);
        const QStringList lines = printedLines(c);
        using Kelvracompsystemdatadlg::GetStressString;
        const auto heading = c.textsWith(QStringLiteral("Combined Action Details"));
        ASSERT_EQ(heading.size(), 1);
        EXPECT_EQ(heading.first().text, QStringLiteral("Combined Action Details") + QString(37, u'_'));
        EXPECT_EQ(heading.first().colour, QColor(0, 0, 255));
        EXPECT_TRUE(heading.first().bold);
        EXPECT_FALSE(lineWith(lines, QStringLiteral("Critical Location at 1500mm from the LHE")).isEmpty());
        // an end load at the start pulls the member when it points back
        const bool tension = axial[0] == '-';
        // Base case 2 is the axial load and base case 1 the uniform one. Before their factors, fa
        // = 5000 / 13050 = 0.38 MPa, and fb comes from 1 x 9 / 8 = 1.125 kN.m over 630750 mm3,
        // which is 1.78 MPa.
        const double fa = 5.0 * m.factor(lc, 2) * 1000 / (45.0 * 290);
        const double fb = m.factor(lc, 1) * 1 * 3 * 3 / 8.0 * 1e6 / (45.0 * 290 * 290 / 6);
        EXPECT_EQ(lineWith(lines, QStringLiteral("Applied Axial Stress, f")).toStdString(),
                  (QStringLiteral("Applied Axial Stress, f") + (tension ? u't' : u'c') + QStringLiteral(" = ")
                   + GetStressString(*m.settings, fa).trimmed()).toStdString())
            << lines.join(u'\n').toStdString();
        EXPECT_EQ(lineWith(lines, QStringLiteral("Applied Moment Stress")).toStdString(),
                  (QStringLiteral("Applied Moment Stress, fbx = ") + GetStressString(*m.settings, fb).trimmed()).toStdString());
        // the clause is aligned on its "=" like the lines around it
        EXPECT_EQ(lineWith(lines, QStringLiteral("From Cl.")).remove(u' '),
                  tension ? QStringLiteral("FromCl.3.5.2=>") : QStringLiteral("FromCl.3.5.1=>"))
            << lines.join(u'|').toStdString();
        // The calculation stores the larger of the two interaction ratios, so it may match either
        // printed line. The blank put before it in the comparison makes the whole number match:
        // 0.35 must not be accepted at the end of 10.35.
        const QString engine = Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, mid->IntAct[Combined].Values[160 + lc]).trimmed();
        const QString r1 = lineWith(lines, tension ? QStringLiteral("ft/Ft = ") : QStringLiteral("fbx/Fbx + fc/Fcx = "));
        const QString r2 = lineWith(lines, tension ? QStringLiteral("fbx/FBx - ft/Fbx = ") : QStringLiteral("(fbx/Fbx)2 + fc/Fcy = "));
        ASSERT_FALSE(r1.isEmpty());
        ASSERT_FALSE(r2.isEmpty());
        EXPECT_TRUE(r1.endsWith(u' ' + engine) || r2.endsWith(u' ' + engine)) << r1.toStdString() << " | " << r2.toStdString()
                                                                              << " engine " << engine.toStdString();
        // The first tension line begins with the basic tension stress over the basic bending
        // stress as its multiplier, printed with two decimals.
        if (tension) {
            const WorkStressRec& b = m.calc.GetBasicWS();
            EXPECT_TRUE(r1.startsWith(KelvraCompString::Real_to_str(b.F_t / b.F_b, 0.0, 2, 2) + QStringLiteral("xfbx/Ft"))) << r1.toStdString();
        }
    }
}

// A beam bent about both axes by uniform loads: the block prints the two
// bending ratios of the same position and the biaxial ratio the engine
// found, their sum for bending alone; a member without the other axis's
// point prints nothing.
TEST(BiAxialDetails, BendingAboutBothAxes)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    // The constructor has already calculated the member without these loads, so it has to be
    // calculated a second time once the second axis is set up.
    m.comp.PutBM_lengthYAxis(QStringLiteral("4000"));
    m.comp.PutYLoadArray(1, beamLoad("A", "U", "0.3"));
    m.comp.PutNumberOfLoadsY(1, false);
    m.x = m.y = true;
    m.calculate(true, 0, 0, QString(), &m.system);
    ASSERT_FALSE(m.halted);
    PointList* xs = m.calc.GetXPNstartLoc_(1);
    ASSERT_NE(xs, nullptr);
    PointRec* mid = const_cast<PointRec*>(pointAt(*xs, 2000));
    ASSERT_NE(mid, nullptr);
    // Combinations of the other axis have their own numbering. The headings of both axes are
    // matched to find the partner of combination 1, and 0 means there is no partner; the points
    // and the ratios of that axis must be read with this number.
    const int other = CombinationLabels::GetYLCombNumber(m.calc.XHeadingLabel, m.calc.YHeadingLabel, 1);
    ASSERT_NE(other, 0);
    ASSERT_NE(m.calc.GetYPNStartLoc_(other), nullptr);
    const PointRec* ymid = pointAt(*m.calc.GetYPNStartLoc_(other), 2000);
    ASSERT_NE(ymid, nullptr);
    const double rx = mid->IntAct[Moment].Values[160 + 1];
    const double ry = ymid->IntAct[Moment].Values[160 + other];
    const double r = mid->IntAct[BiAxial].Values[160 + 1];
    ASSERT_GT(rx, 0.0);
    ASSERT_GT(ry, 0.0);
    // For bending alone the biaxial ratio is the plain sum, so a ratio of 0.3 about one axis and
    // 0.2 about the other would give 0.5.
    EXPECT_NEAR(r, rx + ry, 1e-9);
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    BiAxialDetails(c, nullptr, at, *m.settings, true, m.calc, 0.0, m.memX(), 1, *mid);
    const QStringList lines = printedLines(c);
    using Kelvracompsystemdatadlg::GetStressString;
    using Kelvracompsystemdatadlg::GetStress_ratioString;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("BiAxial Action Details"));
    EXPECT_TRUE(c.texts.first().underline);
    EXPECT_EQ(lineWith(lines, QStringLiteral("X-X")), QStringLiteral("Bending Stress about X-X axis = ") + GetStressString(*m.settings, rx));
    EXPECT_EQ(lineWith(lines, QStringLiteral("Y-Y")), QStringLiteral("Bending Stress about Y-Y axis = ") + GetStressString(*m.settings, ry));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("For combined X and Y axis bending only")).isEmpty());
    EXPECT_EQ(lineWith(lines, QStringLiteral("(fbx/Fbx) + ")),
              QStringLiteral("(fbx/Fbx) + (fby+/Fby) = ") + GetStress_ratioString(*m.settings, r) + QStringLiteral("       (eqn 3.12)"))
        << lines.join(u'|').toStdString();

    // compression adds the axial stress to both equations
    PrintoutRecordingCanvas k;
    k.setFont(arial8());
    PrintLocRec kat;
    // The axial force of -5 is given to the block only, while the bending ratios stay those of the
    // calculation. The expected equation therefore reads the stored ratios and adds the axial term
    // by hand.
    BiAxialDetails(k, nullptr, kat, *m.settings, false, m.calc, -5.0, m.memX(), 1, *mid);
    const QStringList klines = printedLines(k);
    const double fc = 5.0 * 1000 / (45.0 * 290);
    EXPECT_EQ(lineWith(klines, QStringLiteral("fc = ")), QStringLiteral("fc = ") + GetStressString(*m.settings, fc) + QStringLiteral(" MPa"));
    const QString e1 = lineWith(klines, QStringLiteral("(eqn C14(a))"));
    const double Fcy = ZAVU1720::wsAt(mid->AllowWS[1], 5);
    // In this equation the ratio about the major axis is squared, that about the minor axis is
    // not, and the axial stress is divided by the allowable value of the minor axis.
    EXPECT_TRUE(e1.contains(QStringLiteral(" = ") + GetStress_ratioString(*m.settings, rx * rx + ry + fc / Fcy))) << e1.toStdString();
    EXPECT_FALSE(lineWith(klines, QStringLiteral("Gives a max stress ration of ")).isEmpty());

    // no point of the other axis at this position: nothing
    PointRec lone = *mid;
    // The block looks for the partner point by position. No point of the other axis lies at 1 mm,
    // so the copied record has no partner, although its stored values are unchanged.
    lone.dist = 1;
    PrintoutRecordingCanvas none;
    PrintLocRec nat;
    BiAxialDetails(none, nullptr, nat, *m.settings, false, m.calc, 0.0, m.memX(), 1, lone);
    EXPECT_TRUE(none.texts.isEmpty());
}

// A rafter notched over its support by a bird's mouth: the block prints the
// engine's notch record, d_N = d - notch depth, the stresses at the notch
// and the notch ratio with its ending.
TEST(NotchDetails, BirdsMouthNotchedRafter)
{
    CalculatedMember m("-600 3600", {beamLoad("A", "U", "1")});
    m.comp.PutPitch(20);
    m.comp.GetTimberRecord().NotchDepth = 0.25;
    ScriptedPrompts prompts;
    // The constructor calculated the rafter without pitch and notch, so both take effect only with
    // this second run. The prompts are in place before it, to record any message it raises.
    m.calculate(true, 0, 0, QString(), &m.system);
    ASSERT_FALSE(m.halted);
    // Takes the first point that carries a notch record. A point without a notch has an empty
    // list, and front() below is only allowed because the search skipped those.
    const PointRec* notched = nullptr;
    for (const PointRec& p : *m.calc.GetXPNstartLoc_(1))
        if (!p.PNotchData.empty()) {
            notched = &p;
            break;
        }
    ASSERT_NE(notched, nullptr);
    const PtNrec& n = notched->PNotchData.front();
    ASSERT_GT(n.Ndep, 0.0);
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    at.tab = 3;
    NotchDetails(c, nullptr, at, *m.settings, m.timber, m.calc.RazadoDozOesignVals, m.memX(), 1, *notched);
    EXPECT_EQ(at.tab, 3);
    const QStringList lines = printedLines(c);
    using Kelvracompsystemdatadlg::GetDistanceString;
    using Kelvracompsystemdatadlg::GetStressString;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Notch Strength Check - to AS1720 - C9 & C10 Modifed"));
    EXPECT_TRUE(c.texts.first().bold);
    // The depth from the design variables, the same value the block receives, so dN is the depth
    // left above the notch.
    const double d = m.calc.RazadoDozOesignVals[dep];
    const QString depth = QStringLiteral("Notch depth,  D = ") + GetDistanceString(*m.settings, n.Ndep) + QStringLiteral(" mm [dN = ")
        + GetDistanceString(*m.settings, d - n.Ndep) + QStringLiteral("mm]");
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Notch depth")).startsWith(depth)) << lineWith(lines, QStringLiteral("Notch depth")).toStdString();
    EXPECT_FALSE(lineWith(lines, QStringLiteral("3*V/2bdN gives fs")).isEmpty());
    EXPECT_TRUE(lineWith(lines, QStringLiteral("3*V/2bdN gives fs")).contains(GetStressString(*m.settings, n.Fs_n)));
    EXPECT_TRUE(lineWith(lines, QStringLiteral("F'sj = ")).endsWith(QStringLiteral("[Basic Shear Stress for ") + m.timber.GetSG() + u']'));
    // fb + 4 fs over G40 Fsj, Fsj the allowable joint shear the engine used
    const double Fsj = ZAVU1720::wsAt(notched->AllowWS[1], 8);
    // These two checks tie the fields of the record together. With made-up values fb = 2, fs =
    // 0.5, g40 = 0.8 and Fsj = 10, the combined stress is 2 + 4 x 0.5 = 4 and the ratio 4 / (0.8 x
    // 10) = 0.5.
    EXPECT_NEAR(n.f_F, n.Fb_Fs / (n.g40 * Fsj), 1e-9);
    EXPECT_NEAR(n.Fb_Fs, n.Fb_n + 4 * n.Fs_n, 1e-9);
    const QString ratio = lineWith(lines, QStringLiteral("(fb + 4*fs)/(G40*Fsj) = "));
    EXPECT_TRUE(ratio.contains(Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, n.f_F))) << ratio.toStdString();
    // The ratio is exactly 1.0 or less for a pass, as the text "<= 1.0" says; the hand-made
    // records of the next test try that limit itself.
    EXPECT_TRUE(ratio.endsWith(n.f_F > 1.0 ? QStringLiteral(" >1 NOTCH STRENGTH FAILURE") : QStringLiteral(" <= 1.0   ...  OK")));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The notch ending and the notch shapes from hand-made records.
TEST(NotchDetails, SquareEdgedBirdsMouthAndRatioOfOne)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    TTimberProp prop;
    // The braces set all design variables to 0, so the depth is the one value the block gets from
    // them: 200 - 40 leaves 160 mm above the notch.
    VariablesArray design{};
    design[dep] = 200;
    TMemData md;
    // A notch length of 0 means a square edge and a negative one a bird's mouth. Each row also
    // tests one side of the limit, with 1.0 passing and 1.01 failing.
    struct Row {
        double Nlen;
        double fF;
        const char* shape;
        const char* ending;
    } rows[] = {{0, 1.0, " [Square edged notch, L=0]", " <= 1.0   ...  OK"},
                {-1, 1.01, " Birds mouth Notch", " >1 NOTCH STRENGTH FAILURE"}};
    for (const Row& r : rows) {
        PointRec p;
        PtNrec n;
        n.Ndep = 40;
        n.Nlen = r.Nlen;
        n.f_F = r.fF;
        p.PNotchData.push_back(n);
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        NotchDetails(c, nullptr, at, settings, prop, design, md, 1, p);
        const QStringList lines = printedLines(c);
        EXPECT_TRUE(lineWith(lines, QStringLiteral("Notch depth")).endsWith(QString::fromLatin1(r.shape)));
        EXPECT_TRUE(lineWith(lines, QStringLiteral("(fb + 4*fs)")).endsWith(QString::fromLatin1(r.ending)));
        EXPECT_FALSE(lineWith(lines, QStringLiteral("notched outside the middle third")).isEmpty());
    }
}

// The k-factor list of each combination is worked out again for that
// combination: k1 is the combination's own duration factor (not that of the
// last combination the member data holds) and the design k the product the
// calculation found at the point; k12 = 1 prints "Design K".
TEST(DrawKlist, FactorsOfTheCombinationItself)
{
    CalculatedMember m("4000", {beamLoad("1", "U", "1"), beamLoad("2", "U", "1")});
    ASSERT_FALSE(m.halted);
    int combinations = 0;
    int lastCombination = 0;
    // Finds the last combination in use, as the stored products belong to it. The assertion that
    // it is at least 2 guarantees an earlier combination for which the list cannot simply repeat
    // the stored values.
    for (int lc = 1; lc <= 15; ++lc)
        if (m.factor(lc, 1) != 0.0 || m.factor(lc, 2) != 0.0)
            lastCombination = lc;
    ASSERT_GE(lastCombination, 2);
    ScriptedPrompts prompts;
    // one list of points serves every combination: it keeps the products of
    // the last combination checked
    const PointList* points = m.calc.GetXPNstartLoc_(1);
    ASSERT_NE(points, nullptr);
    for (int lc = 1; lc <= lastCombination; ++lc) {
        if (m.factor(lc, 1) == 0.0 && m.factor(lc, 2) == 0.0)
            continue;
        SCOPED_TRACE(lc);
        ++combinations;
        const PointRec* mid = pointAt(*points, 2000);
        ASSERT_NE(mid, nullptr);
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        at.tab = 2;
        const TResData* res = m.calc.GetXPRestraintData();
        ASSERT_NE(res, nullptr);
        // Draws the factor list and returns the product for the combination asked for. The tab
        // position must be the same before and after.
        const double k = DrawKlist(c, nullptr, at, m.calc, m.loadsX(), m.memX(), *m.calc.GetPcontSpans_(1), *res, *points, *mid,
                                   nullptr, lc, Moment);
        EXPECT_EQ(at.tab, 2);
        EXPECT_GT(k, 0.0);
        // Only here can the result be compared with the stored product; for earlier combinations
        // the point has since been overwritten.
        if (lc == lastCombination) {
            EXPECT_NEAR(k, mid->Kprod[Moment], 1e-12);
        }
        const QStringList lines = printedLines(c);
        bool error = false;
        const QString k1 = KelvraCompString::Real_to_str(m.loadsX().GetK1(lc, QStringLiteral("PS1"), error), 0.0, 2, 2);
        EXPECT_EQ(lineWith(lines, QStringLiteral("K1 ")), QStringLiteral("K1    = ") + k1) << lines.join(u'|').toStdString();
        // The blank at the end of each name is needed, because "K1" alone would also match the
        // line of K12b.
        for (const char* n : {"K2 ", "K4 ", "K5 ", "K6 ", "K9 ", "K12b "})
            EXPECT_FALSE(lineWith(lines, QString::fromLatin1(n)).isEmpty()) << n;
        // The "Design K" line is expected only when K12b shows 1.00, so the check is made only in
        // that case.
        if (lineWith(lines, QStringLiteral("K12b ")) == QStringLiteral("K12b   = 1.00")) {
            EXPECT_EQ(lineWith(lines, QStringLiteral("Design K")), QStringLiteral("Design K   = ") + KelvraCompString::Real_to_str(k, 0.0, 2, 2));
        }
    }
    EXPECT_GE(combinations, 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
    // a kind without a row
    PrintoutRecordingCanvas c;
    PrintLocRec at;
    // The notch has no row of k-factors. The call then returns 0 and draws nothing, but raises one
    // message, which is why the prompts now hold exactly one entry.
    EXPECT_EQ(DrawKlist(c, nullptr, at, m.calc, m.loadsX(), m.memX(), *m.calc.GetPcontSpans_(1), *m.calc.GetXPRestraintData(),
                        *m.calc.GetXPNstartLoc_(1), m.calc.GetXPNstartLoc_(1)->front(), nullptr, 1, Notch),
              0.0);
    EXPECT_TRUE(c.texts.isEmpty());
    EXPECT_EQ(prompts.asked().size(), 1);
}

// Through the block entry: the bending block lists its k-factors with the
// details beside them, the deflection block none without a system factor,
// and the notch-free blocks show no message.
TEST(DrawKlist, BesideTheDetailsOfTheBlock)
{
    CalculatedMember m("4000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    ScriptedPrompts prompts;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    const KelvraResults2::TDetailedCalcsInput in = inputOf(m, &c, nullptr);
    KelvraResults2::TPageContext page{in, &c, nullptr, nullptr, nullptr};
    PrintLocRec p;
    p.TopX = 1000;
    p.TopY = 300;
    DrawTimberActionDetails(page, c, nullptr, Moment, 0, p);
    const auto k1 = c.textsWith(QStringLiteral("K1 "));
    ASSERT_EQ(k1.size(), 1);
    const auto stability = c.textsWith(QStringLiteral("Considering Member Stability"));
    ASSERT_EQ(stability.size(), 1);
    // The details must start to the right of the factor list. Both are drawn from the same height,
    // so the x positions are what keeps them apart.
    EXPECT_GT(stability.first().x, k1.first().x);
    int listRight = 0;
    for (const auto& t : c.texts)
        if (t.text.startsWith(QStringLiteral("K")) && t.y >= k1.first().y && t.x < stability.first().x)
            listRight = std::max(listRight, t.x);
    EXPECT_GT(stability.first().x, listRight);
    // With a system factor the deflection block would have a factor to list, so its absence is
    // checked only for a member without one.
    if (!m.memX().SysFact_) {
        PrintoutRecordingCanvas d;
        d.setFont(arial8());
        KelvraResults2::TPageContext dpage{in, &d, nullptr, nullptr, nullptr};
        PrintLocRec q;
        DrawTimberActionDetails(dpage, d, nullptr, Deflect, 0, q);
        EXPECT_TRUE(d.textsWith(QStringLiteral("KsysD")).isEmpty());
        EXPECT_FALSE(d.textsWith(QStringLiteral("Deflection Limit")).isEmpty());
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// In limit-state design the tension interaction takes the axial term in
// kN.m, N x d/6 / 1000 with d in mm, as the calculation does: the larger
// printed ratio is the engine's.
TEST(CombinedDetails, LimitStateTensionInKiloNewtonMetres)
{
    CalculatedMember m("3000", {beamLoad("A", "U", "1"), beamLoad("A", "A", "-5", "0")});
    // Set after construction, so the member must be calculated again; the assertion on UseLS_
    // confirms that the change reached the design.
    m.limitState = true;
    m.calculate(true, 0, 0, QString(), &m.system);
    ASSERT_FALSE(m.halted);
    const TMemData& md = m.memX();
    ASSERT_TRUE(md.UseLS_);
    const int lc = combinationWithBoth(m);
    ASSERT_NE(lc, 0);
    // Combination 1 is used to reach the points although lc is printed, since one list serves all
    // the combinations; the results are kept apart by the index inside each point.
    PointRec* mid = const_cast<PointRec*>(pointAt(*m.calc.GetXPNstartLoc_(1), 1500));
    ASSERT_NE(mid, nullptr);
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    CombinedDetails(c, nullptr, at, *m.settings, false, m.calc.RazadoDozOesignVals, m.calc.GetBasicWS(), m.loadsX(), md, u'P',
                    40, lc, *mid);
    const QStringList lines = printedLines(c);
    const double N = 5.0 * m.factor(lc, 2);
    const double M = m.factor(lc, 1) * 1 * 3 * 3 / 8.0;
    EXPECT_EQ(lineWith(lines, QStringLiteral("Applied Axial Force")),
              QStringLiteral("Applied Axial Force, N*t = ") + Kelvracompsystemdatadlg::GetStressString(*m.settings, N));
    const double Mx = ZAVU1720::wsAt(mid->AllowWS[lc], 1);
    // With a depth of 290 mm, N x d / 6 is 5 x 290 / 6 / 1000 = 0.24 kN.m before the factor, taken
    // off a moment of 1 x 9 / 8 = 1.125 kN.m. Without the division by 1000 the axial term would be
    // in kN.mm and swamp the moment.
    const double r2 = (M - N * m.calc.RazadoDozOesignVals[dep] / 6.0 / 1000.0) / Mx;
    const QString second = lineWith(lines, QStringLiteral("d/6 x N*t/Mx = "));
    EXPECT_TRUE(second.endsWith(QStringLiteral("= ") + Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, r2)))
        << second.toStdString() << " | " << lines.join(u'|').toStdString();
    const QString engine = Kelvracompsystemdatadlg::GetStress_ratioString(*m.settings, mid->IntAct[Combined].Values[160 + lc]);
    // The engine keeps the larger of the two ratios, so the stored value is looked for in the
    // second line and then in the first.
    EXPECT_TRUE(second.endsWith(engine) || lineWith(lines, QStringLiteral("N*t/Nt = ")).endsWith(engine)) << engine.toStdString();
}

// Support n is the first point, then each point with a negative distance.
TEST(SupportPoint, FirstPointThenEachNegativeDistance)
{
    // An internal support appears as a pair of points, such as -3000 and 3000, and only the
    // negative one counts. The point at 5000 is an ordinary one and is passed over, so support 3
    // is the point at index 5, and a fourth does not exist.
    const PointList points = pointsAt({0, 1000, -3000, 3000, 5000, -6000});
    EXPECT_EQ(SupportPoint(points, 1), &points[0]);
    EXPECT_EQ(SupportPoint(points, 2), &points[2]);
    EXPECT_EQ(SupportPoint(points, 3), &points[5]);
    EXPECT_EQ(SupportPoint(points, 4), nullptr);
}

namespace {

// The printed lines without the empty ones (a symbol-font piece that
// starts its line leaves an empty piece before it).
QStringList writtenLines(const PrintoutRecordingCanvas& c)
{
    QStringList lines = printedLines(c);
    lines.removeAll(QString());
    return lines;
}

// A two-span member of 3000 mm spans under 2 kN/m with end bearings of
// 150 mm and an internal one of 75 mm.
struct BearingMember : CalculatedMember {
    // The base class has already calculated the member with its own bearings, so the new lengths
    // need another run before the reactions are read.
    BearingMember()
        : CalculatedMember("3000 3000", {beamLoad("A", "U", "2")})
    {
        comp.PutBearing(QStringLiteral("150 75"));
        calculate(true, 0, 0, QString(), &system);
    }

    // Supports are counted from 1. The record belongs to the engine data of this member and must
    // not be used after another calculation or after the member is gone.
    const TReactionRec* support(int s)
    {
        bool error = false;
        return NewKelvraApld::GetReactionPtr(calc.Engine, s, false, false, error, 1);
    }
};

} // namespace

// The bearing block of the internal support against R = 10wL/8 spread over
// the bearing area, and the end support's k7; the block beside its k-factor
// list through the action block, the same in the trial and the real run.
TEST(DrawSupportDetails, InternalAndEndSupportsOfATwoSpanBeam)
{
    ScriptedPrompts prompts;
    BearingMember m;
    ASSERT_FALSE(m.halted);
    using namespace Kelvracompsystemdatadlg;
    const TKelvraSystemData& S = *m.settings;
    const PointList& points = *m.calc.GetXPNstartLoc_(1);
    const PointRec* middle = nullptr;
    // The exact comparison with -3000 picks the support point of the pair and not the one with the
    // positive distance.
    for (const PointRec& p : points)
        if (p.dist == -3000)
            middle = &p;
    ASSERT_NE(middle, nullptr);
    const TReactionRec* r = m.support(2);
    ASSERT_NE(r, nullptr);
    const double f = m.factor(1, 1);
    // For two equal spans the internal support carries 10wL/8: 2 x 3 x 1.25 = 7.5 kN before the
    // factor. Each end carries 3wL/8, which is 2.25 kN and is used further down for support 1.
    const double R = f * 2 * 3 * 10.0 / 8.0;
    const double width = r->BearWidth;
    const double area = 75 * width;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    DrawSupportDetails(c, nullptr, at, S, m.calc.Engine, points, m.calc.GetBasicWS(), m.loadsX(), m.memX(), *middle, 2, 1);
    const QStringList lines = writtenLines(c);
    const double stress = R * 1000 / area;
    const double allow = r->AllowBearing[1];
    // The whole block is compared, so the order, the wording and the units of all lines are fixed
    // here. The stress is the reaction in N over the bearing area, and the last line divides it by
    // the allowable stress of combination 1 from the record.
    const QStringList expected = {
        QStringLiteral("Bearing Analysis"),
        QStringLiteral("Support Number 2, Load Comb.Case (1)"),
        QStringLiteral("Bearing Length    = 75 mm"),
        QStringLiteral("Width (") + GetDistanceString(S, width) + QStringLiteral("x1) = ") + QString::number(width, 'f', 1)
            + QStringLiteral(" mm"),
        QStringLiteral("Bearing Area = ") + GetAreaString(S, area) + QStringLiteral(" mm2"),
        QStringLiteral("From analysis ... Max. Reaction  = ") + GetForceString(S, R) + QStringLiteral(" kN"),
        QStringLiteral("Applied Bearing Stress = ") + GetStressString(S, stress) + QStringLiteral(" MPa"),
        QStringLiteral("From AS1720, Table 2.8  gives K7 = ") + QString::number(ZAVU1720::SetK7(75), 'f', 2)
            + QStringLiteral(" (for L=75)"),
        QStringLiteral("F'p   = ") + GetStressString(S, m.calc.GetBasicWS().F_p) + QStringLiteral(" MPa"),
        QStringLiteral("Allowable Fp = ") + GetStressString(S, allow) + QStringLiteral(" MPa"),
        QStringLiteral("\\ Bearing stress ratio = ") + GetStress_ratioString(S, stress / allow),
    };
    EXPECT_EQ(lines, expected) << lines.join(u'|').toStdString();
    EXPECT_TRUE(c.texts.first().bold && c.texts.first().underline);
    EXPECT_EQ(c.texts.last().colour, QColor(Qt::black));
    // the same from another point of the member: the support decides
    PrintoutRecordingCanvas elsewhere;
    elsewhere.setFont(arial8());
    PrintLocRec at2;
    // The point given is now the start of the member, yet support 2 is asked for, so the same
    // lines are expected.
    DrawSupportDetails(elsewhere, nullptr, at2, S, m.calc.Engine, points, m.calc.GetBasicWS(), m.loadsX(), m.memX(),
                       points.front(), 2, 1);
    EXPECT_EQ(writtenLines(elsewhere), expected);

    // an end support takes k7 for end bearing
    PrintoutRecordingCanvas e;
    e.setFont(arial8());
    PrintLocRec eat;
    DrawSupportDetails(e, nullptr, eat, S, m.calc.Engine, points, m.calc.GetBasicWS(), m.loadsX(), m.memX(), points.front(),
                       1, 1);
    EXPECT_EQ(lineWith(writtenLines(e), QStringLiteral("K7")), QStringLiteral("For end bearing, K7 = 1.00"));
    EXPECT_EQ(lineWith(writtenLines(e), QStringLiteral("Max. Reaction")),
              QStringLiteral("From analysis ... Max. Reaction  = ") + GetForceString(S, f * 2 * 3 * 3.0 / 8.0) + QStringLiteral(" kN"));

    // through the action block: the bearing k-factors beside the details
    KelvraResults2::TDetailedCalcsInput in = inputOf(m, &c, nullptr);
    // With the switch off the block prints at the point in the page context, here the internal
    // support, and not at the critical location.
    in.AtCriticalLocation = false;
    PrintLocRec a, b;
    a.TopX = b.TopX = 1000;
    a.TopY = b.TopY = 300;
    PrintoutRecordingCanvas trial, real;
    trial.setFont(arial8());
    real.setFont(arial8());
    KelvraResults2::TPageContext trialPage{in, &trial, nullptr, middle, nullptr};
    KelvraResults2::TPageContext realPage{in, &real, nullptr, middle, nullptr};
    DrawTimberActionDetails(trialPage, trial, nullptr, LatBearing, 2, a);
    DrawTimberActionDetails(realPage, real, nullptr, LatBearing, 2, b);
    EXPECT_EQ(a.TopY, b.TopY);
    EXPECT_EQ(lineWith(writtenLines(real), QStringLiteral("K7")).left(13),
              QStringLiteral("K7    = ") + QString::number(ZAVU1720::SetK7(75), 'f', 2));
    const auto k7 = real.textsWith(QStringLiteral("K7"));
    const auto* heading = real.firstText(QStringLiteral("Bearing Analysis"));
    ASSERT_FALSE(k7.isEmpty());
    ASSERT_NE(heading, nullptr);
    // As in the bending block, the details stand to the right of the factor list.
    EXPECT_GT(heading->x, k7.first().x);
    EXPECT_GT(b.TopY, 300 + 10 * 30);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// Hand-made support records: a bearing length of 0, the ratio colour at
// and above 1.03, and the crushing checks of the supporting member in
// limit state design.
TEST(DrawSupportDetails, NoBearingRatioColourAndSupportingMember)
{
    TestFolder folder;
    TKelvraSystemData S(folder.path() + u'/');
    using namespace Kelvracompsystemdatadlg;
    PointList points = pointsAt({0, 1500, 3000});
    TDynamicLoadData loads;
    WorkStressRec basic;
    basic.F_p = 10;
    struct Case {
        int length;
        double ratio;
        bool red;
    };
    // The combination printed is 3, so the ratio is written to element 3 of the record. The limit
    // for red is 1.03 and not 1.0: a ratio of 1.03 stays black and 1.031 turns red.
    for (const Case k : {Case{0, 0.5, false}, Case{100, 1.03, false}, Case{100, 1.031, true}}) {
        SCOPED_TRACE(k.ratio);
        LoadEngineContext engine;
        TReactionRec& r = engine.reactions[1].emplace_back();
        r.SupportNo = 1;
        r.BearLength = k.length;
        r.BearWidth = 45;
        r.NumberOfMembers = 2;
        r.BearingRatio[3] = k.ratio;
        TMemData md;
        md.Axis = LA_Xaxis_;
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        DrawSupportDetails(c, nullptr, at, S, engine, points, basic, loads, md, points.front(), 1, 3);
        const QStringList lines = writtenLines(c);
        // A bearing length of 0 switches the check off. The sentence saying so replaces all the
        // lines with widths, areas and stresses, and the ratio in the record is not shown.
        if (k.length == 0) {
            EXPECT_EQ(lines, (QStringList{QStringLiteral("Bearing Analysis"), QStringLiteral("Support Number 1, Load Comb.Case (3)"),
                                          QStringLiteral("No bearing check carried out at this point (bearing length set to 0)")}));
            continue;
        }
        // Two members of 45 mm side by side bear on 90 mm, and with a length of 100 mm the area is
        // 100 x 90 = 9000 mm2.
        EXPECT_EQ(lineWith(lines, QStringLiteral("Width")), QStringLiteral("Width (") + GetDistanceString(S, 45)
                                                                 + QStringLiteral("x2) = 90.0 mm"));
        EXPECT_EQ(lineWith(lines, QStringLiteral("Area")), QStringLiteral("Bearing Area = ") + GetAreaString(S, 9000) + QStringLiteral(" mm2"));
        EXPECT_EQ(c.texts.last().colour, k.red ? QColor(Qt::red) : QColor(Qt::black));
    }
    // no record: nothing
    {
        // An engine without any reaction record, as opposed to one with a record of length 0,
        // which still prints its heading and a sentence.
        LoadEngineContext engine;
        TMemData md;
        PrintoutRecordingCanvas c;
        PrintLocRec at;
        DrawSupportDetails(c, nullptr, at, S, engine, points, basic, loads, md, points.front(), 1, 1);
        EXPECT_TRUE(c.texts.isEmpty());
    }
    // the supporting member, limit state: the end axial check and the
    // support load, its ratio read at the support's point
    LoadEngineContext engine;
    // Each figure is different, so a number printed from the wrong field would show. The end
    // bearing takes depth by width, 240 x 45 = 10800 mm2, and the support load takes length by
    // width, 100 x 45 = 4500 mm2.
    TReactionRec& r = engine.reactions[1].emplace_back();
    r.SupportNo = 2;
    r.BearLength = 100;
    r.BearWidth = 45;
    r.NumberOfMembers = 1;
    r.BearDepth = 240;
    r.BearingRatio[1] = 0.4;
    r.AllowBearing[1] = 12;
    r.Reaction[1] = 20;
    r.EndAxialLoad[1] = 15;
    r.SupportAxialStress[1] = 1.39;
    r.SupportAxialAllow[1] = 7.5;
    r.SupportReactStress[1] = 4.44;
    r.SupportReactAllow[1] = 8.1;
    r.SupportingFp = 9;
    r.SupportingPhi = 0.8;
    r.CheckSupportCrushing = true;
    points = pointsAt({0, 1500, -3000, 3000, 6000});
    // The crushing ratio is kept in the point of the support and not in its record. Index 2 is the
    // point at -3000, which is support 2, and 1.2 is large enough for the last line to be red.
    points[2].IntAct[SupportCrushing].Values[160 + 1] = 1.2;
    TMemData md;
    md.Axis = LA_Xaxis_;
    md.UseLS_ = true;
    md.SupportingMemberGrade = QStringLiteral("MGP10");
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    DrawSupportDetails(c, nullptr, at, S, engine, points, basic, loads, md, points[2], 2, 1);
    const QStringList lines = writtenLines(c);
    EXPECT_EQ(lineWith(lines, QStringLiteral("K7")).left(23), QStringLiteral("From AS1720, Table 2.10"));
    // In limit states the block gives forces and not stresses: 12 MPa on 4500 mm2 is 54 kN. For
    // the supporting member, 8.1 MPa on the same area gives 36.45 kN.
    EXPECT_EQ(lineWith(lines, QStringLiteral("Allowable Reaction")),
              QStringLiteral("Allowable Reaction fNp = ") + GetStressString(S, 12 * 4500 / 1000.0) + QStringLiteral(" kN."));
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Applied Bearing Stress")).isEmpty());
    // Cuts the block at the heading of the crushing check, so the lines of the member's own
    // bearing before it do not have to be repeated in the expected list.
    const QStringList crushing = lines.mid(lines.indexOf(QStringLiteral("Check crushing of supporting member.")));
    const QStringList expected = {
        QStringLiteral("Check crushing of supporting member."),
        QStringLiteral("Support member grade of MGP10"),
        QStringLiteral("F'p = ") + GetStressString(S, 9) + QStringLiteral(" and f = 0.8"),
        QStringLiteral("Check end axial load."),
        QStringLiteral("With member depth = 240 mm, width = 45.0 mm, num. laminations = 1"),
        QStringLiteral("gives an end bearing area = ") + GetAreaString(S, 240 * 45) + QStringLiteral(" mm2"),
        QStringLiteral("With axial load at end support = ") + GetForceString(S, 15) + QStringLiteral(" kN"),
        QStringLiteral("gives an applied bearing pressure = ") + GetStressString(S, 1.39) + QStringLiteral(" MPa."),
        QStringLiteral("Allowable bearing pressure, Fp = ") + GetStressString(S, 7.5) + QStringLiteral(" MPa."),
        QStringLiteral("Check Support Load."),
        QStringLiteral("With bearing length = 100 mm, width = 45.0 mm, num. laminations = 1"),
        QStringLiteral("gives an end bearing area = ") + GetAreaString(S, 4500) + QStringLiteral(" mm2"),
        QStringLiteral("gives allowable bearing force fNp = ") + GetForceString(S, 8.1 * 4500 / 1000.0) + QStringLiteral(" kN."),
        QStringLiteral("Applied reaction = ") + GetForceString(S, 0) + QStringLiteral(" kN"),
        QStringLiteral("\\ Bearing stress ratio = ") + GetStress_ratioString(S, 1.2),
    };
    EXPECT_EQ(crushing, expected) << lines.join(u'|').toStdString();
    EXPECT_EQ(c.texts.last().colour, QColor(Qt::red));
}

namespace {

// An I-joist 240 x 45 designed in limit states by the engine against its
// chart, with an
// 80 mm round hole at 1200 mm and a 200 wide x 100 deep opening at 3000 mm.
struct ChartMember : CalculatedMember {
    // The base class calculates a plain member first; the timber record is then exchanged and
    // limit state design switched on, and the second run gives the results the tests use. A round
    // hole is written as diameter and position, a rectangular one as depth, width and position,
    // all in mm.
    ChartMember(const char* spans, bool reinforced = false)
        : CalculatedMember(spans, {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")}, 240, 45)
    {
        TTimberRecord t = comp.GetTimberRecord();
        t.Timber = QStringLiteral("I-Joist");
        t.Grade = QStringLiteral("240x45");
        t.RoundHole = QStringLiteral("80,1200,");
        t.SquareHole = QStringLiteral("100,200,3000,");
        // For this I-joist the flag stands for the reinforcement at the cantilever support.
        t.PoleShaved = reinforced;
        t.numCant = 1;
        comp.PutTimberRecord(t);
        // the maker's capacities are those of limit state design
        limitState = true;
        calculate(true, 0, 0, QString(), &system);
    }

    // Prints the chart sheet for one combination on a fresh canvas and context and returns its
    // lines. It checks with EXPECT and not ASSERT, because a failing gtest ASSERT returns without
    // a value and cannot be used in a function that returns one.
    QStringList chart(int LC, bool critical = true)
    {
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        KelvraResults2::TDetailedCalcsInput in = inputOf(*this, &c, nullptr);
        in.LC = LC;
        in.AtCriticalLocation = critical;
        KelvraResults2::TPageContext page{in, &c, nullptr, &calc.GetXPNstartLoc_(LC)->front(), nullptr};
        PrintLocRec at;
        at.TopX = 1000;
        at.TopY = 200;
        DrawTimberChartDetails(page, at);
        EXPECT_GT(at.BotY, 200);
        EXPECT_TRUE(page.HeadingPrinted);
        return writtenLines(c);
    }
};

} // namespace

// The chart block of a simply supported I-joist: the shear at the support
// wL/2 and the moment wL^2/8 against the maker's capacities times k1 and
// the capacity factors, the reactions, and both holes with the largest
// shear over each hole.
TEST(DrawTimberChartDetails, IJoistWithHolesAgainstClosedForms)
{
    ScriptedPrompts prompts;
    ChartMember m("4800");
    ASSERT_FALSE(m.halted) << prompts.texts().join(u'|').toStdString();
    ASSERT_TRUE(m.timber.GetManufactured());
    using namespace Kelvracompsystemdatadlg;
    const TKelvraSystemData& S = *m.settings;
    const TMemData& md = m.memX();
    const TTimberProp& prop = m.timber;
    int checked = 0;
    for (int LC = 1; LC <= m.loadsX().GetNumOfCombinations(true, false); ++LC) {
        SCOPED_TRACE(LC);
        // Base case 1 is 0.5 kN/m and base case 2 is 1.5 kN/m, so w is the factored load of the
        // combination. A combination that uses neither is skipped; the count at the end makes sure
        // that at least two were really checked.
        const double w = 0.5 * m.factor(LC, 1) + 1.5 * m.factor(LC, 2);
        if (w == 0.0)
            continue;
        ++checked;
        const QStringList lines = m.chart(LC);
        ASSERT_FALSE(lines.isEmpty());

        EXPECT_EQ(lines.first(), QStringLiteral("LIMIT STATE DESIGN"));
        EXPECT_EQ(lines.indexOf(QStringLiteral("Modifiers")), 1);
        bool error = false;
        const double k1 = m.loadsX().GetK1(LC, md.DesStr1.toQString(), error);
        // For shear the maker's record may replace the duration factor by its own value, and it
        // does so only when GetManUseK1 says so. Bending below uses k1 as it is.
        const double k = prop.GetManUseK1() ? prop.GetManK1(k1, true) : k1;
        const double chiS = prop.GetManChiShear(md.StructuralApplication);
        const double chiB = prop.GetManChiBending(md.StructuralApplication);
        EXPECT_EQ(lines.at(2), QStringLiteral("K1    = ") + QString::number(k1, 'f', 2));
        // shear at the support
        const double V = w * 4.8 / 2;
        const double Vcap = chiS * k * prop.GetManShearMax(1);
        EXPECT_EQ(lineWith(lines, QStringLiteral("Max Shear Allowable = ")),
                  QStringLiteral("Max Shear Allowable = ") + QString::number(chiS, 'f', 2) + QStringLiteral(" x ")
                      + QString::number(k, 'f', 2) + QStringLiteral(" x ")
                      + GetForceString(S, prop.GetManShearMax(1)));
        // The product is printed on the line directly after its factors, so it is looked up by
        // position; the same number might stand elsewhere on the sheet.
        EXPECT_EQ(lines.at(lines.indexOf(lineWith(lines, QStringLiteral("Max Shear Allowable = "))) + 1),
                  QStringLiteral("= ") + GetForceString(S, Vcap) + QStringLiteral(" kN"));
        EXPECT_EQ(lineWith(lines, QStringLiteral("S/S Allowable = ")),
                  QStringLiteral("S/S Allowable = ") + GetStress_ratioString(S, V / Vcap));
        // bending at mid-span, the maker's k12 of 1 for a sagging moment
        const double M = w * 4.8 * 4.8 / 8;
        const double Mcap = chiB * k1 * prop.GetManMomentMax(1);
        EXPECT_EQ(lineWith(lines, QStringLiteral("Max Moment Allowable = ")),
                  QStringLiteral("Max Moment Allowable = ") + QString::number(chiB, 'f', 2) + QStringLiteral(" x ")
                      + QString::number(k1, 'f', 2) + QStringLiteral(" x 1.0 x ")
                      + GetMomentString(S, prop.GetManMomentMax(1)));
        EXPECT_FALSE(lines.contains(QStringLiteral("= ") + GetMomentString(S, Mcap) + QStringLiteral(" kN/m")));
        EXPECT_TRUE(lines.contains(QStringLiteral("= ") + GetMomentString(S, Mcap) + QStringLiteral(" kN.m")));
        EXPECT_EQ(lineWith(lines, QStringLiteral("M/M Allowable = ")),
                  QStringLiteral("M/M Allowable = ") + GetStress_ratioString(S, M / Mcap));
        EXPECT_FALSE(lineWith(lines, QStringLiteral("Total Shear Deflection")).isEmpty());
        EXPECT_TRUE(lineWith(lines, QStringLiteral("Deflection Limit   =")).contains(QStringLiteral("( d/D = ")));
        // the reactions and the chart's bearing lengths
        for (int s : {1, 2}) {
            bool e = false;
            const TReactionRec* r = NewKelvraApld::GetReactionPtr(m.calc.Engine, s, false, false, e, 1);
            ASSERT_NE(r, nullptr);
            EXPECT_NEAR(r->Reaction[LC], V, 1e-9);
            EXPECT_GT(r->RequiredLength[LC], 0);
            EXPECT_EQ(lineWith(lines, QStringLiteral("Support ") + QString::number(s)),
                      QStringLiteral("Support ") + QString::number(s) + (s == 1 ? QStringLiteral(" (LHE) :") : QStringLiteral(" (RHE) :"))
                          + QStringLiteral(" Reaction = ") + GetForceString(S, V)
                          + (r->ExceedsMax[LC] ? QStringLiteral(" kN, Reaction exceeds maximum allowable")
                                               : QStringLiteral(" kN, Bearing length = ") + QString::number(r->RequiredLength[LC])
                                                     + QStringLiteral(" mm")));
        }
        // the holes: the largest shear over each is at its edge nearer the
        // support
        const int hole = lines.indexOf(QStringLiteral("Hole Check"));
        ASSERT_GT(hole, 0);
        EXPECT_EQ(lines.at(hole + 1), QStringLiteral("The 80 mm dia Hole located at 1200 mm from LHE :"));
        EXPECT_TRUE(lines.at(hole + 3).startsWith(QStringLiteral("Max shear acting = ")
                                                  + GetForceString(S, w * (2.4 - 1.16)) + QStringLiteral(" kN, gives a stress ratio of ")));
        EXPECT_EQ(lines.at(hole + 4), QStringLiteral("The 200 mm wide x 100 mm deep Rectangle located at 3000 mm from LHE :"));
        EXPECT_TRUE(lines.at(hole + 6).startsWith(QStringLiteral("Max shear acting = ")
                                                  + GetForceString(S, w * (3.1 - 2.4)) + QStringLiteral(" kN")));
        EXPECT_EQ(lines.at(hole + 7), QStringLiteral("Check Vierendeel Truss Model"));
        // At the centre of the opening, 3 m from the left, the shear is (3.0 - 2.4) x w = 0.6 w
        // and the moment w x 3.0 x 1.8 / 2 = 2.7 w.
        EXPECT_TRUE(lines.at(hole + 10).startsWith(QStringLiteral("Shear at hole mid span = ")
                                                   + GetForceString(S, w * 0.6) + QStringLiteral(" kN, Moment = ")));
        EXPECT_NEAR(numberAfter(lines.at(hole + 10), QStringLiteral("Moment = ")), w * 3.0 * (4.8 - 3.0) / 2, 0.01);
        EXPECT_TRUE(lines.at(hole + 13).startsWith(QStringLiteral("\\ Stress Ratio = ")));
    }
    EXPECT_GE(checked, 2);
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// With the live-load deflection setting off the live-load lines never
// appear, even for a combination with live load.
TEST(DrawTimberChartDetails, LiveLoadDeflectionLinesFollowTheSetting)
{
    ScriptedPrompts prompts;
    ChartMember m("4800");
    ASSERT_FALSE(m.halted);
    int lc = 0;
    for (int k = 1; k <= m.loadsX().GetNumOfCombinations(true, false) && lc == 0; ++k)
        if (m.factor(k, 1) != 0.0 && m.factor(k, 2) != 0.0)
            lc = k;
    ASSERT_NE(lc, 0);
    // The setting is changed after the calculation, so it is the printing that has to look at it.
    // The ordinary limit line must still be there, which shows that the deflection part was
    // printed.
    m.system.PutLL_def(false);
    const QStringList lines = m.chart(lc);
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Deflection Limit   =")).isEmpty());
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Live Load Deflection = ")).isEmpty()) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Live Load Shear Deflection = ")).isEmpty());
}

// A reinforced cantilever of an I-joist notes the larger allowable reaction
// at the support behind it; without the reinforcement it does not.
TEST(DrawTimberChartDetails, CantileverReinforcementNote)
{
    ScriptedPrompts prompts;
    for (const bool reinforced : {true, false}) {
        SCOPED_TRACE(reinforced);
        ChartMember m("4200 -900", reinforced);
        ASSERT_FALSE(m.halted) << prompts.texts().join(u'|').toStdString();
        const QStringList lines = m.chart(1);
        const double bf = m.timber.GetManFlangeWidth();
        // The increase is worked out from the flange width bf as (bf + 15) / bf - 1. For a 45 mm
        // flange that is 60 / 45 - 1 = 0.333, rounded to 33 %.
        const QString note = QStringLiteral("Allowable Reaction for support number 2 increases by ")
            + QString::number(qRound(((bf + 15.0) / bf - 1) * 100)) + QStringLiteral("% due to reinforcement.");
        EXPECT_EQ(lines.contains(note), reinforced) << lines.join(u'|').toStdString();
        // the cantilever's end has no support record: two supports only
        EXPECT_FALSE(lineWith(lines, QStringLiteral("Support 2           : Reaction = ")).isEmpty());
        EXPECT_TRUE(lineWith(lines, QStringLiteral("Support 3")).isEmpty());
        // the hogging moment over the support takes the stability factor
        // with its derivation
        const PointRec* p = pointAt(*m.calc.GetXPNstartLoc_(1), std::abs(m.calc.GetXTDes_CritResults()->SV[Moment].location_));
        ASSERT_NE(p, nullptr);
        bool error = false;
        const double M = CombinationTotals::GetTotalAtPt(Moment, 1, false, error, m.memX(), m.memX().Moisture_, true,
                                                         *const_cast<PointRec*>(p), m.loadsX(),
                                                         m.loadsX().GetNumOfBaseLoadCases(), 1);
        const QString allowance = lineWith(lines, QStringLiteral("Max Moment Allowable = "));
        // A negative total is a hogging moment, where the stability factor of the point appears in
        // the product together with its derivation. A sagging moment shows the fixed 1.0. The
        // branch keeps the test right for either sign.
        if (M < 0) {
            EXPECT_TRUE(allowance.contains(QStringLiteral(" x ") + QString::number(p->K_12, 'f', 2) + QStringLiteral(" x ")))
                << allowance.toStdString();
            EXPECT_FALSE(lineWith(lines, QStringLiteral("rho = ")).isEmpty()) << lines.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(allowance.contains(QStringLiteral(" x 1.0 x "))) << allowance.toStdString();
        }
    }
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// The deflection block names the bird's-mouth stiffness reduction the
// analysis divided a left-hand cantilever's deflections by: not at 1 (the
// calculated rafter's), not in the back span, with three decimals else.
TEST(DeflectionDetails, BirdsMouthStiffnessOnTheLeftCantilever)
{
    ScriptedPrompts prompts({mrYes});
    CalculatedMember m("-600 3600", {beamLoad("A", "U", "1")});
    ASSERT_FALSE(m.halted);
    EXPECT_EQ(m.memX().BirdsMouthStiffness_, 1.0);
    PointList& points = *m.calc.GetXPNstartLoc_(1);
    PointRec* tip = &points.front();
    PointRec* back = nullptr;
    for (PointRec& p : points)
        if (p.SN == 2 && std::abs(p.dist) == 2400)
            back = &p;
    ASSERT_EQ(tip->SN, 1);
    ASSERT_NE(back, nullptr);
    const ContSpanRec& spans = *m.calc.GetPcontSpans_(1);
    struct Case {
        double g;
        PointRec* at;
        bool printed;
    };
    // The three cases change one thing at a time: the reduction at the same point, then the point
    // at the same reduction. Only the left-hand cantilever with a value other than 1 may name it.
    for (const Case k : {Case{1.0, tip, false}, Case{0.85, tip, true}, Case{0.85, back, false}}) {
        SCOPED_TRACE(k.g);
        // The reduction is put into a copy of the member data, so no new calculation is needed and
        // the cases do not affect each other.
        TMemData md = m.memX();
        md.BirdsMouthStiffness_ = k.g;
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        PrintLocRec at;
        DeflectionDetails(c, nullptr, at, *m.settings, false, m.calc.RazadoDozOesignVals, spans, m.loadsX(), 1.0, md, *k.at,
                          spans.Cont_span[k.at->SN], 1);
        const QString line = lineWith(writtenLines(c), QStringLiteral("Gbird"));
        EXPECT_EQ(line, k.printed ? QStringLiteral("Includes Stiffness reduction Gbird := 0.850 at birds mouth") : QString());
    }
}

namespace {

// A rafter on a 20 degree pitch with a 600 mm eave and a 3600 mm span,
// bird's-mouth notched over its supports of 100 mm bearing.
struct NotchedRafter : CalculatedMember {
    // The pitch, the notch and the bearings are set after the base class has calculated the plain
    // member, so the rafter is calculated once more with all three in place.
    NotchedRafter()
        : CalculatedMember("-600 3600", {beamLoad("A", "U", "1")})
    {
        comp.PutPitch(20);
        comp.GetTimberRecord().NotchDepth = 0.25;
        comp.PutBearing(QStringLiteral("100 100"));
        calculate(true, 0, 0, QString(), &system);
    }
};

} // namespace

// Every block of the rafter writes the same lines and ends at the same
// line in the measuring pass (no PDF) and the real one, and neither shows
// a message.
TEST(DrawTimberActionDetails, EveryBlockEndsAtTheSameLineInBothPasses)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    NotchedRafter m;
    ASSERT_FALSE(m.halted);
    TestFolder out;
    KXPdfDocument pdf(out.path() + QStringLiteral("/blocks.pdf"));
    // The document needs an open page before the real pass draws into it.
    pdf.newPage();
    PrintoutRecordingCanvas measure;
    measure.setFont(arial8());
    KelvraResults2::TDetailedCalcsInput in = inputOf(m, &measure, nullptr);
    in.PDF = &pdf;
    const PointList& points = *m.calc.GetXPNstartLoc_(1);
    // The negative distance picks a notch at an internal support, which for this member is support
    // 2, behind the eave.
    const PointRec* notched = nullptr;
    for (const PointRec& p : points)
        if (!p.PNotchData.empty() && p.dist < 0)
            notched = &p;
    ASSERT_NE(notched, nullptr);
    int written = 0;
    // at the critical locations, and at the notch over the back support
    for (int kind = Axial; kind <= Notch; ++kind) {
        // Support 0 stands for printing at the critical locations, where the starting point is
        // simply the first one. Support 2 prints at the notch itself with the critical-location
        // switch off.
        for (const int support : {0, 2}) {
            SCOPED_TRACE(testing::Message() << kind << " " << support);
            in.AtCriticalLocation = support == 0;
            const PointRec* at = support == 0 ? &points.front() : notched;
            PrintoutRecordingCanvas trial, real;
            trial.setFont(arial8());
            real.setFont(arial8());
            KelvraResults2::TPageContext trialPage{in, &trial, nullptr, at, nullptr};
            KelvraResults2::TPageContext realPage{in, &real, &pdf, at, nullptr};
            PrintLocRec a, b;
            a.TopX = b.TopX = 1200;
            a.TopY = b.TopY = 400;
            DrawTimberActionDetails(trialPage, trial, nullptr, ActType(kind), support, a);
            DrawTimberActionDetails(realPage, real, &pdf, ActType(kind), support, b);
            EXPECT_EQ(a.TopY, b.TopY);
            EXPECT_EQ(a.BotY, b.BotY);
            // the same lines with or without the PDF
            EXPECT_EQ(writtenLines(trial), writtenLines(real));
            if (!real.texts.isEmpty())
                ++written;
            // These two kinds must have something to print at this support. For the others an
            // empty block is accepted, and the count after the loops asks for at least ten that
            // were not empty.
            if (support == 2 && (kind == LatBearing || kind == Notch)) {
                EXPECT_NE(real.firstText(kind == Notch ? QStringLiteral("Notch Strength Check - to AS1720 - C9 & C10 Modifed")
                                                       : QStringLiteral("Bearing Analysis")),
                          nullptr);
            }
        }
    }
    EXPECT_GE(written, 10);
    pdf.close();
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// The rafter through the page driver to PDF at the notch over its back
// support: the blocks' headings in the order of their kinds, the bearing
// and the notch blocks among them, and no message.
TEST(PrintDetailedCalcs, NotchedRafterBlocksInOrder)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    NotchedRafter m;
    ASSERT_FALSE(m.halted);
    // printed at the notch over the back support
    const PointRec* notched = nullptr;
    for (const PointRec& p : *m.calc.GetXPNstartLoc_(1))
        if (!p.PNotchData.empty() && p.dist < 0)
            notched = &p;
    ASSERT_NE(notched, nullptr);
    KelvraResults2::TMemberPages pages;
    FillMemberPages(pages);
    CalcsPrinting printing = printingOf(m, &pages);
    // Sends the page driver to the notch over the back support; without it the driver would choose
    // the place to print at.
    printing.location = notched;
    const QString file = m.folder.path() + QStringLiteral("/rafter.pdf");
    {
        KXPdfDocument pdf(file);
        printing.print(pdf, {1});
        ASSERT_TRUE(pdf.close());
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Each search starts just after the last text found, so a heading that also occurs earlier on
    // the page cannot satisfy the order. If one is absent the position stays where it was, and the
    // headings after it are still checked.
    qsizetype last = -1;
    for (const char* heading : {"PERMISSABLE STRESS DESIGN : ", "Shear______", "Moment______", "Deflection______",
                                "Bearing Analysis", "Support Number 2, Load Comb.Case (1)", "Notch Strength Check - to AS1720 - C9 & C10 Modifed", "(fb + 4*fs)/(G"}) {
        SCOPED_TRACE(heading);
        const qsizetype at = text.indexOf(QString::fromLatin1(heading), last + 1);
        EXPECT_GT(at, last) << text.toStdString();
        last = std::max(last, at);
    }
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// The timber members of each kind calculated by the engine on the shipped data,
// 4000 mm simply supported under 2 kN/m: the shear, bending and deflection
// blocks at their critical locations print the engine's ratios and the
// total moment wL^2/8, the same in both passes; the LVL above 15 % EMC
// names the k4 and j6 clauses, the pole lists its k20.
TEST(DrawTimberActionDetails, FixtureMembersInBothDesignMethods)
{
    ensureGuiApp();
    struct Fixture {
        const char* species;
        const char* grade;
        int depth;
        int width;
        bool limitState;
        int emc;
    };
    const Fixture fixtures[] = {
        {"Seasoned Hardwood", "F17", 300, 50, false, 0}, {"Seasoned Hardwood", "F17", 300, 50, true, 0},
        {"Glulam", "GL13", 360, 85, true, 0},            {"LVL", "LVL13", 300, 45, true, 18},
        {"Hardwood Pole", "F27", 200, 200, false, 0},
    };
    using namespace Kelvracompsystemdatadlg;
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(testing::Message() << f.species << " " << f.limitState);
        ScriptedPrompts prompts;
        CalculatedMember m("4000", {beamLoad("A", "U", "2")});
        TTimberRecord t = m.comp.GetTimberRecord();
        t.Timber = QString::fromLatin1(f.species);
        t.Grade = QString::fromLatin1(f.grade);
        t.Depth = f.depth;
        t.Width = f.width;
        t.EMC = f.emc;
        // The member was calculated as the default sawn beam; the new timber record and design
        // method count only after the run below.
        m.comp.PutTimberRecord(t);
        m.limitState = f.limitState;
        m.calculate(true, 0, 0, QString(), &m.system);
        ASSERT_FALSE(m.halted) << prompts.texts().join(u'|').toStdString();
        ASSERT_TRUE(m.x);
        const TKelvraSystemData& S = *m.settings;
        const TMemData& md = m.memX();
        EXPECT_EQ(md.UseLS_, f.limitState);
        const CritRec& crit = *m.calc.GetXTDes_CritResults();
        const PointList& points = *m.calc.GetXPNstartLoc_(1);
        PrintoutRecordingCanvas measure;
        measure.setFont(arial8());
        const KelvraResults2::TDetailedCalcsInput in = inputOf(m, &measure, nullptr);
        // Runs a kind in both passes and returns the lines of the real one. The trial canvas is
        // shared by all the calls and collects their text, which does no harm because only its end
        // position is used.
        const auto block = [&](ActType kind) {
            PrintoutRecordingCanvas real;
            real.setFont(arial8());
            KelvraResults2::TPageContext trialPage{in, &measure, nullptr, &points.front(), nullptr};
            KelvraResults2::TPageContext realPage{in, &real, nullptr, &points.front(), nullptr};
            PrintLocRec a, b;
            a.TopX = b.TopX = 1200;
            a.TopY = b.TopY = 400;
            DrawTimberActionDetails(trialPage, measure, nullptr, kind, 0, a);
            DrawTimberActionDetails(realPage, real, nullptr, kind, 0, b);
            EXPECT_EQ(a.TopY, b.TopY);
            return writtenLines(real);
        };
        // Reads the stored ratio at the critical location of the kind. A point that cannot be
        // found is reported and then counted as 0, so the checks that follow fail without a null
        // pointer being used.
        const auto at = [&](ActType kind) {
            const PointRec* p = pointAt(points, std::abs(crit.SV[kind].location_));
            EXPECT_NE(p, nullptr);
            return p ? p->IntAct[kind].Values[160 + 1] : 0.0;
        };
        const double w = 2 * m.factor(1, 1);
        const QStringList moment = block(Moment);
        EXPECT_FALSE(lineWith(moment, QStringLiteral("= ") + GetMomentString(S, w * 4 * 4 / 8) + QStringLiteral(" kN.m")).isEmpty())
            << moment.join(u'|').toStdString();
        const QString ratio = lineWith(moment, QStringLiteral("Stress Ratio ="));
        // The blank after the number makes sure the whole ratio is matched and not just its first
        // digits.
        EXPECT_TRUE(ratio.startsWith(QStringLiteral("Stress Ratio = ") + GetStress_ratioString(S, at(Moment)) + u' '))
            << ratio.toStdString() << " " << at(Moment);
        EXPECT_TRUE(ratio.endsWith(at(Moment) > 1.0 ? QStringLiteral(" ... BENDING FAILURE") : QStringLiteral("  ... OK")));
        const QStringList shear = block(Shear);
        EXPECT_TRUE(lineWith(shear, QStringLiteral("Stress Ratio (")).endsWith(QStringLiteral(") = ") + GetStress_ratioString(S, at(Shear))))
            << lineWith(shear, QStringLiteral("Stress Ratio (")).toStdString() << " " << at(Shear);
        const QStringList deflection = block(Deflect);
        const PointRec* d = pointAt(points, std::abs(crit.SV[Deflect].location_));
        ASSERT_NE(d, nullptr);
        // The limit line closes with the deflection over its limit, which is the element at 80 and
        // not the one at 160 read by the helper above.
        EXPECT_TRUE(lineWith(deflection, QStringLiteral("Deflection Limit =")).endsWith(GetDistanceString(S, d->IntAct[Deflect].Values[80 + 1]) + QStringLiteral(" )")))
            << deflection.join(u'|').toStdString();
        const QString k4 = QStringLiteral("k4 calculated according to CL. 8.4.3 AS1720 1997");
        // The comparison works in both directions: the clause must be named for the member at 18 %
        // and must not be named for the members at 0.
        EXPECT_EQ(moment.contains(k4), f.emc > 15);
        EXPECT_EQ(shear.contains(k4), f.emc > 15);
        EXPECT_EQ(deflection.contains(QStringLiteral("E modified by j6 according to CL. 8.4.3 AS1720 1997")), f.emc > 15);
        EXPECT_EQ(!lineWith(moment, QStringLiteral("K20 = ")).isEmpty(), md.RoundTimber);
        EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
    }
}

// The natural-frequency check: Kx = EI / spacing and Ky = t^3 Ec / 12, and
// an allowable frequency equal to f1 passing in green, above it failing in
// red.
TEST(DrawDynamicDetails, NaturalFrequencyStiffnessesAndTheAllowableFrequency)
{
    const double I = 50.0 * 300 * 300 * 300 / 12;
    // The first word is 1 and the last is 0, so only the frequency check is printed. The fifth
    // word is the allowable frequency, which is left open here.
    const auto factors = [](const QString& word5) {
        return QStringLiteral("1 0 40 1.2 ") + word5 + QStringLiteral(" 0.4 0.6 0.04 40 1.3 0.12 0.9 0");
    };
    double v = 0, ff1 = 0, n40 = 0, f1 = 0;
    bool halt = false;
    // Run once beforehand to learn f1 for this beam. The allowable frequency passed in this call
    // serves only to complete the list, because the word is replaced in the loop.
    ZAVU1684::GetBeamDynamicsRatio(3600, factors(QStringLiteral("8")), v, halt, ff1, n40, f1, 19, 7000, 450, I, 14000);
    ASSERT_FALSE(halt);
    ASSERT_GT(f1, 0.0);
    for (const bool above : {false, true}) {
        SCOPED_TRACE(above);
        // Seventeen significant digits carry a double through text without loss. With fewer, the
        // allowable value could come back slightly above f1, and the case of equality would fail.
        const QString word5 = QString::number(above ? f1 + 1 : f1, 'g', 17);
        // Holds the characters while the constructor reads them; a pointer into a temporary would
        // not be a sound argument to keep.
        const QByteArray text = factors(word5).toLatin1();
        Dynamics d(3600, true, text.constData());
        // the subscripts stand a little lower, on lines of their own here
        const int ky = d.lines.indexOf(QStringLiteral("K = ") + QString::number(19.0 * 19 * 19 * 7000 / 12, 'f', 2));
        const int kx = d.lines.indexOf(QStringLiteral("K = ") + QString::number(14000 * I / 450, 'f', 2));
        ASSERT_GT(ky, 0) << d.lines.join(u'|').toStdString();
        EXPECT_EQ(d.lines.value(ky + 1), QStringLiteral("y"));
        EXPECT_EQ(kx, ky + 2);
        EXPECT_EQ(d.lines.value(kx + 1), QStringLiteral("x"));
        EXPECT_EQ(d.lineWith(QStringLiteral("Gives Natural Frequency")),
                  QStringLiteral("Gives Natural Frequency, f = ") + QString::number(f1, 'f', 1) + QStringLiteral(" Hz"));
        const QString allowed = QStringLiteral("Allowable Lowest Natural Frequency = ") + word5
            + (above ? QStringLiteral(" > f (") + QString::number(f1, 'f', 1) + QStringLiteral(" Hz)")
                     : QStringLiteral(" < f (") + QString::number(f1, 'f', 1) + QStringLiteral(" Hz) OK"));
        EXPECT_EQ(d.lineWith(QStringLiteral("Allowable Lowest Natural Frequency")), allowed);
        const auto pieces = d.canvas.textsWith(QStringLiteral("Allowable Lowest Natural Frequency"));
        ASSERT_FALSE(pieces.isEmpty());
        EXPECT_EQ(pieces.first().colour, above ? QColor(Qt::red) : QColor(0, 128, 0));
    }
}

// At the internal support of two equal spans (a point with a negative
// distance, where the shear steps) the shear listed is 5wL/8, of the side
// the step gives.
TEST(DrawActionsList, ShearStepsAtAnInternalSupport)
{
    CalculatedMember m("3000 3000", {beamLoad("A", "U", "2")});
    ASSERT_FALSE(m.halted);
    ASSERT_NE(pointAt(*m.calc.GetXPNstartLoc_(1), 3000), nullptr);
    // The negative sign marks the point as an internal support, and the case tested here depends
    // on it.
    ASSERT_LT(pointAt(*m.calc.GetXPNstartLoc_(1), 3000)->dist, 0);
    ActionsList support(m, Shear, 3000);
    // 5wL/8 is 2 x 3 x 5 / 8 = 3.75 kN before the factor, and 3wL/8 at the end is 2.25 kN.
    // Together two spans give 7.5 kN at the middle support, the reaction used in the bearing test.
    EXPECT_NEAR(std::abs(support.value), m.factor(1, 1) * 2 * 3 * 5 / 8.0, 1e-9);
    ActionsList end(m, Shear, 0);
    EXPECT_NEAR(std::abs(end.value), m.factor(1, 1) * 2 * 3 * 3 / 8.0, 1e-9);
}

// The axial block lists the tension row's k-factors for a tension and the
// compression row's, with both stability factors, for a compression.
TEST(DrawTimberActionDetails, AxialTensionAndCompressionRows)
{
    // Collects which signs really occurred. The test ends by asking for two entries, so it cannot
    // pass with both loads giving the same kind of force.
    std::set<bool> kinds;
    for (const char* load : {"5", "-5"}) {
        SCOPED_TRACE(load);
        ScriptedPrompts prompts;
        CalculatedMember m("3000", {beamLoad("A", "U", "1"), beamLoad("A", "A", load, "0")});
        ASSERT_FALSE(m.halted);
        const int lc = combinationWithBoth(m);
        ASSERT_NE(lc, 0);
        const PointRec* mid = pointAt(*m.calc.GetXPNstartLoc_(lc), 1500);
        ASSERT_NE(mid, nullptr);
        PrintoutRecordingCanvas c;
        c.setFont(arial8());
        KelvraResults2::TDetailedCalcsInput in = inputOf(m, &c, nullptr);
        in.AtCriticalLocation = false;
        in.LC = lc;
        KelvraResults2::TPageContext page{in, &c, nullptr, mid, nullptr};
        PrintLocRec at;
        at.TopX = 1200;
        at.TopY = 300;
        DrawTimberActionDetails(page, c, nullptr, Axial, 0, at);
        const QStringList lines = writtenLines(c);
        bool error = false;
        // The sign of the total decides between the rows, and not the sign of the load, because a
        // load that points back from the start pulls the member.
        const double N = CombinationTotals::GetTotalAtPt(Axial, lc, false, error, m.memX(), m.memX().Moisture_, false,
                                                         *const_cast<PointRec*>(mid),
                                                         m.loadsX(), m.loadsX().GetNumOfBaseLoadCases(), 1);
        ASSERT_NE(N, 0.0);
        const bool tension = N > 0;
        kinds.insert(tension);
        EXPECT_FALSE(lineWith(lines, QStringLiteral("K6    = ")).isEmpty()) << lines.join(u'|').toStdString();
        // The two stability factors belong to compression, so their lines are absent exactly when
        // the force is tension.
        EXPECT_EQ(lineWith(lines, QStringLiteral("K12x   = ")).isEmpty(), tension);
        EXPECT_EQ(lineWith(lines, QStringLiteral("K12y   = ")).isEmpty(), tension);
        EXPECT_FALSE(lineWith(lines, tension ? QStringLiteral("Basic Axial Stress : Ft' = ")
                                             : QStringLiteral("Basic Axial Stress : Fc' = ")).isEmpty());
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    EXPECT_EQ(kinds.size(), 2u);
}

// The complex method's g42 of a point load at mid-span, worked out again
// from the stiffness ratio the calculation printed: a log(hB / n hC) + b
// within the allowed bounds, as the engine applied it.
TEST(ShowSharingDetails, ComplexMethodG42AgainstItsFormula)
{
    ScriptedPrompts prompts;
    // a point load shared by the floor (its magnitude names g42)
    CalculatedMember m("4000", {beamLoad("A", "U", "1"), beamLoad("A", "P", "3*G42", "2000")});
    // a floor of 19 mm F17 boards at 450 mm across the member
    m.comp.PutCrossDepth(19);
    m.comp.PutCrossWidth(1000);
    m.comp.PutCrossSpacing(450);
    m.comp.PutCrossLocation(1);
    m.comp.PutCrossGrade(QStringLiteral("F17"));
    m.calculate(true, 0, 0, QString(), &m.system);
    ASSERT_FALSE(m.halted) << prompts.texts().join(u'|').toStdString();
    const TMemData& md = m.memX();
    // Both switches are needed: the grid equations belong to the complex method, and they are
    // printed only for a member that shares its load.
    ASSERT_TRUE(md.Complex_);
    ASSERT_TRUE(md.LoadShare_);
    const TCalcLoadReduct* r = m.calc.GetPloadReductFactors();
    ASSERT_NE(r, nullptr);
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    PrintLocRec at;
    ShowSharingDetails(c, nullptr, at, r, m.loadsX(), md, 1);
    const QStringList lines = writtenLines(c);
    // The point load is the second load of the member and so base case 2, which gives the second
    // index. A value of 1 would mean no reduction, and the comparison with the formula would prove
    // little.
    const double g = r->G4_val[2][2];
    ASSERT_NE(g, 1.0) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.value(0), QStringLiteral("Load Distribution Calculations"));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Concentrated Load on Grid System Cl. C8.2")).isEmpty());
    const double hB = r->Hb, hC = r->hc;
    const int n = RealToInt::truncToInt(r->Vars[3]);
    // The member's stiffness is EI / L^3 with its span of 4000 mm, and the floor's is E x (t^3 /
    // 12 x width) / s^3 over the spacing between members. The tolerances are relative to each
    // value.
    EXPECT_NEAR(hB, md.YMod_ * md.Ixx_ / std::pow(4000.0, 3), 1e-6 * hB);
    // the boards' stiffness over the member spacing of 600 mm
    EXPECT_NEAR(hC, md.CMYMod_ * (19.0 * 19 * 19 / 12 * 1000) / std::pow(600.0, 3), 1e-6 * hC);
    EXPECT_TRUE(lineWith(lines, QStringLiteral("now, h")).endsWith(QString::number(hC, 'f', 2))) << lines.join(u'|').toStdString();
    const double a = md.CompFact_[1], b = md.CompFact_[2];
    const double raw = a * std::log10(hB / (n * hC)) + b;
    // The upper bound is raised to the lower one if it is smaller, because std::clamp requires its
    // bounds to be in order.
    EXPECT_NEAR(g, std::clamp(raw, md.CompFact_[4], std::max(md.CompFact_[4], md.CompFact_[5])), 1e-9);
    // The line ends with the factor or goes on with a note in brackets, so both forms are
    // accepted.
    const QString line = lineWith(lines, QStringLiteral(" => "));
    EXPECT_TRUE(line.endsWith(QStringLiteral(" => ") + QString::number(g, 'f', 2))
                || line.contains(QStringLiteral(" => ") + QString::number(g, 'f', 2) + QStringLiteral(" (")))
        << line.toStdString();
}

// At the critical location the notch block stands at the notch the
// calculation found critical: the notch check keeps its ratio under the
// joint-shear kind (here set by hand at the notch over the back support).
TEST(DrawTimberActionDetails, NotchAtItsCriticalLocation)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    NotchedRafter m;
    ASSERT_FALSE(m.halted);
    CritRec& crit = *m.calc.XTDes_CritResults;
    const PointRec* notched = nullptr;
    for (const PointRec& p : *m.calc.GetXPNstartLoc_(1))
        if (!p.PNotchData.empty() && p.dist < 0)
            notched = &p;
    ASSERT_NE(notched, nullptr);
    // Makes sure the notch kind itself has no stored factor, so the block can only find its place
    // through the joint-shear entry set below.
    ASSERT_EQ(crit.SV[Notch].StressFactor_, 0.0);
    crit.SV[JntShear].location_ = std::abs(notched->dist);
    crit.SV[JntShear].StressFactor_ = 0.5;
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    const KelvraResults2::TDetailedCalcsInput in = inputOf(m, &c, nullptr);
    // The page context starts at the first point of the member. The block must leave that point
    // for the notch at the critical location, or it would have no notch to print.
    KelvraResults2::TPageContext page{in, &c, nullptr, &m.calc.GetXPNstartLoc_(1)->front(), nullptr};
    PrintLocRec at;
    at.TopX = 1200;
    at.TopY = 300;
    DrawTimberActionDetails(page, c, nullptr, Notch, 0, at);
    const QStringList lines = writtenLines(c);
    EXPECT_EQ(lines.value(0), QStringLiteral("Notch Strength Check - to AS1720 - C9 & C10 Modifed")) << lines.join(u'|').toStdString();
    EXPECT_FALSE(lineWith(lines, QStringLiteral("(fb + 4*fs)/(G40*Fsj) = ")).isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());
}
