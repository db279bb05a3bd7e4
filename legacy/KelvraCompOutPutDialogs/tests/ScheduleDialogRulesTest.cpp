// The member schedule dialog's rules over the real schedule list and its
// drawing: pages and schedules, widths between the screen and the printer,
// the header arithmetic, click targets, printing without a printer queue
// and the DXF export of every schedule.
#include "legacy/KelvraCompOutPutDialogs/ScheduleDialogRules.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace KelvraCompOutPutDialogs;
using namespace ScheduleTests;

namespace {

// A system with no printer queue at all: the printer object offers only
// its PDF target.
class NoPrinters final : public TPrinterSystem
{
public:
    // An empty list, no default name and no device leave the printer object nothing to open but
    // its own PDF target.
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Builds a timber mark and places it on the schedule of the given number. The number is set
// through a TKelvracompData wrapped around the record, and the finished record is returned by
// value, so the wrapper can go.
TBeamDetails onSchedule(const QString& mark, int schedule, const QString& notes = QString())
{
    TKelvracompData m;
    m.GetBeamDataRecord() = timberMark(mark, QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45, 1,
                                       notes);
    m.PutDisplayOnScheduleNumber(schedule);
    return m.GetBeamDataRecord();
}

// Holds what the rules refer to. Members are destroyed from the last to the first, so rules goes
// before the printer it has a plain pointer to. A test that wants another printer must replace it
// before open(), or the rules would keep a pointer to the destroyed one.
struct Dialog {
    ScheduleJob job;
    TClientData client;
    TestFolder output;
    std::unique_ptr<TKELVRAPrinter> printer;
    std::unique_ptr<ScheduleDialogRules> rules;

    Dialog()
    {
        ensureGuiApp();
        printer = std::make_unique<TKELVRAPrinter>(
            std::make_unique<ScheduleFixture::PdfPrinters>(output.file("printed.pdf"), TDeviceMode::DMORIENT_PORTRAIT));
        printer->SetPrinterIndex(0);
    }
    // Width and height are those of the view, which set the scale between screen and printer.
    // Everything that has to be stored in the job must be stored before this call.
    ScheduleDialogRules& open(int width = 900, int height = 500)
    {
        // Filled by position. The second of the two flags switches to the frame summary, so it is
        // false here; the frame test builds its own inputs to set it.
        const ScheduleDialogInputs inputs{job.design, job.settings,  client,         job.member, job.timber,
                                          job.steel,  job.folder.path(), scheduleData(), false,     false,
                                          {},         {},            {}};
        rules = std::make_unique<ScheduleDialogRules>(inputs, printer.get());
        rules->Create();
        rules->FormShow(width, height);
        return *rules;
    }
};

// Rounds halves away from zero, giving the expected widths as whole pixels.
int rounded(double v)
{
    return static_cast<int>(std::lround(v));
}

// The blocks of a DXF file other than the layout ones, with the audit's
// error count first; empty without python3-ezdxf.
QStringList dxfBlocks(const QString& file)
{
    // Prints one line with the error count and then one for each block with its name and number of
    // entities, such as "block MEMBER_SCHEDULE_1 40". Names that begin with a star are passed
    // over.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for b in doc.blocks:
    if not b.name.startswith("*"):
        print("block", b.name, len(b))
)";
    // Starts at a failure value, so only a run that reports 0 has its output used.
    int exitCode = -1;
    const QString python = QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : "python3";
    const QString out = ScheduleFixture::run(python, {"-c", QString::fromLatin1(script), file}, &exitCode);
    return exitCode == 0 ? out.split('\n', Qt::SkipEmptyParts) : QStringList();
}

} // namespace

