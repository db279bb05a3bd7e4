/*
 * Tests the text that describes a service hole and the schedule that lists the services of a
 * floor. ServiceJob fills a job with services and prints them to whatever canvas a test passes in.
 * The screen and drawing tests use a recording canvas and compare texts and positions, while the
 * last test prints a PDF and reads its words back to follow the table over columns and pages.
 */
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/TestFolder.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// Shape 0 is round and takes its diameter from the depth, so 90 by 150 reads "90mm dia. hole" and
// the width is ignored. Shapes 1 and 2 name both sizes. Values outside 0 to 2 give an empty text.
TEST(SetServiceHoleStr, ByPenetrationShape)
{
    struct Case {
        int shape, depth, width;
        const char* text;
    };
    const Case cases[] = {
        {0, 90, 150, "90mm dia. hole"},
        {1, 100, 150, "100mm deep x 150mm wide oval hole"},
        {2, 200, 75, "200mm deep x 75mm wide hole"},
        {3, 100, 150, ""},
        {-1, 100, 150, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(SetServiceHoleStr(c.shape, c.depth, c.width), QLatin1String(c.text));
    }
}

// The job and the printed area live here, so a test can add services, print more than once and
// read loc afterwards. The job has two floors, which lets a test ask for a floor without services.
struct ServiceJob {
    TestFolder folder;
    TTakeoffData job;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PrintLocRec loc;

    ServiceJob()
    {
        ensureGuiApp();
        job.PutNumberOfFloors_(2);
    }
    void add(const QString& name, const QString& notes, int shape = 1, int depth = 100, int width = 150,
             int floor = 1)
    {
        // The job owns the new service; the fields are filled in through the pointer it returns.
        PServiceData s = job.AddServiceDataPtr(floor, -1);
        s->ServiceName = name;
        s->Notes = notes;
        s->PenetrationShape = shape;
        s->ServiceDepth = depth;
        s->ServiceWidth = width;
    }
    bool print(KXCanvas& canvas, int floor = 1, KXPdfDocument* pdf = nullptr, int dxfStartY = 0)
    {
        // Text is measured on a canvas of its own, so measuring leaves nothing in the recording
        // that the test examines.
        PlanRecordingCanvas measure;
        return PrintServiceNotes(canvas, measure, pdf, floor, 0, dxfStartY, job, folder.path(), &client, &settings,
                                 nullptr, loc);
    }
};

TEST(PrintServiceNotes, OnScreenEveryServiceHasItsRowOnceOneHasNotes)
{
    ServiceJob j;
    j.add(QStringLiteral("DUCT1"), QStringLiteral("Run under the bathroom"));
    // PIPE2 has no notes but is still listed, because DUCT1 has some. Its hole is round, so the
    // text gives a diameter.
    j.add(QStringLiteral("PIPE2"), QString(), 0, 90, 90);
    PlanRecordingCanvas canvas;
    EXPECT_TRUE(j.print(canvas));
    const QStringList texts = canvas.allTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("SERVICE SCHEDULE, 1st Floor"))) << texts.join(u'|').toStdString();
    for (const char* t : {"SERVICE", "NOTES", "DUCT1", "Run under the bathroom", "100mm deep x 150mm wide oval hole",
                          "PIPE2", "90mm dia. hole"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
    // on screen the table starts a width of "H" from the top
    const int cw = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H"));
    const auto title = canvas.textsWith(QStringLiteral("SERVICE SCHEDULE"));
    ASSERT_EQ(title.size(), 1);
    EXPECT_GT(title.first().y, cw);
    EXPECT_TRUE(title.first().bold);
    // the hole follows the notes in the same column
    const auto notes = canvas.textsWith(QStringLiteral("Run under"));
    const auto hole = canvas.textsWith(QStringLiteral("oval hole"));
    ASSERT_EQ(notes.size(), 1);
    ASSERT_EQ(hole.size(), 1);
    EXPECT_EQ(hole.first().x, notes.first().x);
    EXPECT_GT(hole.first().y, notes.first().y);
    // The reported bottom has to reach at least as far down as the hole text of DUCT1, as later
    // content would be placed by it.
    EXPECT_GE(j.loc.BotY, hole.first().y);
}

// The result says whether the floor has services, not whether something was drawn. Floor 1 has a
// service without notes and gives true with an empty canvas; floor 2 has no service and gives
// false.
TEST(PrintServiceNotes, NothingWithoutNotesAndFalseWithoutServices)
{
    ServiceJob j;
    j.add(QStringLiteral("DUCT1"), QString());
    PlanRecordingCanvas canvas;
    EXPECT_TRUE(j.print(canvas));
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_FALSE(j.print(canvas, 2));
    EXPECT_TRUE(canvas.texts.isEmpty());
}

TEST(PrintServiceNotes, ALongNoteWrapsWithinTheNotesColumnOnScreen)
{
    ServiceJob j;
    QString longNote;
    // Each word has its own number, so a lost, repeated or misplaced word shows up when the lines
    // are joined again.
    for (int i = 0; i < 40; ++i)
        longNote += QStringLiteral("word%1 ").arg(i);
    j.add(QStringLiteral("D1"), longNote.trimmed());
    PlanRecordingCanvas canvas;
    ASSERT_TRUE(j.print(canvas));
    // the recording canvas measures bold and regular alike
    const int nameWidth = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("SERVICE"));
    const auto lines = canvas.textsWith(QStringLiteral("word"));
    ASSERT_GT(lines.size(), 1);
    QString joined;
    for (const auto& t : lines) {
        // The notes column is ten times as wide as the heading SERVICE, and no line may be wider
        // than that.
        EXPECT_LE(NewKelvraGraf::GetMyTextWidth(canvas, t.text), 10 * nameWidth);
        joined += t.text + u' ';
    }
    // Joining the lines with single blanks must give back the whole note, so wrapping may break
    // only between words.
    EXPECT_EQ(joined.trimmed(), longNote.trimmed());
}

