/*
 * Checks how text is broken and placed on lines, and what the PDF context really puts on a page.
 * The layout tests swap the text measure for a simple formula, so positions can be worked out
 * without font metrics. The drawing tests write a PDF to a temporary directory, then run qpdf,
 * pdftotext and pdftoppm on it and look at exit code, text order and pixels. The context draws
 * into the document, so it is destroyed before the document is closed, and the file is examined
 * only after that.
 */
#include "drawing/kit/KXPdfDc.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A whole number keeps sums of widths exact, so the layout tests can compare doubles for equality.
constexpr double CharWidth = 6.0;

// Turns the kit's assertion into its message so a test can compare it. Other exception types pass
// through to the test runner, and "no error" shows that nothing was raised.
std::string kitError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KXAssertionError& e) {
        return e.what();
    }
    return "no error";
}

// A patterned brush, used to reach the refusal of brushes the context cannot fill with. Its stream
// methods do nothing because these tests never stream it.
class HatchBrush : public TKXBrush {
public:
    void Read(TKXReader&) override {}
    void Write(TKXWriter&) const override {}
    QBrush _GetTgpBrush() const override { return QBrush(Qt::black, Qt::CrossPattern); }
};

// A PDF document with one page at 72 dpi and a context on it whose text
// measure is a fixed CharWidth per character.
struct PdfPage {
    PdfPage()
    {
        // Qt's fonts and painting need an application object, so it has to exist before the
        // document and the context.
        ensureGuiApp();
        doc = std::make_unique<KXPdfDocument>(dir.filePath(QStringLiteral("page.pdf")), 72);
        doc->newPage();
        dc = std::make_unique<TKXPdfDc>(*doc);
    }
    // The fixed measure applies only after this call; tests that draw real text leave it out and
    // keep the context's own measure.
    void fixedWidth()
    {
        dc->setTextWidthFunction([](const QString& s, const TKXFont&) { return CharWidth * s.size(); });
    }
    // Ends the page: the context goes first, then the document is closed. Afterwards dc is null
    // and must not be used, and the returned path is good only while this object lives, since the
    // temporary directory is removed with it.
    QString finish()
    {
        dc.reset();
        EXPECT_TRUE(doc->close());
        return dir.filePath(QStringLiteral("page.pdf"));
    }
    // Members are destroyed in reverse order, so the context goes before the document and the
    // document before the directory holding its file.
    QTemporaryDir dir;
    std::unique_ptr<KXPdfDocument> doc;
    std::unique_ptr<TKXPdfDc> dc;
};

// Blocks until the program ends, for at most 30 seconds, and returns its standard output only.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// At 72 dpi one pixel is one point, so the coordinates passed to the drawing calls can be used
// directly as pixel positions. With -singlefile the image name carries no page number and is
// simply the stem plus .png. A null image means that no picture could be loaded.
QImage rendered(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral(".render");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

bool isDark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

} // namespace