TEST(ScheduleDialogRules, OneScheduleOfOnePageShowsNoPageOrScheduleButtons)
{
    Dialog d;
    d.job.add(onSchedule("B1", 1));
    ScheduleDialogRules& r = d.open();
    EXPECT_TRUE(r.ErrorMark().isEmpty());
    EXPECT_EQ(r.ScheduleCount(), 1);
    EXPECT_EQ(r.PageCount(), 1);
    EXPECT_FALSE(r.PageButtonsVisible());
    EXPECT_FALSE(r.ScheduleButtonsVisible());
    // The image is as wide as the view or as the drawn schedule, whichever is more, so a wide
    // schedule is not cut off at 900.
    EXPECT_EQ(r.Image().width(), std::max(900, r.DrawnWidths().Schedule));
    EXPECT_GE(r.Image().height(), 500);
}

// Steps to the last schedule, tries to go beyond it and comes back, with headings read from and
// written to the client data under the schedule's number.
TEST(ScheduleDialogRules, ScheduleButtonsStepThroughTheSchedules)
{
    Dialog d;
    for (int n = 1; n <= 3; ++n)
        d.job.add(onSchedule(QStringLiteral("B%1").arg(n), n));
    d.client.PutMemberScheduleHeading(1, "Ground floor");
    ScheduleDialogRules& r = d.open();
    EXPECT_EQ(r.ScheduleCount(), 3);
    EXPECT_TRUE(r.ScheduleButtonsVisible());
    EXPECT_FALSE(r.PreviousScheduleEnabled());
    EXPECT_TRUE(r.NextScheduleEnabled());
    EXPECT_EQ(r.Heading(), QStringLiteral("Ground floor"));
    r.NextSchedule();
    r.NextSchedule();
    EXPECT_EQ(r.ScheduleNumber(), 3);
    EXPECT_FALSE(r.NextScheduleEnabled());
    // Already at schedule 3 of 3, so this call must leave the number as it is.
    r.NextSchedule();
    EXPECT_EQ(r.ScheduleNumber(), 3);
    // Goes to the schedule being shown, number 3, and leaves the heading of number 1 alone.
    r.UpdateHeading("Roof");
    EXPECT_EQ(d.client.GetMemberScheduleHeading(3, false), QStringLiteral("Roof"));
    r.PreviousSchedule();
    EXPECT_EQ(r.ScheduleNumber(), 2);
    // Changing the schedule starts at its first page.
    EXPECT_EQ(r.PageNumber(), 1);
}

// Eighty marks with a note each do not fit a view 400 high, so paging must start. How many pages
// there are depends on the drawing, so the test counts them by stepping.
TEST(ScheduleDialogRules, ALongScheduleIsPaged)
{
    Dialog d;
    for (int n = 1; n <= 80; ++n)
        d.job.add(onSchedule(QStringLiteral("J%1").arg(n), 1, QStringLiteral("Fix with two nails at each end")));
    ScheduleDialogRules& r = d.open(600, 400);
    ASSERT_GT(r.PageCount(), 1);
    EXPECT_TRUE(r.PageButtonsVisible());
    EXPECT_FALSE(r.PreviousPageEnabled());
    // the pages are counted as far as the one shown and the next
    int pages = 1;
    // Goes by the Next button because PageCount is not final until the end is near. The bound of
    // 100 ends the loop if the button never turns off.
    while (r.NextPageEnabled() && pages < 100) {
        r.NextPage();
        ++pages;
    }
    EXPECT_GT(pages, 1);
    EXPECT_LT(pages, 100);
    EXPECT_EQ(r.PageNumber(), pages);
    EXPECT_FALSE(r.NextPageEnabled());
    EXPECT_TRUE(r.PreviousPageEnabled());
    r.PreviousPage();
    // Compared with the number counted, since a single step back from the last page must land one
    // before it.
    EXPECT_EQ(r.PageNumber(), pages - 1);
}

