/*
 * Runs whole print jobs to a PDF, a printer and a DXF drawing and checks which plans and schedules
 * come out and in what order. TwoFloorJob supplies schedules that write a single line with their
 * name and floor, so their place can be found again in the output. Pages are told apart by the
 * marker texts on them, while the DXF test compares the heights of the texts inside the schedule
 * block. The page tests read the file only after the document has been ended, and skip the reading
 * when no words can be extracted.
 */
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/tests/DxfStructure.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/tests/PrintJobFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// The print job with stand-ins for the schedules of the other units.
struct TwoFloorJob : PrintJob {
    QStringList printed; // what the stand-in schedules printed, in order

    // Each schedule of the other units writes one line naming itself.
    FloorSchedulePrintout schedule(const QString& name, int onlyFloor = 0)
    {
        // The function captures this, so the job must outlive the schedules made from it; name and
        // onlyFloor are copied. False means the floor has no such schedule. A measuring call
        // answers true before anything is written, so it leaves no text on the canvas.
        return [this, name, onlyFloor](KXCanvas& canvas, KXPdfDocument*, int floor, bool measureOnly, int, int startY,
                                       PrintLocRec&, int& height) {
            // An onlyFloor of 0 lets the schedule appear on whatever floor is asked for.
            if (onlyFloor && floor != onlyFloor)
                return false;
            if (measureOnly)
                return true;
            const QString text = QStringLiteral("%1 %2").arg(name).arg(floor);
            printed << text;
            PrintLocRec loc;
            loc.TopX = 300;
            // Starts 300 below the position handed in, so schedules placed one under the other
            // keep their order by height.
            loc.TopY = loc.BotY = startY + 300;
            height = NewKelvraGraf::GotoTxy(canvas, loc, text);
            return true;
        };
    }
    JobSchedulePrintouts schedules()
    {
        JobSchedulePrintouts s;
        s.MemberSchedule = [this](KXCanvas& canvas, KXPdfDocument* pdf, int floor, bool measureOnly, bool actual,
                                  int page, int startY, PrintLocRec& area, int& height) {
            return schedule(actual ? QStringLiteral("MEMBERS+ACTUAL") : QStringLiteral("MEMBERS"))(
                canvas, pdf, floor, measureOnly, page, startY, area, height);
        };
        // One bracket on floor 1 and an empty list elsewhere, so a bracket schedule is expected
        // for the first floor only.
        s.BracketList = [](int floor, const QList<TSchedulePointer>&) {
            return floor == 1 ? QList<TBracketSchedulePointer>{{QStringLiteral("HB9"), QStringLiteral("nails"), 1, 4}}
                              : QList<TBracketSchedulePointer>{};
        };
        s.OrderSchedule = schedule(QStringLiteral("ORDER"));
        s.CuttingSchedule = schedule(QStringLiteral("CUTTING"));
        // Limited to floor 2, which tests that a schedule refused for floor 1 leaves no empty page
        // behind.
        s.ByOthersSchedule = schedule(QStringLiteral("OTHERS"), 2);
        return s;
    }
};

// What a page shows: the first of these texts found on it.
const QStringList PageMarkers = {
    "FLOOR BEAM PLAN, 1st Floor", "FLOOR JOIST PLAN, 1st Floor", "SERVICE PLAN, 1st Floor",
    "SERVICE SCHEDULE, 1st Floor", "FLOOR JOIST PLAN, 2nd Floor", "SERVICE PLAN, 2nd Floor",
    "SERVICE SCHEDULE, 2nd Floor", "MEMBERS+ACTUAL 1", "BRACKET SCHEDULE, 1st Floor",
    "PRE-CUT PENETRATION SCHEDULE, 1st Floor", "MEMBERS+ACTUAL 2", "ORDER 1", "CUTTING 1", "ORDER 2",
    "CUTTING 2", "OTHERS 2"};