// In a drawing the table still names the services but leaves out both the notes and the hole
// texts. The service has notes here, so their absence is due to the target and not to missing
// data.
TEST(PrintServiceNotes, InADrawingItStartsAtTheGivenYWithoutNotes)
{
    ServiceJob j;
    j.add(QStringLiteral("DUCT1"), QStringLiteral("Keep clear"));
    PlanRecordingCanvas canvas(KXCanvas::Target::Dxf);
    ASSERT_TRUE(j.print(canvas, 1, nullptr, 5000));
    for (const auto& t : canvas.texts) {
        // Empty texts are passed over, so only visible ones have to lie below the starting y.
        if (!t.text.isEmpty()) {
            EXPECT_GT(t.y, 5000) << t.text.toStdString();
        }
    }
    EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("DUCT1")));
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Keep clear")).isEmpty());
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("hole")).isEmpty());
}

TEST(PrintServiceNotes, FullColumnsGoRightThenOntoNewPagesWithinThePage)
{
    ServiceJob j;
    // Enough rows to fill several columns and run onto a second page. The names S1 to S260 are all
    // different, so each can be followed to one place.
    const int count = 260;
    for (int i = 1; i <= count; ++i)
        j.add(QStringLiteral("S%1").arg(i), QStringLiteral("Note %1").arg(i));
    const QString file = j.folder.file(QStringLiteral("services.pdf"));
    {
        KXPdfDocument pdf(file);
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        ASSERT_TRUE(j.print(pdf.canvas(), 1, &pdf));
        EXPECT_GE(pdf.pageCount(), 2);
        // The document is closed before its file is copied and read.
        pdf.close();
    }
    keepPdf(file, QStringLiteral("services.pdf"));
    const QList<PdfPage> pages = pdfWords(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    const double pageWidth = 842.0; // A4 landscape in points
    QSet<QString> seen;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const PdfPage& page = pages.at(p);
        EXPECT_TRUE(pageText(page).contains(QStringLiteral("SERVICE SCHEDULE, 1st Floor")));
        // Collects the different x positions of the service names on this page, cut to whole
        // points. Each position stands for one column of the table.
        QSet<int> columns;
        for (const PdfWord& w : page) {
            EXPECT_LT(w.x, pageWidth - 10) << w.text.toStdString();
            // Picks out the service names: "S17" gives 17, while the heading "SERVICE" gives 0
            // because the rest of it is not a number.
            if (w.text.startsWith(u'S') && w.text.mid(1).toInt() > 0) {
                EXPECT_FALSE(seen.contains(w.text)) << w.text.toStdString();
                seen.insert(w.text);
                columns.insert(int(w.x));
            }
        }
        // Checked on the first page only, as the last page may hold too few rows for a second
        // column.
        if (p == 0) {
            EXPECT_GE(columns.size(), 2) << "a full column continues to its right";
        }
    }
    // No name was met twice above, so a full count means that each service was printed exactly
    // once.
    EXPECT_EQ(seen.size(), count);
}

} // namespace