// A stored width means nothing without the resolution it was stored at. It is turned into screen
// pixels on opening and back into printer pixels on closing, and must keep its size in inches both
// ways.
TEST(ScheduleDialogRules, WidthsGoFromPrinterPixelsToTheScreenAndBack)
{
    struct Case {
        int storedPpi;
        int usedPpi; // the resolution the stored widths are read at
    };
    // Values of 0, 1 and 1001 are not accepted as a resolution and the printer's 300 is used in
    // their place; 1000 is still accepted.
    for (const Case& c : {Case{600, 600}, Case{300, 300}, Case{0, 300}, Case{1, 300}, Case{1001, 300}, Case{1000, 1000}}) {
        Dialog d;
        d.job.add(onSchedule("B1", 1));
        d.job.design.PutSchedMarkWidth(600);
        d.job.design.PutSchedSizeWidth(900);
        d.job.design.PutSchedWidth(4200);
        d.job.design.PutSchedPictWidth(450);
        d.job.design.PutSchedulePixelsPerInch(c.storedPpi);
        ScheduleDialogRules& r = d.open(900, 500);
        const PrinterPage page = r.Page();
        ASSERT_EQ(page.PixelsPerInch, 300);
        ASSERT_GT(page.Width, 0);
        // the screen shows the printer page across the view
        const int screen = rounded(900.0 * page.PixelsPerInch / page.Width);
        EXPECT_NEAR(r.ScreenPixelsPerInch(), screen, 1) << c.storedPpi;
        EXPECT_EQ(r.ScreenWidths().Mark, rounded(600.0 * screen / c.usedPpi)) << c.storedPpi;
        EXPECT_EQ(r.ScreenWidths().Schedule, rounded(4200.0 * screen / c.usedPpi)) << c.storedPpi;
        // An unusable resolution is replaced in the design data during opening, before anything is
        // closed or saved.
        if (c.storedPpi != c.usedPpi) {
            EXPECT_EQ(d.job.design.GetSchedulePixelsPerInch(), 300) << "written back";
        }
        r.Close();
        // stored again at the printer's resolution: the same inches
        EXPECT_EQ(d.job.design.GetSchedulePixelsPerInch(), 300);
        // The width was rounded to a whole screen pixel on the way, so it may be off by one of
        // these in printer pixels, plus one for the last rounding. At 109 to the inch that allows
        // 300 / 109 + 1, nearly 4.
        EXPECT_NEAR(d.job.design.GetSchedMarkWidth(), 600.0 * 300 / c.usedPpi, 300.0 / screen + 1) << c.storedPpi;
        EXPECT_NEAR(d.job.design.GetSchedWidth(), 4200.0 * 300 / c.usedPpi, 300.0 / screen + 1) << c.storedPpi;
    }
}

// A width of -1 means that the drawing chooses. It must come through opening and closing as -1,
// neither scaled nor replaced by the width that was drawn.
TEST(ScheduleDialogRules, DefaultWidthsStayDefaultAndNoPrinterMeansTheA4Page)
{
    const PrinterPage a4 = A4Page();
    // A4 is 210 by 297 mm; at 300 to the inch that makes 2480 by 3508 after rounding.
    EXPECT_EQ(a4.Width, 2480);
    EXPECT_EQ(a4.Height, 3508);
    EXPECT_EQ(a4.PixelsPerInch, 300);
    EXPECT_EQ(PrinterPageOf(nullptr).Width, a4.Width);

    Dialog d;
    d.job.add(onSchedule("B1", 1));
    // Goes through the four setters by member pointer, so that none of the widths keeps a value
    // from the fixture.
    for (auto put : {&TSystemData::PutSchedMarkWidth, &TSystemData::PutSchedSizeWidth, &TSystemData::PutSchedWidth,
                     &TSystemData::PutSchedPictWidth})
        (d.job.design.*put)(-1);
    // Exchanged before open(), which passes the raw pointer on to the rules.
    d.printer = std::make_unique<TKELVRAPrinter>(std::make_unique<NoPrinters>());
    ScheduleDialogRules& r = d.open();
    EXPECT_GT(r.Page().Width, 0);
    EXPECT_GT(r.Page().PixelsPerInch, 0);
    // ScreenWidths holds what was set and DrawnWidths what the drawing made of it, so the two
    // differ for a default.
    EXPECT_EQ(r.ScreenWidths().Mark, -1);
    EXPECT_GT(r.DrawnWidths().Mark, 0) << "the drawing chose the widths";
    r.Close();
    EXPECT_EQ(d.job.design.GetSchedMarkWidth(), -1);
}