TEST(PrintAll, PlansOfEachFloorThenTheSchedulesPageByPage)
{
    TwoFloorJob j;
    int pageNumber = 0;
    const QList<PdfPage> pages = j.printAllToPdf(j.schedules(), QStringLiteral("job.pdf"), pageNumber);
    const QString file = j.folder.file(QStringLiteral("job.pdf"));
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QStringList kinds;
    for (const PdfPage& p : pages)
        kinds << firstMarker(p, PageMarkers);
    // Plans run floor by floor, with the service schedule right after its service plan. The
    // schedules come after the last plan: members, brackets and penetrations by floor, then order
    // and cutting in pairs for a floor. Floor 2 has neither a beam plan nor a bracket or
    // penetration schedule.
    const QStringList expected = {
        "FLOOR BEAM PLAN, 1st Floor", "FLOOR JOIST PLAN, 1st Floor", "SERVICE PLAN, 1st Floor",
        "SERVICE SCHEDULE, 1st Floor", "FLOOR JOIST PLAN, 2nd Floor", "SERVICE PLAN, 2nd Floor",
        "SERVICE SCHEDULE, 2nd Floor", "MEMBERS+ACTUAL 1", "BRACKET SCHEDULE, 1st Floor",
        "PRE-CUT PENETRATION SCHEDULE, 1st Floor", "MEMBERS+ACTUAL 2",
        // the order schedules start on the page the schedule part left fresh
        "ORDER 1", "CUTTING 1", "ORDER 2", "CUTTING 2", "OTHERS 2"};
    EXPECT_EQ(kinds, expected);
    // The count began at 0, so it ends as the number of pages, the one already open included.
    EXPECT_EQ(pageNumber, expected.size());
    // the service notes follow their plan on a page of their own
    EXPECT_TRUE(pageText(pages[3]).contains(QStringLiteral("Duct under the hall")));
    EXPECT_FALSE(pageText(pages[2]).contains(QStringLiteral("Duct under the hall")));
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    // An extra check of the file structure, made only where qpdf is installed. It exits with 0
    // when it finds neither errors nor warnings.
    if (!qpdf.isEmpty()) {
        QProcess check;
        check.start(qpdf, {QStringLiteral("--check"), file});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

TEST(PrintAll, OnThePrinterThePagesAreTheSame)
{
    TwoFloorJob j;
    const QString file = j.folder.file(QStringLiteral("printer.pdf"));
    TKELVRAPrinter printer(std::make_unique<ScheduleFixture::PdfPrinters>(file, TDeviceMode::DMORIENT_PORTRAIT));
    printer.SetPrinterIndex(0);
    // The device starts out in portrait, so the orientation has to be set before BeginDoc opens
    // the first page.
    printer.SetOrientation(poLandscape);
    printer.BeginDoc();
    // Remembers the program-wide printer. Printing to another one must not leave it exchanged for
    // the code that runs afterwards.
    TKELVRAPrinter* before = KELVRAPrinter();
    int pageNumber = 0;
    PrintLocRec area;
    PrintAll(j.measure, true, false, pageNumber, 0, j.folder.path(), j.job, j.settings, j.fixture.settings,
             &j.client, &printer, nullptr, area, j.schedules());
    EXPECT_EQ(KELVRAPrinter(), before);
    // The page counts are compared before the words are read, so they are tested even where
    // pdftotext is missing.
    EXPECT_EQ(pageNumber, printer.PageNumber());
    EXPECT_EQ(pageNumber, 16);
    printer.EndDoc();
    const QList<PdfPage> pages = pdfWords(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), 16);
    // Samples from the start, the middle and the end; the indexes match the order expected for the
    // PDF, where the penetration schedule is the tenth page and stands at 9.
    EXPECT_EQ(firstMarker(pages[0], PageMarkers), QStringLiteral("FLOOR BEAM PLAN, 1st Floor"));
    EXPECT_EQ(firstMarker(pages[9], PageMarkers), QStringLiteral("PRE-CUT PENETRATION SCHEDULE, 1st Floor"));
    EXPECT_EQ(firstMarker(pages[15], PageMarkers), QStringLiteral("OTHERS 2"));
}

TEST(PrintAll, AFloorWithoutPlansStartsTheSchedulesOnANewPageAndOthersAreMissing)
{
    TwoFloorJob j;
    j.job.PutNumberOfFloors_(3);
    const QString file = j.folder.file(QStringLiteral("empty.pdf"));
    // Starts at 5 to show that the numbering goes on from the caller's value. The page already
    // open becomes 6 and the new one for the schedules 7, although only one page is added.
    int pageNumber = 5;
    {
        KXPdfDocument pdf(file);
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        PrintLocRec area;
        // floor 3 has nothing; the other units' schedules are not there
        PrintAll(j.measure, false, false, pageNumber, 3, j.folder.path(), j.job, j.settings, j.fixture.settings,
                 &j.client, nullptr, &pdf, area);
        EXPECT_EQ(pdf.pageCount(), 2);
        pdf.close();
    }
    EXPECT_EQ(pageNumber, 7);
    const QList<PdfPage> pages = pdfWords(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].isEmpty());
    EXPECT_TRUE(pages[1].isEmpty());
}

