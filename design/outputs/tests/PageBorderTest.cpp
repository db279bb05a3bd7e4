/*
 * Draws the page border with its title texts, footnote and logo through PrintOutBorder and checks
 * what comes back. The margins are judged from the content rectangle left in the PrintLocRec,
 * while texts and pictures are read from a recording canvas that is used in place of a PDF. One
 * fixture supplies the folder, the settings and a fixed date and time, so a test changes the
 * settings first and draws afterwards. For a PDF, a page has to be started before each draw.
 */
#include "core/print/KXPdfDocument.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QImage>

using KelvraCompBorderUnit::PrintOutBorder;

namespace {

// The folder is declared before the settings because the constructor builds them from its path;
// destruction runs in reverse, so the folder also outlives them.
struct Border {
    TestFolder folder;
    std::unique_ptr<TKelvraSystemData> settings;
    const QDateTime now{QDate(2026, 3, 7), QTime(14, 5)};

    Border()
    {
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        settings->PutCompany(QStringLiteral("Lumora Timber"));
        settings->PutUser(QStringLiteral("J. Smith"));
        settings->SetLeftMargin(25);
        settings->SetRightMargin(10);
        settings->PutPrintColor(false);
        settings->PutPageNumbers(true);
    }

    // The default size is A4 upright in 1/300 inch: 210 mm / 25.4 x 300 = 2480 and 297 mm gives
    // 3508. PrintOutBorder takes the height before the width, the reverse of the order here, so
    // keep the swap when changing either list.
    PrintLocRec draw(KXCanvas& canvas, KXPdfDocument* pdf, const QString& job = QString(), int width = 2480,
                     int height = 3508)
    {
        PrintLocRec r;
        PrintOutBorder(nullptr, canvas, pdf, 0, 0, height, width, 0, u'P', true, true, QString(), job,
                       folder.path() + u'/', *settings, true, r, now);
        return r;
    }
};

QFont arial8()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

} // namespace

// Margins of 25 and 10 mm are 295 and 118 in 1/300 inch; the pen is 5.
// Printing on both sides, the even page takes the left margin on its right.
TEST(PrintOutBorder, BothSidesMirrorTheEvenPageAndLandscapeUsesTheLeftMarginOnTop)
{
    ensureGuiApp();
    Border b;
    b.settings->PutPrintBothSideOfPage(true);
    TestFolder out;
    KXPdfDocument pdf(out.path() + QStringLiteral("/border.pdf"));
    QList<PrintLocRec> pages;
    for (int page = 1; page <= 3; ++page) {
        // The arguments of draw are the same for the three pages; what differs is how many pages
        // the document already has, and page 2 is expected to be mirrored while page 3 repeats
        // page 1.
        pdf.newPage();
        pages << b.draw(pdf.canvas(), &pdf);
    }
    const int W = pdf.pageSizePixels().width();
    const int P = 5;
    // page 1: left = max(10, 295 - 10) + 4P, right = W - 10 - 118 - 4P, and
    // the content 10/300 inch inside
    EXPECT_EQ(pages[0].TopX, 285 + 4 * P + 10);
    // In numbers, page 1 runs from 285 + 20 + 10 = 315 to W - 158, and page 2 from 108 + 20 + 10 =
    // 138 to W - 335.
    EXPECT_EQ(pages[0].BotX, W - 10 - 118 - 4 * P - 10);
    // page 2: right = W - 295 - 10 - 4P, left = max(0, 118 - 10) + 4P
    EXPECT_EQ(pages[1].BotX, W - 295 - 10 - 4 * P - 10);
    EXPECT_EQ(pages[1].TopX, 108 + 4 * P + 10);
    EXPECT_EQ(pages[2].TopX, pages[0].TopX);
    EXPECT_EQ(pages[2].BotX, pages[0].BotX);

    pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    const PrintLocRec landscape = b.draw(pdf.canvas(), &pdf);
    EXPECT_EQ(landscape.TopX, 10 + 2 * P + 10);
    EXPECT_GT(landscape.BotX, landscape.BotY); // the wide page
    ASSERT_TRUE(pdf.close());
}