// The header sections together make up the width of the schedule, so dragging one of them changes
// the total by the same amount and leaves the other columns alone.
TEST(ScheduleDialogRules, HeaderDragsMoveTheTotalWidth)
{
    Dialog d;
    d.job.add(onSchedule("B1", 1, "note"));
    d.job.design.PutViewPictOnSched(true);
    ScheduleDialogRules& r = d.open();
    const auto before = r.DrawnWidths();
    const auto sections = r.HeaderSections();
    EXPECT_EQ(sections[0], r.FirstColumnOffset());
    EXPECT_EQ(sections[1] + sections[2] + sections[3] + sections[4] + sections[0], before.Schedule);

    r.HeaderDragged(4, 250);
    // Section 4 has no width of its own in the settings; it is what is left of the total. Dragging
    // it to 250 therefore sets the total to 250 plus the other four sections.
    EXPECT_EQ(r.ScreenWidths().Schedule, 250 + before.Size + before.Mark + sections[2] + sections[0]);
    // The columns that were not dragged take over the widths they were drawn with.
    EXPECT_EQ(r.ScreenWidths().Mark, before.Mark);
    EXPECT_EQ(r.ScreenWidths().Size, before.Size);
    EXPECT_EQ(r.ScreenWidths().Picture, before.Picture);

    // Read again, because the first drag has changed the total the second one builds on.
    const auto now = r.DrawnWidths();
    r.HeaderDragged(1, now.Mark + 20);
    EXPECT_EQ(r.ScreenWidths().Mark, now.Mark + 20);
    EXPECT_EQ(r.ScreenWidths().Schedule, now.Schedule + 20);

    // a wider view scales the widths set
    const auto set = r.ScreenWidths();
    // The view goes from 900 to 1800 while the page stays the same, so each set width doubles
    // exactly.
    r.Resize(1800, 500);
    EXPECT_EQ(r.ScreenWidths().Mark, set.Mark * 2);
    EXPECT_EQ(r.ScreenWidths().Schedule, set.Schedule * 2);

    // Leaving out the cross sections changes the columns, so the widths set by hand are dropped
    // for the defaults, and the choice is stored in the design data.
    r.SetShowCrossSections(false);
    EXPECT_EQ(r.ScreenWidths().Mark, -1);
    EXPECT_EQ(r.ScreenWidths().Schedule, -1);
    EXPECT_FALSE(d.job.design.GetViewPictOnSched());
}