TEST(TKXPdfDcLayout, FindLineBreakWithAFixedWidthMeasure)
{
    PdfPage page;
    page.fixedWidth();
    TKXFont font(QStringLiteral("Arial"), 10);
    // consumed counts the space at the break, visible leaves it out. With 48 available, "aaa bbb "
    // fits as 8 characters, so 8 are consumed and 7 * 6 = 42 are visible. Only one space is
    // dropped: "ab  cd" in 24 gives 18, three characters. Non-empty text always yields at least
    // one character in these cases, even "W" in a width of 3, so a caller looping over the rest
    // moves on.
    struct Case { const char* text; double avail; int consumed; double visible; };
    const Case cases[] = {
        {"aaa bbb ccc", 8 * CharWidth, 8, 7 * CharWidth},   // ends at the space after "bbb"
        {"aaa bbb ccc", 9 * CharWidth - 1, 8, 7 * CharWidth},
        {"abcdefgh", 30, 5, 30},                               // a long word is cut
        {"W", 3, 1, CharWidth},                                // one character all the same
        {"", 10, 0, 0},
        {"ab cd", 100, 5, 5 * CharWidth},                      // whole text fits
        {" abc", 12, 1, 0},                                    // the first space ends the line
        {"ab  cd", 4 * CharWidth, 4, 3 * CharWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No width is negative, so -1 would reveal a result that was not set.
        double w = -1;
        EXPECT_EQ(page.dc->FindLineBreak(QString::fromLatin1(c.text), c.avail, font, w), c.consumed);
        EXPECT_EQ(w, c.visible);
    }
}

TEST(TKXPdfDcLayout, LineBreakFollowsTheMeasureOfWholePrefixes)
{
    // a measure in which strings are wider than their characters together
    // (as with letter spacing from the fifth character on)
    PdfPage page;
    // Prefixes of 4, 5, 6 and 8 characters measure 24, 40, 46 and 58. In 32 the fifth character
    // would fit by its own width (30) but not by the measured prefix (40), so the line ends after
    // 4. In 45 five characters of "ab cdefgh" fit, and the break goes back to the space.
    page.dc->setTextWidthFunction(
        [](const QString& s, const TKXFont&) { return CharWidth * s.size() + (s.size() >= 5 ? 10 : 0); });
    TKXFont font(QStringLiteral("Arial"), 10);
    struct Case { const char* text; double avail; int consumed; double visible; };
    const Case cases[] = {
        {"abcdefgh", 32, 4, 24},   // the characters alone would allow 5
        {"abcdefgh", 40, 5, 40},
        {"abcdefgh", 58, 8, 58},   // exactly fits
        {"ab cdefgh", 45, 3, 12},  // breaks at the space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avail);
        double w = -1;
        EXPECT_EQ(page.dc->FindLineBreak(QString::fromLatin1(c.text), c.avail, font, w), c.consumed);
        EXPECT_EQ(w, c.visible);
    }
}

TEST(TKXPdfDcLayout, LinePiecesAlignAndStackByTheFontSize)
{
    PdfPage page;
    page.fixedWidth();
    TKXFont font(QStringLiteral("Arial"), 10);
    TKXStringFormat fmt;
    struct Case { int align; double x; };
    // "aaa bbb " consumed, "aaa bbb" visible (42 wide) in a box 48 wide at x 10
    const Case cases[] = {{KXDc::TKXAlignHoriz_Near, 10}, {KXDc::TKXAlignHoriz_Far, 16},
                          {KXDc::TKXAlignHoriz_Centre, 13}};
    // Alignment uses the visible width of 42, not the 48 consumed: Far starts at 10 + 48 - 42 = 16
    // and Centre at 10 + 6 / 2 = 13. The piece's text keeps its trailing space all the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        fmt.setAlignHoriz(c.align);
        TKXStringLayoutRec piece;
        TKXRect box;
        EXPECT_EQ(page.dc->LayoutLine(QStringLiteral("aaa bbb ccc"), 10, 5, 48, font, &fmt, piece, box), 8);
        EXPECT_EQ(piece.Text, QStringLiteral("aaa bbb "));
        EXPECT_EQ(piece.Position, (TKXPoint2{c.x, 5}));
        EXPECT_EQ(box, (TKXRect{c.x, 5, 42, 10}));
    }
    // without wrapping the whole text is one piece
    fmt.setAlignHoriz(KXDc::TKXAlignHoriz_Far);
    fmt.setWordWrap(false);
    TKXStringLayoutRec piece;
    TKXRect box;
    // The unwrapped line is 66 wide in a box of 48, so right alignment makes it start at -8, left
    // of the box.
    EXPECT_EQ(page.dc->LayoutLine(QStringLiteral("aaa bbb ccc"), 10, 5, 48, font, &fmt, piece, box), 11);
    EXPECT_EQ(box, (TKXRect{10 + 48 - 66, 5, 66, 10}));
    // LayoutLine refuses a width of 0, whereas the MeasureString calls below take 0 as no limit.
    EXPECT_EQ(kitError([&] { page.dc->LayoutLine(QStringLiteral("x"), 0, 0, 0, font, nullptr, piece, box); }),
              "Assertion failure");

    TKXRect m;
    // No lines at all give the invalid rectangle, not an empty one at the origin.
    page.dc->MeasureString(m, QStringList{}, 0, 0, 0, 0, font, nullptr);
    EXPECT_EQ(m, (TKXRect{0, 0, -1, -1}));
    // The width is that of the widest line, 4 * 6 = 24, and the height is two lines of font size
    // 10.
    page.dc->MeasureString(m, QStringList{QStringLiteral("ab"), QStringLiteral("abcd")}, 0, 0, 0, 0, font, nullptr);
    EXPECT_EQ(m, (TKXRect{0, 0, 4 * CharWidth, 20}));
    // three words: two pieces, the third word one font size lower
    page.dc->MeasureString(m, QStringLiteral("aaa bbb ccc"), 0, 0, 48, 0, font, nullptr);
    EXPECT_EQ(m, (TKXRect{0, 0, 42, 20}));
    // an empty line advances by one line
    page.dc->MeasureString(m, QStringList{QString(), QStringLiteral("a")}, 0, 0, 0, 0, font, nullptr);
    EXPECT_EQ(m, (TKXRect{0, 0, CharWidth, 20}));
}

