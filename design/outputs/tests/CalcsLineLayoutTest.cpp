#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "design/outputs/tests/DesignedMark.h"
#include "model/materials/KelvraCompTimber.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>

namespace {

// A canvas that measures as the PDF page does (the fonts of the page at
// its resolution) and records where each text is written, with the box of
// its ink: leading and trailing blanks take room but show nothing.
class MeasuredRecordingCanvas final : public KXPainterCanvas {
public:
    struct Text {
        QString text;
        QRect ink;
        QRect glyphs; // what the glyphs cover, descenders and all
        int space = 0; // width of a blank in the text's font
        QString family;
        int pointSize = 0;
    };

    explicit MeasuredRecordingCanvas(QPaintDevice* device) : KXPainterCanvas(device, nullptr, Target::Pdf) {}

    void textOut(int x, int y, const QString& text) override
    {
        const QString shown = text.trimmed();
        if (shown.isEmpty())
            return;
        int leading = 0;
        while (text.at(leading).isSpace())
            ++leading;
        const int left = x + (leading > 0 ? textExtent(text.left(leading)).width() : 0);
        const QSize size = textExtent(shown);
        // measured in the face the page draws, from the top of the text
        QFont face = font();
        face.setFamily(KXFontMap::deviceFamily(face.family()));
        const QFontMetrics metrics(face, device());
        const QString drawn = KXFontMap::isSymbolFont(font().family()) ? KXFontMap::symbolToUnicode(shown) : shown;
        const QRect glyphs = metrics.tightBoundingRect(drawn).translated(left, y + metrics.ascent());
        texts.append(Text{shown, QRect(left, y, size.width(), size.height()), glyphs,
                          textExtent(QStringLiteral(" ")).width(), font().family(), font().pointSize()});
    }
    // rotated texts belong to the drawings beside the calculation lines
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override
    {
        if (degrees == 0.0)
            textOut(x, y, text);
    }

    QList<Text> texts;
};

// The pairs of texts on one line that are drawn over each other, or that
// run into each other with no gap in one font: "= 0.80From Analysis"; and
// the texts of neighbouring lines that reach into each other.
// A device of the PDF's resolution, for a canvas that measures its texts as
// the PDF sets them.
QImage pdfResolutionDevice()
{
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(KXPdfDocument::DefaultResolution / 0.0254));
    device.setDotsPerMeterY(qRound(KXPdfDocument::DefaultResolution / 0.0254));
    return device;
}

// Prints each combination the member's calculations load on a page of its
// own, measured as the PDF sets it, and hands the page and the printout to
// Check; stops at the first fatal failure, as a test body would.
template <typename Member, typename Check>
void printEachCombination(Member& m, Check check)
{
    KelvraResults2::TMemberPages pages;
    KelvraCompTimberResults::FillMemberPages(pages);
    CalcsPrinting printing = printingOf(m, &pages);
    const QList<int> combinations = printing.loadedCombinations();
    ASSERT_FALSE(combinations.isEmpty());
    for (int LC : combinations) {
        SCOPED_TRACE(LC);
        QImage device = pdfResolutionDevice();
        MeasuredRecordingCanvas page(&device);
        KXPdfDocument pdf(m.folder.path() + QStringLiteral("/calcs.pdf"));
        const CalcsPrintout out = printing.print(pdf, {LC}, &page);
        pdf.close();
        check(page, out);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

QStringList collisions(const QList<MeasuredRecordingCanvas::Text>& texts)
{
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const auto& a = texts.at(i);
            const auto& b = texts.at(j);
            // a line ruled off by writing its text again, underlined, over itself
            if (a.text == b.text && a.ink == b.ink)
                continue;
            const int shared = std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top()) + 1;
            const int lower = std::min(a.ink.height(), b.ink.height());
            if (shared <= 0)
                continue;
            const auto& l = a.ink.left() <= b.ink.left() ? a : b;
            const auto& r = &l == &a ? b : a;
            const int gap = r.ink.left() - (l.ink.right() + 1);
            const QString pair = QStringLiteral("'%1' (%2..%3, y %4) | '%5' (%6..%7, y %8)")
                                     .arg(l.text).arg(l.ink.left()).arg(l.ink.right()).arg(l.ink.top())
                                     .arg(r.text).arg(r.ink.left()).arg(r.ink.right()).arg(r.ink.top());
            // texts of the lines above and below meet only where the glyphs
            // of one reach those of the other: a subscript lowered into the
            // capitals of the next line
            if (shared <= 0.35 * lower) {
                if (a.glyphs.intersects(b.glyphs))
                    found << QStringLiteral("into the next line: ") + pair;
                continue;
            }
            // the pieces of one text follow each other closely: a symbol in
            // its own face, a superscript smaller on the same baseline
            // subscript lowered by half the height of the text
            const bool symbol = l.family != r.family && l.ink.top() == r.ink.top();
            // (or raised: smaller, and ending above the text's baseline)
            const auto& smaller = l.pointSize < r.pointSize ? l : r;
            const auto& larger = &smaller == &l ? r : l;
            const bool superscript = l.pointSize != r.pointSize
                && (l.ink.bottom() == r.ink.bottom()
                    || (smaller.ink.bottom() < larger.ink.bottom()
                        && smaller.ink.top() <= larger.ink.top() + larger.ink.height() / 2));
            const int normal = std::max(l.ink.height(), r.ink.height());
            const bool subscript = std::abs(std::abs(l.ink.top() - r.ink.top()) - normal / 2) <= 1;
            // a line aligned at its "=" is written in two parts, "r <" and "= 0.25"
            const bool aligned = r.text.front() == u'=' || r.text.front() == u':' || r.text.front() == u'.';
            if (gap < 0)
                found << QStringLiteral("over each other: ") + pair;
            else if (gap < std::max(1, std::min(l.space, r.space) / 2) && !symbol && !superscript && !subscript
                     && !aligned)
                found << QStringLiteral("run together: ") + pair;
        }
    }
    return found;
}

} // namespace