// The mark has 14 characters and the note's target carries the first 12, so "LONGMARKNAME12" is
// reported and edited as "LONGMARKNAME".
TEST(ScheduleDialogRules, ANoteClickEditsTheFirstTwelveCharactersOfItsMark)
{
    Dialog d;
    d.job.add(onSchedule("LONGMARKNAME12", 1, "some note"));
    ScheduleDialogRules& r = d.open();
    QStringList edited;
    r.SetEditNotes([&](const QString& mark) {
        edited.append(mark);
        // True reports the note as changed, which makes the rules build and draw the list again.
        return true;
    });
    ASSERT_FALSE(r.NoteRects().empty());
    // A copy, since the click below rebuilds the list of note boxes this one comes from.
    const TRect box = r.NoteRects().front().R;
    const QPoint inside((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    QString mark;
    EXPECT_EQ(r.TargetAt(inside, &mark), ScheduleDialogRules::Target::Note);
    EXPECT_EQ(mark, QStringLiteral("LONGMARKNAME"));
    // Far outside the box there is no target, and the mark argument may be left out.
    EXPECT_EQ(r.TargetAt(QPoint(box.Right + 5000, box.Bottom + 5000)), ScheduleDialogRules::Target::None);
    r.Click(inside);
    EXPECT_EQ(edited, QStringList{"LONGMARKNAME"});
    EXPECT_FALSE(r.NoteRects().empty()) << "rebuilt and drawn again";
}

TEST(ScheduleDialogRules, PrintsWithoutAPrinterQueueToThePDFTarget)
{
    // the default widths are wider than an A4 page: made to fit (Yes) or
    // printed on landscape pages (No), every page of the job a schedule page
    for (const TModalResult answer : {TModalResult(mrYes), TModalResult(mrNo)}) {
        SCOPED_TRACE(answer);
        Dialog d;
        d.job.add(onSchedule("B1", 1));
        d.job.add(onSchedule("B2", 1));
        d.printer = std::make_unique<TKELVRAPrinter>(std::make_unique<NoPrinters>());
        const QString pdf = d.output.file("schedule.pdf");
        // The file name has to be set before Print, because the PDF target is the only place the
        // output can go.
        d.printer->SetPDFFileName(pdf);
        ScheduleDialogRules& r = d.open();
        // Kept to compare afterwards: printing works with widths of its own and must put the
        // screen's back.
        const auto widths = r.ScreenWidths();
        ScriptedPrompts prompts({answer});
        ASSERT_TRUE(r.Print());
        // One question for the whole print job, even though it has more than one mark.
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join('|').toStdString();
        EXPECT_TRUE(prompts.texts()[0].startsWith("Schedule too wide to fit on the page."));
        EXPECT_EQ(r.ScreenWidths().Mark, widths.Mark) << "the screen widths come back";
        int exitCode = -1;
        ScheduleFixture::run("qpdf", {"--check", pdf}, &exitCode);
        EXPECT_EQ(exitCode, 0);
        const QStringList pages = ScheduleFixture::pdfPages(pdf);
        ASSERT_FALSE(pages.isEmpty());
        // B1 has to be on every page, so a blank page before or after the schedule would fail
        // here.
        for (const QString& page : pages)
            EXPECT_TRUE(page.contains("B1")) << "no empty page: " << page.toStdString();
        EXPECT_TRUE(pages.join('\n').contains("B2"));
        // pdfinfo: "Page size: 841.89 x 595.276 pts (A4)" for a landscape first page
        const QString info = ScheduleFixture::run("pdfinfo", {pdf});
        static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
        const QRegularExpressionMatch m = size.match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        // Yes must give an upright page and No a wide one: 841.89 is greater than 595.276, which
        // is expected with mrNo alone.
        EXPECT_EQ(m.captured(1).toDouble() > m.captured(2).toDouble(), answer == mrNo) << info.toStdString();
    }
}

// The heading names the file and the schedule's number names the block. Without a heading the file
// falls back to the number as well, as in "JOB_MEMBER SCHEDULE 2.DXF".
TEST(ScheduleDialogRules, EverySchedulesGoesToItsOwnDXFFileWithItsBlock)
{
    Dialog d;
    for (int n = 1; n <= 3; ++n)
        d.job.add(onSchedule(QStringLiteral("B%1").arg(n), n));
    d.client.PutMemberScheduleHeading(1, "Ground floor");
    d.client.PutMemberScheduleHeading(3, "Roof");
    ScheduleDialogRules& r = d.open();
    // The job's folder is what the export proposes until another one is chosen.
    EXPECT_EQ(r.DXFFolder, d.job.folder.path());
    r.DXFFolder = d.output.path();
    ScriptedPrompts prompts;
    ASSERT_TRUE(r.SaveAllAsDXF());
    // Nothing existed before, so the closing message is the only prompt for three files.
    EXPECT_EQ(prompts.texts(), QStringList{ScheduleMessages::AllSaved});
    const QStringList names = {"JOB_Ground floor.DXF", "JOB_MEMBER SCHEDULE 2.DXF", "JOB_Roof.DXF"};
    for (int n = 1; n <= 3; ++n) {
        const QString file = d.output.file(names[n - 1]);
        ASSERT_TRUE(QFileInfo::exists(file)) << names[n - 1].toStdString();
        const QStringList blocks = dxfBlocks(file);
        if (blocks.isEmpty())
            GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(blocks.value(0), QStringLiteral("errors 0"));
        // The error line and a single block: each file holds its own schedule and none of the
        // others.
        ASSERT_EQ(blocks.size(), 2) << blocks.join('|').toStdString();
        // The blank after the number is part of the comparison, so block 1 is not mistaken for
        // block 10.
        EXPECT_TRUE(blocks[1].startsWith(QStringLiteral("block MEMBER_SCHEDULE_%1 ").arg(n)))
            << blocks[1].toStdString();
        // The third word of the line is the number of entities in the block.
        EXPECT_GT(blocks[1].section(' ', 2).toInt(), 0) << "the block holds the drawing";
    }
}

// All three files exist already, yet a single question is asked. One scripted answer is enough,
// and the second prompt is the closing message.
TEST(ScheduleDialogRules, YesToAllOverwritesTheLaterFilesWithoutAsking)
{
    Dialog d;
    for (int n = 1; n <= 3; ++n)
        d.job.add(onSchedule(QStringLiteral("B%1").arg(n), n));
    ScheduleDialogRules& r = d.open();
    r.DXFFolder = d.output.path();
    // The names come from DXFFileName after the folder has been set, so the old files lie exactly
    // where the export will write.
    for (int n = 1; n <= 3; ++n)
        d.output.write(QFileInfo(r.DXFFileName(n)).fileName(), "old");
    ScriptedPrompts prompts({mrYesToAll});
    ASSERT_TRUE(r.SaveAllAsDXF());
    EXPECT_EQ(prompts.texts(), QStringList({ScheduleMessages::Overwrite(r.DXFFileName(1)), ScheduleMessages::AllSaved}));
    EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbYesToAll);
    EXPECT_EQ(prompts.asked().first().type, mtWarning);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(d.output.read(QFileInfo(r.DXFFileName(n)).fileName()), QByteArray("old")) << n;
}

// No keeps the file and asks for another name, Yes replaces it. Neither answer carries over to the
// next schedule, so each file gets its own question.
TEST(ScheduleDialogRules, NoOffersTheSaveDialogAndYesOverwritesOneFile)
{
    Dialog d;
    d.job.add(onSchedule("B1", 1));
    d.job.add(onSchedule("B2", 2));
    ScheduleDialogRules& r = d.open();
    r.DXFFolder = d.output.path();
    const QString first = QFileInfo(r.DXFFileName(1)).fileName();
    const QString second = QFileInfo(r.DXFFileName(2)).fileName();
    d.output.write(first, "old");
    d.output.write(second, "old");
    QStringList proposed;
    r.SetChooseFile([&](const QString& folder, const QString& name) {
        proposed.append(name);
        return folder + "/other.DXF";
    });
    ScriptedPrompts prompts({mrNo, mrYes});
    ASSERT_TRUE(r.SaveAllAsDXF());
    // The dialog starts from the refused name and is not opened for the second schedule, which was
    // answered with Yes.
    EXPECT_EQ(proposed, QStringList{first});
    EXPECT_EQ(d.output.read(first), QByteArray("old"));
    EXPECT_TRUE(d.output.exists("other.DXF"));
    EXPECT_NE(d.output.read(second), QByteArray("old"));
    // Two questions about overwriting and the closing message.
    EXPECT_EQ(prompts.texts().size(), 3);
}

// Dots and backslashes in a heading become underscores in the file name, so the heading cannot act
// as a path.
TEST(ScheduleDialogRules, AHostileHeadingStaysInTheChosenFolder)
{
    Dialog d;
    d.job.add(onSchedule("B1", 1));
    d.client.PutMemberScheduleHeading(1, "..\\..\\x");
    ScheduleDialogRules& r = d.open();
    // The export gets a subfolder, so a file that landed outside it would show up in the outer
    // folder checked at the end.
    QDir().mkpath(d.output.file("inner"));
    r.DXFFolder = d.output.file("inner");
    const QString file = r.DXFFileName(1);
    // The heading is two dots, a backslash, two dots, a backslash and an x. Its first six
    // characters turn into underscores, which follow the one after JOB, seven in all.
    EXPECT_EQ(file, d.output.file("inner/JOB_______x.DXF"));
    ScriptedPrompts prompts;
    ASSERT_TRUE(r.SaveAllAsDXF());
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(d.output.path()).entryList(QDir::Files), QStringList());
}