TEST(FloorContents, DecideWhichPlansAndSchedulesAFloorGets)
{
    TwoFloorJob j;
    j.job.PutNumberOfFloors_(3);
    struct Case {
        int floor;
        bool beamWithBoundary, beam, joistWithShown, joist, service, schedules;
    };
    // The third argument widens the question. Floor 1 gets a joist plan only when shown joists
    // count too, since it has no joist area of its own; floor 2 gets one either way. Floor 3
    // exists only by the raised number of floors and holds nothing.
    const Case cases[] = {
        {1, true, true, true, false, true, true},
        {2, false, false, true, true, true, true},
        {3, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(FloorHasBeamPlan(j.job, c.floor, true), c.beamWithBoundary);
        EXPECT_EQ(FloorHasBeamPlan(j.job, c.floor, false), c.beam);
        EXPECT_EQ(FloorHasJoistPlan(j.job, c.floor, true), c.joistWithShown);
        EXPECT_EQ(FloorHasJoistPlan(j.job, c.floor, false), c.joist);
        EXPECT_EQ(FloorHasServicePlan(j.job, c.floor), c.service);
        EXPECT_FALSE(FloorHasFloorSheetPlan(j.job, c.floor));
        EXPECT_EQ(FloorHasSchedules(j.job, c.floor), c.schedules);
    }
}

TEST(PrintToDXF, OneScheduleBlockAtTheOriginWithFloorsStackedAndSchedulesInOrder)
{
    TwoFloorJob j;
    const QString name = QStringLiteral("JOB.DXF");
    ASSERT_TRUE(PrintToDXF(j.measure, false, j.folder.path(), j.folder.path(), name, j.job, j.settings,
                           j.fixture.settings, &j.client, j.schedules()));
    keepPdf(j.folder.file(name), QStringLiteral("job.dxf"));
    const DxfStructure dxf = DxfStructure::read(j.folder.read(name));
    ASSERT_TRUE(dxf.error.isEmpty()) << dxf.error.toStdString();
    ASSERT_TRUE(dxf.blocks.contains(DxfScheduleBlock));
    // The drawing itself holds a single insert of the block, so the whole schedule can be moved as
    // one object. In DXF, group code 2 is the block name, and 10 and 20 are the x and y of the
    // insertion point.
    ASSERT_EQ(dxf.entities.size(), 1);
    const DxfStructure::Entity& insert = dxf.entities.first();
    EXPECT_EQ(insert.type, QStringLiteral("INSERT"));
    EXPECT_EQ(insert.value(2), DxfScheduleBlock);
    EXPECT_EQ(insert.value(10).toDouble(), 0.0);
    EXPECT_EQ(insert.value(20).toDouble(), 0.0);

    // the texts of the block, top to bottom
    QList<QPair<double, QString>> texts;
    for (const DxfStructure::Entity& e : dxf.blocks.value(DxfScheduleBlock))
        if (e.type == QStringLiteral("TEXT"))
            texts.append({-e.value(20).toDouble(), e.value(1)});
    // Gives the height of the first text that contains the words. A missing text is reported with
    // ADD_FAILURE, as the ASSERT macros cannot be used in a function that returns a value; the
    // -1.0 only lets the loop go on.
    auto y = [&](const QString& text) {
        for (const auto& t : texts)
            if (t.second.contains(text))
                return t.first;
        ADD_FAILURE() << "no text " << text.toStdString();
        return -1.0;
    };
    // Unlike the pages, the drawing has the order schedules of both floors first and then the
    // cutting schedules.
    const QStringList order = {"FLOOR BEAM PLAN, 1st Floor", "SERVICE PLAN, 1st Floor",
                               "SERVICE SCHEDULE, 1st Floor", "FLOOR JOIST PLAN, 2nd Floor",
                               "SERVICE PLAN, 2nd Floor", "SERVICE SCHEDULE, 2nd Floor", "MEMBERS 1",
                               "BRACKET SCHEDULE, 1st Floor", "PRE-CUT PENETRATION SCHEDULE, 1st Floor", "MEMBERS 2",
                               "ORDER 1", "ORDER 2", "CUTTING 1", "CUTTING 2", "OTHERS 2"};
    // Comparing neighbours is enough to prove the whole order. The comparison is strict, so two
    // parts at the same height fail as well.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(y(order[i - 1]), y(order[i])) << order[i - 1].toStdString() << " above " << order[i].toStdString();
    // the joist plan of floor 1 is not drawn: its floor has no joist area
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const auto& t) { return t.second.contains(QStringLiteral("FLOOR JOIST PLAN")); }),
              1);
}

TEST(PrintToDXF, AFailedWriteIsReportedAndTheOldDrawingKept)
{
    TwoFloorJob j;
    ScriptedPrompts prompts;
    // a folder stands where the drawing should go
    QDir().mkpath(j.folder.file(QStringLiteral("TAKEN.DXF")));
    // A folder of the same name cannot be replaced by a file, which makes the write fail without
    // depending on access rights.
    EXPECT_FALSE(PrintToDXF(j.measure, false, j.folder.path(), j.folder.path(), QStringLiteral("TAKEN.DXF"), j.job,
                            j.settings, j.fixture.settings, &j.client));
    // One message and no more, and the folder must still be there: a failed save may not remove
    // what stood at the target.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().first().text.contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(QFileInfo(j.folder.file(QStringLiteral("TAKEN.DXF"))).isDir());
}

} // namespace