// Every combination of members in both design methods, printed as the
// printing caller prints them at the font size it chooses for the program
// settings a user starts with, measured with the fonts of the PDF page: on
// no line are two texts drawn over each other or run together, nor does a
// text reach into the line above or below it, the
// k-factors beside the details, the load types of the action lists and
// the base-case rows of a creep deflection included.
TEST(PrintDetailedCalcs, NoTwoTextsOfALineRunIntoEachOther)
{
    ensureGuiApp();
    struct Fixture {
        const char* name;
        const char* species;
        const char* grade;
        int depth;
        int width;
        bool limitState;
        int emc;
        double pitch;
        const char* spans = "4000";
        double notch = 0; // bird's-mouth notch depth, a part of the depth
        const char* bearing = "";
    };
    const Fixture fixtures[] = {
        {"hardwood, permissible stress", "Seasoned Hardwood", "F17", 300, 50, false, 0, 0},
        {"hardwood, limit state", "Seasoned Hardwood", "F17", 300, 50, true, 0, 0},
        {"LVL, limit state, EMC 18", "LVL", "LVL13", 300, 45, true, 18, 0},
        {"pitched hardwood, limit state", "Seasoned Hardwood", "F17", 240, 45, true, 0, 22.5},
        {"notched rafter with an overhang", "Seasoned Hardwood", "F17", 240, 45, false, 0, 20, "-600 3600", 0.25,
         "100 100"},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        ScriptedPrompts prompts;
        CalculatedMember m(f.spans,
                           {beamLoad("A", "U", "2"), beamLoad("2", "U", "1.5"), beamLoad("3", "P", "5", "1500")}, 300,
                           50, {QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Point")});
        TTimberRecord t = m.comp.GetTimberRecord();
        t.Timber = QString::fromLatin1(f.species);
        t.Grade = QString::fromLatin1(f.grade);
        t.Depth = f.depth;
        t.Width = f.width;
        t.EMC = f.emc;
        m.comp.PutTimberRecord(t);
        m.comp.PutPitch(f.pitch);
        m.comp.GetTimberRecord().NotchDepth = f.notch;
        if (*f.bearing)
            m.comp.PutBearing(QString::fromLatin1(f.bearing));
        m.limitState = f.limitState;
        m.timber.Load(mct_Australia, shippedData(), t.Timber, t.Grade, f.depth, f.width, 1, false);
        m.calculate(true, 0, 0, QString(), &m.system);
        ASSERT_FALSE(m.halted) << prompts.texts().join(u'|').toStdString();
        // the design program's models say where each base case comes from
        TDynamicLoadData& loads = m.loadsX();
        for (int k = 1; k <= loads.GetNumOfBaseLoadCases(); ++k) {
            loads.PutBaseCaseFrom(QStringLiteral("1.2G+1.5Q"), 1, k);
            loads.PutBaseCaseFrom(QStringLiteral("RLL*SPC"), 2, k);
        }
        ASSERT_NO_FATAL_FAILURE(printEachCombination(m, [](const MeasuredRecordingCanvas& page,
                                                           const CalcsPrintout& out) {
            ASSERT_EQ(out.fontSizes.size(), 1);
            EXPECT_GE(out.fontSizes.first(), 5);
            // the blocks were printed: the k-factors and the details beside them
            int kFactors = 0, details = 0;
            for (const auto& text : page.texts) {
                kFactors += text.text == QStringLiteral("K1") ? 1 : 0;
                details += text.text.startsWith(QStringLiteral("Stress Ratio")) ? 1 : 0;
            }
            EXPECT_GE(kFactors, 2);
            EXPECT_GE(details, 2);
            const QStringList bad = collisions(page.texts);
            EXPECT_TRUE(bad.isEmpty()) << bad.size() << " collisions:\n" << bad.join(u'\n').toStdString();
        }));
        EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
    }
}

// The shipped floor joist in 190 x 35 MGP12 radiata pine, designed in limit
// states as the take-off designs a joist area: its complex stability check
// prints the effective length with a lowered "ay" right above the line of
// the clause it uses, and neither line reaches into the other.
TEST(PrintDetailedCalcs, ASubscriptStaysClearOfTheLineBelow)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    DesignedMark m;
    ASSERT_TRUE(m.design(QStringLiteral("FJ1"), 40, 1.5, true, [](TDesignRecord& R) {
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QStringLiteral("MGP12");
        R.Depth = 190;
        R.Width = 35;
    }));
    ASSERT_NO_FATAL_FAILURE(printEachCombination(m, [](const MeasuredRecordingCanvas& page, const CalcsPrintout&) {
        // "with L", "ay", " Eff = ...", then "Using Cl. C3.2.3, (E6(1)) S", "1", ...
        qsizetype ay = -1;
        for (qsizetype i = 1; i + 1 < page.texts.size() && ay < 0; ++i) {
            if (page.texts.at(i - 1).text == QStringLiteral("with L") && page.texts.at(i).text == QStringLiteral("ay")
                && page.texts.at(i + 1).text.startsWith(QStringLiteral("Eff = ")))
                ay = i;
        }
        ASSERT_GE(ay, 0);
        const auto& below = page.texts.at(ay + 2);
        ASSERT_TRUE(below.text.startsWith(QStringLiteral("Using Cl. C3.2.3"))) << below.text.toStdString();
        const auto& sub = page.texts.at(ay);
        // the lowered piece sits below the top of its line and over the next line's start
        EXPECT_GT(sub.ink.top(), page.texts.at(ay - 1).ink.top());
        EXPECT_LT(below.ink.left(), sub.ink.right());
        EXPECT_FALSE(sub.glyphs.intersects(below.glyphs))
            << "'ay' " << sub.glyphs.top() << ".." << sub.glyphs.bottom() << " | '" << below.text.toStdString()
            << "' " << below.glyphs.top() << ".." << below.glyphs.bottom();
        const QStringList bad = collisions(page.texts);
        EXPECT_TRUE(bad.isEmpty()) << bad.size() << " collisions:\n" << bad.join(u'\n').toStdString();
    }));
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// The powers of the section properties ("mm^2^", "x10^3^ mm^3^") are read
// as powers: the small figure after "mm" or "x10" ends above the baseline
// of the text it follows, at the top of the line, never on its baseline as
// a subscript would seem.
TEST(PrintDetailedCalcs, PowersStandRaisedAtTheTopOfTheirLine)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    CalculatedMember m("4000", {beamLoad("A", "U", "2")}, 300, 50, {QStringLiteral("Dead")});
    ASSERT_FALSE(m.halted);
    ASSERT_NO_FATAL_FAILURE(printEachCombination(m, [](const MeasuredRecordingCanvas& page, const CalcsPrintout&) {
        int powers = 0;
        for (qsizetype i = 0; i + 1 < page.texts.size(); ++i) {
            const auto& text = page.texts.at(i);
            const auto& power = page.texts.at(i + 1);
            if (!(text.text.endsWith(QStringLiteral("mm")) || text.text.endsWith(QStringLiteral("x10")))
                || power.pointSize >= text.pointSize || power.ink.left() < text.ink.right())
                continue;
            SCOPED_TRACE((text.text + u'|' + power.text).toStdString());
            ++powers;
            EXPECT_LT(power.ink.bottom(), text.ink.bottom() - text.ink.height() / 4) << "raised";
            EXPECT_GE(power.ink.top(), text.ink.top() - text.ink.height() / 2) << "within its line";
        }
        EXPECT_GE(powers, 3) << "CSA in mm^2, Zxx in x10^3 mm^3 and Ixx in x10^6 mm^4";
    }));
}