// The folder does not exist and is not created. One message for two schedules shows that the
// export gives up at the first failure, and the closing message must not appear.
TEST(ScheduleDialogRules, AFailedWriteIsReportedAndStopsTheExport)
{
    Dialog d;
    d.job.add(onSchedule("B1", 1));
    d.job.add(onSchedule("B2", 2));
    ScheduleDialogRules& r = d.open();
    r.DXFFolder = d.output.file("missing/folder");
    ScriptedPrompts prompts;
    EXPECT_FALSE(r.SaveAllAsDXF());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("The schedule could not be saved to")) << prompts.texts()[0].toStdString();
    EXPECT_FALSE(prompts.texts().contains(ScheduleMessages::AllSaved));
}

TEST(ScheduleDialogRules, FrameSummaryModeTogglesTheReactionsViewAndPrints)
{
    Dialog d;
    TBeamDetails frame = onSchedule("F1", 1);
    frame.ImportFrame = true;
    d.job.add(frame);
    // Built here and not through open(), which leaves the frame summary flag false. The flag is
    // true in this list, and "F1" names the frame to show.
    const ScheduleDialogInputs inputs{d.job.design, d.job.settings, d.client, d.job.member, d.job.timber,
                                      d.job.steel, d.job.folder.path(), scheduleData(), false, true, {}, "F1", {}};
    const QString pdf = d.output.file("frame.pdf");
    d.printer = std::make_unique<TKELVRAPrinter>(std::make_unique<NoPrinters>());
    d.printer->SetPDFFileName(pdf);
    ScheduleDialogRules r(inputs, d.printer.get());
    r.Create();
    r.FormShow(800, 400);
    EXPECT_TRUE(r.FrameSummary());
    EXPECT_FALSE(r.Image().isNull());
    EXPECT_GE(r.Image().height(), 400);
    // The caption names the view a click will bring up and not the current one, so it changes over
    // with every toggle.
    EXPECT_EQ(r.FrameReactionsCaption(), QStringLiteral("Show Frame Support Points and Reactions"));
    r.ToggleFrameReactions();
    EXPECT_TRUE(r.ShowFrameReactions());
    EXPECT_EQ(r.FrameReactionsCaption(), QStringLiteral("Show Frame Summary"));
    ScriptedPrompts prompts;
    ASSERT_TRUE(r.PrintFrame());
    // Looks at the last prompt, so a question asked before printing does not disturb the check.
    EXPECT_EQ(prompts.texts().last(), ScheduleMessages::FramePrinted);
    int exitCode = -1;
    ScheduleFixture::run("qpdf", {"--check", pdf}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    // Read just before Close, because the frame view has no column widths to save and must not
    // overwrite those of the member schedule.
    const int stored = d.job.design.GetSchedMarkWidth();
    r.Close();
    EXPECT_EQ(d.job.design.GetSchedMarkWidth(), stored) << "the frame mode stores no widths";
}