TEST(PrintOutBorder, PageLineAloneAndTheFootnote)
{
    Border b;
    b.settings->PutPageNumbers(false);
    b.settings->PutLastFileDetails(QStringLiteral("/jobs/"), QStringLiteral("SMITH"));
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    const PrintLocRec r = b.draw(c, nullptr);
    // the label alone, written in pieces about its colon
    const auto* page = c.firstText(QStringLiteral("Page "));
    ASSERT_NE(page, nullptr);
    bool alone = false;
    // Each text to the right of the label on its line overwrites the flag, so the last one drawn
    // decides. A page number written after the colon would turn it false again.
    for (const auto& t : c.texts)
        if (t.y == page->y && t.x > page->x)
            alone = t.text == QStringLiteral(": ");
    EXPECT_TRUE(alone);
    const auto footnote = c.textsWith(QStringLiteral("/jobs/SMITH.KJX"));
    ASSERT_EQ(footnote.size(), 1);
    EXPECT_EQ(footnote.first().pointSize, 6);
    EXPECT_NE(c.firstText(QStringLiteral("Lumora Timber")), nullptr);
    EXPECT_EQ(c.firstText(QStringLiteral("Lumora Timber"))->pointSize, 16);
    EXPECT_NE(c.firstText(QStringLiteral(": J. Smith")), nullptr);
    EXPECT_LT(r.TopY, r.BotY);
}

TEST(PrintOutBorder, LongJobTextsSplitBeforeAtOrNearTheMiddle)
{
    const struct {
        const char* job;
        const char* first;
        const char* second;
    } cases[] = {
        {"Alterations and additions to the existing two storey residence at 12 Long Street, Springfield",
         "Alterations and additions to the existing two storey residence ", "at 12 Long Street, Springfield"},
        {"Alterations and additions to the existing two storey residence on 12 Long Street, Springfield",
         // no "at ": cut at (94 div 2) - 1 = 46, moved on to the next blank
         "Alterations and additions to the existing two ", "storey residence on 12 Long Street, Springfield"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        Border b;
        PrintoutRecordingCanvas canvas;
        canvas.setFont(arial8());
        // The page is narrowed from the default 2480 to 1500 for the long texts; the short job at
        // the end is drawn at the default width.
        b.draw(canvas, nullptr, QString::fromLatin1(c.job), 1500);
        const auto* label = canvas.firstText(QStringLiteral("Job  :  "));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->bold);
        const auto* first = canvas.firstText(QString::fromLatin1(c.first));
        const auto* second = canvas.firstText(QString::fromLatin1(c.second));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(first->bold);
        EXPECT_EQ(first->y, label->y);
        // y grows down the page, so a greater value means the second half stands on a lower line.
        EXPECT_GT(second->y, first->y);
    }
    // a short one stays on one line
    Border b;
    PrintoutRecordingCanvas canvas;
    canvas.setFont(arial8());
    b.draw(canvas, nullptr, QStringLiteral("Deck at 4 Bay Rd"));
    EXPECT_NE(canvas.firstText(QStringLiteral("Deck at 4 Bay Rd")), nullptr);
}

// The logo once went through "Temp.BMP" in the program folder; it is drawn
// from memory, fitted into its box with its proportions.
TEST(PrintOutBorder, LogoFromMemoryKeepsItsProportions)
{
    Border b;
    // A picture of 400 by 100 has the ratio 4; the tolerance of 0.1 allows for a box in whole
    // pixels. It is saved in the folder that draw passes on, where the bare file name is looked
    // up.
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(b.folder.path() + QStringLiteral("/logo.png")));
    b.settings->PutCompanyBMP(QStringLiteral("logo.png"));
    PrintoutRecordingCanvas c;
    c.setFont(arial8());
    b.draw(c, nullptr);
    ASSERT_EQ(c.pictures.size(), 1);
    const QRect box = c.pictures.first();
    EXPECT_NEAR(double(box.width()) / box.height(), 4.0, 0.1);
    EXPECT_FALSE(QFileInfo::exists(b.folder.path() + QStringLiteral("/Temp.BMP")));
    // a logo name leading out of the program folder draws none
    b.settings->PutCompanyBMP(QStringLiteral("../logo.png"));
    // A fresh canvas is needed because the first one still holds the picture recorded above.
    PrintoutRecordingCanvas d;
    d.setFont(arial8());
    b.draw(d, nullptr);
    EXPECT_TRUE(d.pictures.isEmpty());
}