TEST(TKXPdfDc, BrokenPreconditionsAndArcEnds)
{
    PdfPage page;
    EXPECT_EQ(kitError([&] { page.dc->ResetTransform(); }), "Unsupported function!");
    HatchBrush hatch;
    EXPECT_EQ(kitError([&] { page.dc->FillRectangle(0, 0, 10, 10, &hatch); }), "Unsupported brush type!");
    EXPECT_EQ(kitError([&] { page.dc->PopTransform(); }), "Transformation Stack Underflow");
    // The stack holds exactly StackDepth entries: this loop fills it without an error and the next
    // push raises.
    for (int i = 0; i < TKXDC::StackDepth; ++i)
        page.dc->PushTransform();
    EXPECT_EQ(kitError([&] { page.dc->PushTransform(); }), "Transformation Stack Overflow");
    for (int i = 0; i < TKXDC::StackDepth; ++i)
        page.dc->PopTransform();

    // Angles are in radians, and a positive sweep runs counter-clockwise on the page. In the
    // second case the centre is (20, 15) and the radius 10, so the end lies at y = 25, below the
    // box, whose bottom edge is at 20. The negative sweep of the third runs from the top of the
    // circle to its bottom.
    struct Case { double x, y, w, h, s, sw; TKXPoint2 start, end; };
    const Case cases[] = {
        {0, 0, 20, 20, 0, M_PI / 2, {20, 10}, {10, 0}},          // up the page from the right
        {10, 10, 20, 10, M_PI, M_PI / 2, {10, 15}, {20, 25}},    // r = larger half-axis 10
        {0, 0, 20, 20, M_PI / 2, -M_PI, {10, 0}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        TKXPoint2 s, e;
        TKXPdfDc::ArcEndPoints(c.x, c.y, c.w, c.h, c.s, c.sw, s, e);
        EXPECT_NEAR(s.X, c.start.X, 1e-9);
        EXPECT_NEAR(s.Y, c.start.Y, 1e-9);
        EXPECT_NEAR(e.X, c.end.X, 1e-9);
        EXPECT_NEAR(e.Y, c.end.Y, 1e-9);
    }
}

TEST(TKXPdfDc, PageIsAValidPdfWithItsTextsInOrder)
{
    PdfPage page;
    TKXDC& dc = *page.dc;
    TKXFont font(QStringLiteral("Liberation Sans"), 14);
    TKXSolidBrush black(0);
    TKXPen red(0x0000FF, 4);
    dc.DrawLine(50, 100, 250, 100, red);
    dc.DrawRoundRectangle(50, 120, 200, 80, 15, TKXPen(0, 1));
    dc.DrawStringList({QStringLiteral("Roof truss schedule"), QStringLiteral("Lintel L1 240x45")}, 60, 130, 0, 0,
                      font, &black, nullptr);
    dc.DrawString(QStringLiteral("Bearer spans checked"), 60, 220, 400, 0, font, &black, nullptr);
    // a word clipped to a box 30 wide
    dc.DrawString(QStringLiteral("WWWWWWWWWW"), 300, 300, 30, 20, font, &black, nullptr);
    // an item placed through a matrix lands as on the screen: moved, then
    // turned a quarter counter-clockwise
    TKXMatrix32 m;
    m.Translate(400, 200);
    m.Rotate(M_PI / 2);
    dc.PushTransform();
    dc.MultiplyTransform(m);
    // The matrix maps (x, y) to (400 + y, 200 - x), so the corner (40, 20) lands at (420, 160).
    dc.FillRectangle(0, 0, 40, 20, &black);
    // Without the pop the picture below would be moved and turned as well.
    dc.PopTransform();
    TKXImage picture;
    QImage src(8, 8, QImage::Format_ARGB32);
    src.fill(qRgba(0, 0, 255, 255));
    src.save(page.dir.filePath(QStringLiteral("p.png")));
    ASSERT_TRUE(picture.LoadFromFile(page.dir.filePath(QStringLiteral("p.png"))));
    dc.DrawImage(450, 400, 40, 40, picture);
    // The file must be finished before the external tools open it.
    const QString pdf = page.finish();

    int code = -1;
    // qpdf exits with 0 only if its check finds neither errors nor warnings.
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    EXPECT_EQ(code, 0);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const qsizetype a = text.indexOf(QStringLiteral("Roof truss schedule"));
    const qsizetype b = text.indexOf(QStringLiteral("Lintel L1 240x45"));
    const qsizetype c = text.indexOf(QStringLiteral("Bearer spans checked"));
    // indexOf gives -1 for missing text, so the three checks together prove that each text is
    // present as well as in order.
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);

    const QImage img = rendered(pdf);
    ASSERT_FALSE(img.isNull());
    const QRgb onLine = img.pixel(150, 100);
    EXPECT_GT(qRed(onLine), 200); // pen 0x0000FF strokes in red
    EXPECT_LT(qGreen(onLine), 60);
    EXPECT_LT(qBlue(onLine), 60);
    // the turned rectangle spans x 400..420, y 160..200
    EXPECT_TRUE(isDark(img, 410, 180));
    // Without the turn the rectangle would cover x 400..440, y 200..220 and darken (410, 205).
    EXPECT_FALSE(isDark(img, 430, 195));
    EXPECT_FALSE(isDark(img, 410, 205));
    // clipped: nothing right of the box
    EXPECT_TRUE(isDark(img, 302, 310) || isDark(img, 305, 310) || isDark(img, 310, 312));
    // The box ends at x = 330; starting at 334 leaves room for a softened edge.
    for (int x = 334; x < 420; x += 2)
        EXPECT_FALSE(isDark(img, x, 310)) << x;
    EXPECT_GT(qBlue(img.pixel(470, 420)), 200);
    EXPECT_LT(qRed(img.pixel(470, 420)), 60);
}

