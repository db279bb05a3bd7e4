/*
 * Saves marks to a job in a temporary program folder, prints the reaction summary of that job to a
 * real PDF, and checks the text read back from it with the pdftotext and pdfinfo command-line
 * tools. A test first adds its marks to a SummaryJob, then prints, then reads pages by number.
 * Both tools have to be on the path, since the checks see only what they write to standard output.
 */
#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/printouttests/PrintoutFixture.h"

#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"

#include <QProcess>
#include <QRegularExpression>

using namespace DesignOutPut1;

namespace {

// Pages count from 1, and equal -f and -l limits pick out one page. The -layout option keeps the
// cells of a table row on one text line, which the row patterns of the tests rely on. If the tool
// can't start, the result is an empty string, so a test then fails on its missing text.
QString pdfText(const QString& file, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives -1 when pdfinfo prints no page count, so a missing tool or unreadable file fails the
// tests' page checks.
int pdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The folder is declared before the system data built on its path, so it is destroyed after it.
struct SummaryJob {
    TestFolder folder;
    QString path;
    QString name = QStringLiteral("J7");
    TLumoraClientdata client;
    std::unique_ptr<TLumoraSystemData> system;

    SummaryJob()
    {
        ensureGuiApp();
        copyOfShippedData(folder.path());
        // Names are appended straight to the folder's path, which therefore has to end in a slash.
        path = folder.path() + QStringLiteral("Jobs/");
        QDir().mkpath(path);
        client.Init(false);
        system = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
        // The print call is given no job path or name of its own; they are set here in the system
        // data it receives.
        system->PutLastFileName(path, name);
    }

    // Headings are a list with a comma after each entry, the last included. The callback runs
    // after the common fields are set, so it can override them as well as fill in reactions. A
    // failed save ends only this method, not the calling test.
    void add(const QString& mark, const QString& spans, const QString& headings,
             const std::function<void(TDesignRecord&)>& reactions)
    {
        TDesignData D;
        D.InitDesignRecord();
        TDesignRecord R = D.GetDesignDataRecord();
        R.Mark = mark;
        R.SpanString = spans;
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QStringLiteral("MGP10");
        R.Depth = 190;
        R.Width = 45;
        R.LCHeadingStr = headings;
        reactions(R);
        D.PutDesignDataRecord(R);
        ASSERT_TRUE(D.SaveMark(path, name, folder.path()));
    }

    // Each call writes to the same file name, so read the returned PDF before printing again.
    QString print(bool unfactored, int* pages = nullptr, bool firstLandscape = true)
    {
        const QString file = folder.path() + QStringLiteral("reactions.pdf");
        {
            // The document lives only in this block, so it is closed and gone before pdfinfo opens
            // the file.
            KXPdfDocument pdf(file);
            KXFont font;
            system->GetFontRec(font);
            // The summary starts on a page its caller has opened, so the orientation under test is
            // set here.
            NewKelvraGraf::SetPDFNewPage(pdf, firstLandscape, font);
            PrintoutRecordingCanvas measure;
            TDesignData D;
            PrintReactionSummary(nullptr, &pdf, *system, unfactored, measure, D, client, folder.path());
            EXPECT_TRUE(pdf.close());
        }
        if (pages)
            *pages = pdfPages(file);
        return file;
    }
};

} // namespace

TEST(ReactionSummary, ReactionTexts)
{
    // Three significant digits in these samples: two decimals below ten, one for 12.34, and the
    // sign doesn't count.
    EXPECT_EQ(ReactionText(9.994), "9.99");
    EXPECT_EQ(ReactionText(12.34), "12.3");
    EXPECT_EQ(ReactionText(0), "0.00");
    EXPECT_EQ(ReactionText(-3.456), "-3.46");
}

// One mark of two spans with four headings: four rows (the first heading,
// then it joined to each further one), three reactions each; a mark of
// five span words sets six columns. Every combination with a heading has
// its reactions, the ninth and later as well.
TEST(ReactionSummary, RowsColumnsAndEveryCombinationWithAHeading)
{
    SummaryJob job;
    job.add(QStringLiteral("B1"), QStringLiteral("3600 4200"), QStringLiteral("G,Q,W,S,"), [](TDesignRecord& R) {
        // The first index is the support and the second the combination, both from 0: [1][0] is
        // column 2 of row G, and [0][3] is column 1 of row G+S.
        R.Reaction1[0][0] = 9.994;
        R.Reaction1[1][0] = 12.34;
        R.Reaction1[2][0] = 1.5;
        R.Reaction1[0][3] = 7.25;
        // Differs from the 9.994 at the same place, so the unfactored print shows which array it
        // read.
        R.ElasticReaction[0][0] = 6.66;
    });
    QStringList many;
    for (int i = 1; i <= 10; ++i)
        many << QStringLiteral("C%1").arg(i);
    job.add(QStringLiteral("a2"), QStringLiteral("-450 3000 3000 3000 -450"), many.join(u',') + u',',
            [](TDesignRecord& R) {
                R.Reaction1[5][9] = 4.44;   // the tenth combination, sixth support
                R.Reaction1[0][8] = 3.33;
            });
    int pages = 0;
    const QString file = job.print(false, &pages);
    EXPECT_EQ(pages, 1);
    const QString text = pdfText(file, 1);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("REACTION SUMMARY FACTORED")));
    EXPECT_TRUE(text.contains(QStringLiteral("REACTION (kN)")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("MARK\\s+SPAN\\s+SIZE\\s+LC\\s+1\\s+2\\s+3\\s+4\\s+5\\s+6"))));
    const QStringList lines = text.split(u'\n');
    // Gives the first matching line with its runs of blanks reduced to one, so the expected rows
    // don't depend on column padding. No match gives an empty string, which fails the comparison.
    auto lineWith = [&](const QString& re) {
        const QRegularExpression x(re);
        for (const QString& l : lines)
            if (x.match(l).hasMatch())
                return l.simplified();
        return QString();
    };
    // sorted without regard to case: a2 before B1
    EXPECT_LT(text.indexOf(QStringLiteral("a2")), text.indexOf(QStringLiteral("B1")));
    EXPECT_EQ(lineWith(QStringLiteral("^\\s*B1\\s")), "B1 3600 4200 190x45 MGP10 Radiata Pine G 9.99 12.3 1.50");
    EXPECT_EQ(lineWith(QStringLiteral("\\sG\\+Q\\s")), "G+Q 0.00 0.00 0.00");
    EXPECT_EQ(lineWith(QStringLiteral("\\sG\\+W\\s")), "G+W 0.00 0.00 0.00");
    EXPECT_EQ(lineWith(QStringLiteral("\\sG\\+S\\s")), "G+S 7.25 0.00 0.00");
    EXPECT_EQ(lineWith(QStringLiteral("\\sC1\\+C9\\s")), "C1+C9 3.33 0.00 0.00 0.00 0.00 0.00");
    EXPECT_EQ(lineWith(QStringLiteral("\\sC1\\+C10\\s")), "C1+C10 0.00 0.00 0.00 0.00 0.00 4.44");

    const QString unfactored = pdfText(job.print(true), 1);
    EXPECT_TRUE(unfactored.contains(QStringLiteral("REACTION SUMMARY UNFACTORED")));
    // The dot doesn't cross a line break, so B1, G and the three figures must stand on one row.
    EXPECT_TRUE(unfactored.contains(QRegularExpression(QStringLiteral("B1\\s.*\\sG\\s+6\\.66\\s+0\\.00\\s+0\\.00"))))
        << unfactored.toStdString();
}

