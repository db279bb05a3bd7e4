/*
 * Runs PrintConnectionSchedule against recording canvases and a real PDF, then checks the texts,
 * rules, pictures and extents that come out. Each test fills the selections of a ConnectionJob,
 * calls its print method and reads back what the canvas recorded or the words extracted from the
 * PDF. Expected positions are computed from font measures on a recording canvas instead of fixed
 * pixel numbers, so the font in force while measuring matters.
 */
#include "takeoff/outputs/Brivane1.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace Brivane1;

namespace {

// The two-bracket catalogue of the model tests (JH 45, picture JH45.BMP,
// 8 nails in option 1; TH 90) and a bracket cost profile.
struct ConnectionJob {
    // Must stay ahead of settings, whose initialiser already asks for the folder's path; members
    // are built in declaration order.
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TSelectedDetails details;
    PlanRecordingCanvas measure;
    // The -1 start values let a test tell an untouched extent from a written one.
    int maxX = -1;
    int maxY = -1;

    ConnectionJob()
    {
        ensureGuiApp();
        QFile catalogue(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_two.sys"));
        EXPECT_TRUE(catalogue.open(QIODevice::ReadOnly));
        folder.write(QStringLiteral("CONNECT DATA.SYS"), catalogue.readAll());
        const QString base = settings.GetDataBaseSystemPath(folder.path(), false);
        QDir().mkpath(base + QStringLiteral("COST PROFILES/BRACKET COSTS"));
        // QFile does not create missing directories, so the mkpath above has to come first. Only
        // JH 45 gets a price here; TH 90 has none.
        QFile costs(base + QStringLiteral("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"));
        EXPECT_TRUE(costs.open(QIODevice::WriteOnly));
        costs.write("[Cost]\r\nJH 45=3.25\r\n");
        costs.close();
        QDir().mkpath(folder.file(QStringLiteral("CONNECT")));
        // Saved as JH45.jpg although the selections name JH45.BMP, so a picture appears only if
        // the schedule gets from the BMP name to the JPG file.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(folder.file(QStringLiteral("CONNECT/JH45.jpg")), "JPG");
    }
    // The extents land in this fixture's maxX and maxY, passed with maxY first. The measuring
    // canvas is separate from the one drawn on, so measuring leaves no texts in the recording
    // under test.
    void print(KXCanvas& canvas, QChar destination, KXPdfDocument* pdf = nullptr)
    {
        PrintConnectionSchedule(canvas, measure, maxY, maxX, destination, details, folder.path(), nullptr, pdf,
                                &client, &settings, 0);
    }
};

TEST(PrintConnectionSchedule, WithoutSelectionsTheScreenSaysSoAndPagesStayEmpty)
{
    ConnectionJob j;
    PlanRecordingCanvas screen;
    QFont f = screen.font();
    // Differs from the expected 12 points, so the size check below proves that the schedule sets
    // its own font for the message.
    f.setPointSize(8);
    screen.setFont(f);
    j.print(screen, u'S');
    ASSERT_EQ(screen.textsWith(NoConnectionsSelected).size(), 1);
    const auto text = screen.textsWith(NoConnectionsSelected).first();
    EXPECT_EQ(text.pointSize, 12);
    EXPECT_TRUE(text.bold);
    // two empty lines in the canvas font, the text at 3 W in 12 point bold
    PrintLocRec lines;
    PlanRecordingCanvas small;
    small.setFont(f);
    // Has to be measured before the switch to 12 point bold, because the empty lines are spaced in
    // the 8 point canvas font.
    const int twoLines = 2 * NewKelvraGraf::GotoTxy(small, lines, QString());
    QFont big = f;
    big.setPointSize(12);
    big.setBold(true);
    small.setFont(big);
    const int W = NewKelvraGraf::GetMyTextWidth(small, QStringLiteral("W"));
    const int H = NewKelvraGraf::GetMyTextHeight(small, QStringLiteral("H"));
    PrintLocRec one;
    const int bigLine = NewKelvraGraf::GotoTxy(small, one, NoConnectionsSelected);
    EXPECT_EQ(text.x, 3 * W);
    EXPECT_EQ(text.y, twoLines);
    // A margin of 3 W is expected on both sides: with W = 10 and a text 200 wide, maxX is 30 + 200
    // + 30 = 260.
    EXPECT_EQ(j.maxX, 3 * W + NewKelvraGraf::GetMyTextWidth(small, NoConnectionsSelected) + 3 * W);
    EXPECT_EQ(j.maxY, twoLines + bigLine + 3 * H);

    // A new job is needed because the screen run has already overwritten the extents of the first
    // one.
    ConnectionJob k;
    PlanRecordingCanvas page;
    k.print(page, u'P');
    EXPECT_TRUE(page.texts.isEmpty());
    EXPECT_TRUE(page.roundRects.isEmpty());
    EXPECT_EQ(k.maxX, -1);
}

TEST(PrintConnectionSchedule, OnScreenOneRowPerSelectionWithNailsNotesCostAndPicture)
{
    struct Case {
        bool showCost;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.showCost);
        ConnectionJob j;
        j.settings.PutShowCost(c.showCost);
        j.details.PutConnectDetails(QStringLiteral("FB1,FB2,"), QStringLiteral("JH45.BMP"),
                                    QStringLiteral("Both ends"), 1);
        j.details.PutConnectDetails(QStringLiteral("L1,"), QStringLiteral("TH90.BMP"), QString(), 0);
        PlanRecordingCanvas screen;
        j.print(screen, u'S');
        const QStringList texts = screen.allTexts();
        // The list is searched for whole strings, so CONNECTION is not satisfied by CONNECTION
        // PICTURE, and each entry must have been drawn as one text.
        for (const char* t : {"MARK", "CONNECTION", "CONNECTION PICTURE", "NOTES", "FB1,FB2,", "JH 45",
                              "Use 8 3.15x35 nails", "Face fixed joist hanger", "Both ends", "L1,", "TH 90"})
            EXPECT_TRUE(texts.contains(QLatin1String(t))) << t << " in " << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Cost = $3.25")), c.showCost);
        // the picture of the first connection fills a square box of the
        // picture column's width (15 W on screen); the second has none
        const int W = NewKelvraGraf::GetMyTextWidth(screen, QStringLiteral("W"));
        ASSERT_EQ(screen.pictures.size(), 1);
        // The recorded box is one wider than the column: with W = 10 it is 151 wide for a column
        // of 150.
        EXPECT_EQ(screen.pictures[0].width() - 1, 15 * W);
        EXPECT_EQ(screen.pictures[0].height(), screen.pictures[0].width());
        // rows are at least as tall as the picture column is wide
        QList<int> rules;
        // Vertical lines are skipped. The rules keep their drawing order and are not sorted, so
        // the indexes below rely on drawing from top to bottom.
        for (const auto& l : screen.lines)
            if (l.from.y() == l.to.y())
                rules.append(l.from.y());
        ASSERT_EQ(rules.size(), 5); // heading top and bottom, two rows, the closing rule
        EXPECT_GE(rules[3] - rules[2], 15 * W);
        const int H = NewKelvraGraf::GetMyTextHeight(screen, QStringLiteral("H"));
        const auto notes = screen.textsWith(QStringLiteral("NOTES"));
        // H / 2 is an integer division: with H = 15 the extent ends 7 + 45 = 52 below the closing
        // rule.
        EXPECT_EQ(j.maxY, rules[4] + H / 2 + 3 * H);
        EXPECT_GT(j.maxX, notes[0].x + 3 * W);
    }
}

// Each name must draw no picture and raise exactly one message. The planted files really exist, so
// an empty canvas can't be put down to a missing picture.
TEST(PrintConnectionSchedule, PictureNamesOutsideTheConnectionFolderAreRefused)
{
    ConnectionJob j;
    // pictures planted outside the connection folder, in the program folder
    // and in a folder beside it
    QImage planted(30, 30, QImage::Format_RGB32);
    planted.fill(Qt::red);
    ASSERT_TRUE(planted.save(j.folder.file(QStringLiteral("OUT.jpg")), "JPG"));
    ASSERT_TRUE(planted.save(j.folder.file(QStringLiteral("OUT.png")), "PNG"));
    QDir().mkpath(j.folder.file(QStringLiteral("OTHER")));
    ASSERT_TRUE(planted.save(j.folder.file(QStringLiteral("OTHER/OUT.png")), "PNG"));
    // Both slash kinds count as separators here. In sub/..\../OUT.BMP the first two steps cancel
    // out and the last one leaves the connection folder, next to the planted OUT.jpg.
    const QString names[] = {
        QStringLiteral("..\\OUT.png"),
        QStringLiteral("../OUT.png"),
        QStringLiteral("..\\OTHER\\OUT.png"),
        QStringLiteral("..\\..\\..\\OUT.png"),
        QStringLiteral("sub/..\\../OUT.BMP"),
        j.folder.file(QStringLiteral("OUT.png")),
        QStringLiteral("\\OUT.png"),
        QStringLiteral("C:\\OUT.png"),
        QStringLiteral("C:OUT.png"),
        QStringLiteral("LINK.png"),   // a link in the connection folder to the planted picture
    };
    // This name has no parent step or drive, so only following the link shows that the picture
    // lies outside.
    ASSERT_TRUE(QFile::link(j.folder.file(QStringLiteral("OUT.png")), j.folder.file(QStringLiteral("CONNECT/LINK.png"))));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TSelectedDetails details;
        details.PutConnectDetails(QStringLiteral("FB1,"), name, QString(), 1);
        j.details = details;
        // Created anew for each name and before printing, so the count below covers this one
        // print.
        ScriptedPrompts prompts;
        PlanRecordingCanvas screen;
        j.print(screen, u'S');
        EXPECT_TRUE(screen.pictures.isEmpty());
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("is not used"))) << prompts.texts()[0].toStdString();
    }
    // a name inside the folder still gives its picture, unasked
    TSelectedDetails inside;
    // Without this case the loop above would also pass if every name were refused.
    inside.PutConnectDetails(QStringLiteral("FB1,"), QStringLiteral("JH45.BMP"), QString(), 1);
    j.details = inside;
    ScriptedPrompts prompts;
    PlanRecordingCanvas screen;
    j.print(screen, u'S');
    EXPECT_EQ(screen.pictures.size(), 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(PrintConnectionSchedule, MutatedSelectionFilesNeverShowAPictureFromOutsideTheFolder)
{
    ConnectionJob j;
    // no picture inside the connection folder: any picture shown came from outside
    QFile::remove(j.folder.file(QStringLiteral("CONNECT/JH45.jpg")));
    QImage planted(30, 30, QImage::Format_RGB32);
    planted.fill(Qt::red);
    for (const char* name : {"OUT.png", "OUT.jpg", "CONNECT.jpg", "OTHER/OUT.png"}) {
        QDir().mkpath(QFileInfo(j.folder.file(QLatin1String(name))).path());
        ASSERT_TRUE(planted.save(j.folder.file(QLatin1String(name))));
    }
    TSelectedDetails seedDetails;
    // The seed mixes names that leave the folder with one that stays inside, giving the mutations
    // both kinds to start from.
    for (const char* name : {"..\\OUT.png", "../OUT.jpg", "..\\OTHER\\OUT.png", "JH45.BMP", "..\\..\\x.png"})
        seedDetails.PutConnectDetails(QStringLiteral("FB1,"), QLatin1String(name), QStringLiteral("n"), 1);
    ASSERT_TRUE(seedDetails.Save(j.folder.path(), QStringLiteral("SEED")));
    const QString seedFile = QStringLiteral("SEED") + ConnectionsDataClass::SelectionFileExtension;
    MutationFuzzer fuzzer({j.folder.read(seedFile)});
    const int runs = MutationFuzzer::iterations(60);
    int loaded = 0;
    for (int i = 0; i < runs; ++i) {
        SCOPED_TRACE(i);
        j.folder.write(QStringLiteral("JOB") + ConnectionsDataClass::SelectionFileExtension, fuzzer.next());
        // Queues plenty of OK answers, since one mutated file can hold several selections that
        // each raise a message.
        ScriptedPrompts prompts(QList<TModalResult>(64, mrOk));
        TSelectedDetails details;
        // A mutated file may fail to load; that run is skipped, and the count after the loop makes
        // sure that not all of them were.
        if (!details.Load(j.folder.path(), QStringLiteral("JOB")))
            continue;
        ++loaded;
        j.details = details;
        PlanRecordingCanvas screen;
        j.print(screen, u'S');
        ASSERT_TRUE(screen.pictures.isEmpty());
    }
    EXPECT_GT(loaded, 0);
}

TEST(PrintConnectionSchedule, PagesRepeatBorderAndHeadings)
{
    ConnectionJob j;
    j.settings.PutShowCost(true);
    // one selection per picture and fixing option
    for (int i = 1; i <= 8; ++i)
        j.details.PutConnectDetails(QStringLiteral("B%1,").arg(i), i % 2 ? QStringLiteral("JH45.BMP")
                                                                          : QStringLiteral("TH90.BMP"),
                                    QStringLiteral("Selection %1").arg(i), (i + 1) / 2);
    const QString file = j.folder.file(QStringLiteral("connections.pdf"));
    {
        KXPdfDocument pdf(file);
        pdf.newPage();
        PlanRecordingCanvas unused;
        j.print(unused, u'P', &pdf);
        // With a single page, the check for repeated headings would prove nothing.
        EXPECT_GE(pdf.pageCount(), 2);
        // The document must be closed before its words are read back from the file.
        pdf.close();
        EXPECT_TRUE(unused.texts.isEmpty()) << "the PDF's own pages are drawn on";
    }
    keepPdf(file, QStringLiteral("connections.pdf"));
    const QList<PdfPage> pages = pdfWords(file);
    // The page count and the unused canvas have already been checked by now, so only the text
    // checks depend on the tool.
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    int rows = 0;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QString text = pageText(pages[p]);
        EXPECT_TRUE(text.contains(QStringLiteral("CONNECTION PICTURE")));
        EXPECT_TRUE(text.contains(QStringLiteral("Page :")));
        // Each note holds the word once, so a total of 8 over the pages means that no row was lost
        // or printed twice at a page break.
        rows += int(text.count(QStringLiteral("Selection ")));
    }
    EXPECT_EQ(rows, 8);
    EXPECT_TRUE(pageText(pages[0]).contains(QStringLiteral("Cost = $3.25")));
}

} // namespace