// A black pen of one point, the first pen of the page, strokes one point
// wide at any resolution of the document; so does a second, red one.
TEST(TKXPdfDc, AOnePointBlackPenStrokesOnePointWide)
{
    ensureGuiApp();
    // Drawing coordinates are points at either resolution, so the lines are expected in the same
    // places and with the same width.
    for (int resolution : {72, 300}) {
        SCOPED_TRACE(resolution);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pen.pdf"));
        {
            KXPdfDocument doc(pdf, resolution);
            ASSERT_TRUE(doc.newPage());
            {
                // This inner scope destroys the context before the document is closed.
                TKXPdfDc dc(doc);
                dc.DrawLine(100, 100, 400, 100, TKXPen(0, 1));
                dc.DrawLine(100, 200, 400, 200, TKXPen(0x0000FF, 1));
            }
            ASSERT_TRUE(doc.close());
        }
        // rendered at four pixels a point
        const QString stem = pdf + QStringLiteral(".render");
        // With smoothing off a pixel is either inked or blank, so counting rows measures the
        // stroke width.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("288"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-aa"), QStringLiteral("no"),
                                         QStringLiteral("-aaVector"), QStringLiteral("no"), pdf, stem});
        const QImage img(stem + QStringLiteral(".png"));
        ASSERT_FALSE(img.isNull());
        // One point is 4 rows here, and the 25 rows around each line are counted at x = 250
        // points, the middle of the line. A range of 3 to 5 allows for rounding at the edges; a
        // hairline would ink about 1 row, and a pen wrongly scaled by 300 / 72 about 17. Pure red
        // has a grey value of 87, so the limit of 200 counts both pens.
        for (int y0 : {100, 200}) {
            int inked = 0;
            for (int y = y0 * 4 - 12; y <= y0 * 4 + 12; ++y)
                if (qGray(img.pixel(250 * 4, y)) < 200)
                    ++inked;
            EXPECT_GE(inked, 3) << "line at " << y0;
            EXPECT_LE(inked, 5) << "line at " << y0;
        }
    }
}