// The pages after the first are landscape; the caller's first page may be
// either way. Each page's rows fit that page: all 40 marks are printed,
// four lines each, over several pages.
TEST(ReactionSummary, EveryMarkPrintedWhateverTheFirstPagesOrientation)
{
    SummaryJob job;
    // Numbers are padded to two digits, so M01 can't match inside M10 and sorting by text keeps
    // numeric order. Each mark's reaction is its own number, which ties a printed row to its mark.
    for (int i = 1; i <= 40; ++i)
        job.add(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("3600"),
                QStringLiteral("G,Q,W,S,"), [i](TDesignRecord& R) { R.Reaction1[0][0] = i; });
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape first page" : "portrait first page");
        int pages = 0;
        const QString file = job.print(false, &pages, landscape);
        ASSERT_GE(pages, 2);
        QString all;
        for (int p = 1; p <= pages; ++p) {
            const QString page = pdfText(file, p);
            EXPECT_TRUE(page.contains(QStringLiteral("REACTION (kN)"))) << p;
            all += page;
        }
        for (int i = 1; i <= 40; ++i) {
            const QString mark = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
            // Exactly one match rules out both a mark lost at a page break and one printed twice.
            EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\b%1\\s").arg(mark))), 1) << mark.toStdString();
            // the mark's own reaction stands on its row
            EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\b%1\\s.*\\sG\\s+%2\\b")
                                                            .arg(mark, ReactionText(i)))))
                << mark.toStdString();
        }
    }
}

// Enough marks for a second page: the title on the first page only, the
// table head on each.
TEST(ReactionSummary, HeadRepeatedAfterAPageBreak)
{
    SummaryJob job;
    for (int i = 1; i <= 40; ++i)
        job.add(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("3600"),
                QStringLiteral("G,Q,"), [i](TDesignRecord& R) { R.Reaction1[0][0] = i; });
    int pages = 0;
    const QString file = job.print(false, &pages);
    ASSERT_GE(pages, 2);
    const QString first = pdfText(file, 1), second = pdfText(file, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("REACTION SUMMARY FACTORED")));
    EXPECT_FALSE(second.contains(QStringLiteral("REACTION SUMMARY")));
    for (const QString& page : {first, second}) {
        EXPECT_TRUE(page.contains(QStringLiteral("REACTION (kN)")));
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("MARK\\s+SPAN\\s+SIZE\\s+LC\\s+1\\s+2"))));
    }
    // every mark once, in order, across the pages
    const QString all = first + second + (pages > 2 ? pdfText(file, 3) : QString());
    // A missing mark gives -1, which isn't greater than this start value either, so even a missing
    // M01 fails.
    int last = -1;
    for (int i = 1; i <= 40; ++i) {
        const int at = all.indexOf(QRegularExpression(QStringLiteral("\\bM%1\\b").arg(i, 2, 10, QLatin1Char('0'))));
        EXPECT_GT(at, last) << i;
        last = at;
    }
}
