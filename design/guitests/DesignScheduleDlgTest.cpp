/*
 * Drives the member schedule window through its real buttons, header and check box, and compares
 * what it shows, prints and saves with values worked out here. ScheduleJob writes a job of floor
 * joists into a test folder, ShownDialog opens the window on that job, and ScriptedPrompts and
 * DrawingChooser take the place of messages and save dialogs, so they are created before the
 * window is used. Saved and printed files are then read back by separate programs. The
 * DesignSchedulePicture tests need no window: they play the same drawing calls on a painter and on
 * a recorder and compare the resulting JPEG bytes.
 */
#include "design/dialogs/TDesignScheduleDlg.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "design/dialogs/DesignSchedulePicture.h"
#include "design/outputs/DesignScheduleUnit.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "testsupport/ModalScript.h"
#include "design/outputs/DesignOutPut1.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/FullDiskWriters.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QCheckBox>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace DesignScheduleRules;

namespace {

// The path ends in a slash, and callers hand it on as it is. LUMORA_SOURCE_DIR has to be a string
// literal set by the build, because it is joined to "/data/" at compile time.
QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// Runs a program to its end and returns its standard output. Standard error is not part of the
// result, so warnings or a Python traceback cannot be taken for an answer.
QString run(const QString& Program, const QStringList& Args, int* ExitCode = nullptr)
{
    QProcess p;
    p.start(Program, Args);
    // Blocks for at most two minutes, so a hanging program cannot hold up the test run for good.
    p.waitForFinished(120000);
    // The exit code means something only after a normal exit, so a crashed program is given -1,
    // which no caller takes for success.
    if (ExitCode)
        *ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The system's interpreter, where the Debian packages of ezdxf and Pillow live.
QString python()
{
    // The fixed path comes first because another python3 earlier on the search path may lack the
    // two packages. The plain name is the fallback and is looked up on that path.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

// What ezdxf reads of a drawing: its audit, the inserts of the model
// space and the texts of the block SCHEDULE; empty without ezdxf.
QStringList dxfRead(const QString& File)
{
    // With -c the first argument after the script arrives as sys.argv[1]. Each print gives one
    // line starting with a fixed word, which the DXF test searches for literally, so the wording
    // here and in that test must change together.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
msp = doc.modelspace()
print("inserts", " ".join(e.dxf.name for e in msp if e.dxftype() == "INSERT"))
print("modelspace others", len([e for e in msp if e.dxftype() != "INSERT"]))
b = doc.blocks.get("SCHEDULE")
print("block", b is not None)
if b is not None:
    for e in b:
        if e.dxftype() == "TEXT":
            print("text", e.dxf.text)
)";
    int code = -1;
    const QString out = run(python(), {QStringLiteral("-c"), QString::fromLatin1(script), File}, &code);
    // A failed import or an unreadable file ends the script with a nonzero code and so gives an
    // empty list. The empty part after the last newline is dropped.
    return code == 0 ? out.split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

// Pillow's reading of a picture: format, width, height, dots per inch and
// the quality its luminance table was made for (0 when none matches).
QString pictureRead(const QString& File)
{
    // JPEG files do not store the quality number, so the script builds the table for each quality
    // from 1 to 100 and looks for the one in the file. At 80 the scale is 200 - 160 = 40, and the
    // entry 16 becomes (16 * 40 + 50) // 100 = 6. At 100 the scale is 0 and the lower limit lifts
    // each entry to 1.
    const char* script = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
dpi = im.info.get("dpi", (0, 0))
# the luminance table of the standard at the quality asked for (libjpeg's
# scaling), compared as a set of values so that the order does not matter
std = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
       14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
       49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
def table(q):
    scale = 5000 // q if q < 50 else 200 - 2 * q
    return sorted(min(255, max(1, (v * scale + 50) // 100)) for v in std)
quality = [q for q in range(1, 101) if table(q) == sorted(im.quantization[0])]
print(im.format, im.size[0], im.size[1], round(dpi[0]), round(dpi[1]), quality[0] if len(quality) == 1 else 0)
)";
    int code = -1;
    const QString out = run(python(), {QStringLiteral("-c"), QString::fromLatin1(script), File}, &code);
    // The trim removes the newline of print, which would otherwise stick to the last field when
    // the caller splits at spaces.
    return code == 0 ? out.trimmed() : QString();
}

// Save dialogs answering with a file, remembering where they started.
class DrawingChooser final : public TakeoffFileChooser {
public:
    // Keeps what install returns and hands it back in the destructor, so a chooser has to live as
    // long as the saves it answers, and nested choosers must end in reverse order, as local
    // variables do.
    DrawingChooser() { m_previous = TakeoffDialogServices::install(this); }
    ~DrawingChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString& Folder, const QString& Name, const QString& Filter) override
    {
        // The three parts are joined with bars so that a test can compare a whole request with one
        // string.
        asked.append(Folder + u'|' + Name + u'|' + Filter);
        return answer;
    }
    // Starts empty, which stands for a cancelled dialog. A test sets it to a full path before the
    // click that is to save.
    QString answer;
    QStringList asked;

private:
    TakeoffFileChooser* m_previous = nullptr;
};

// A printer system with nothing to offer: the list and the default name are empty, and opening a
// device gives null. A printer object built on it has nothing to print on, which is how the
// failing print is provoked.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// A design job of passing floor joists M1..Mn, its settings and header,
// and the printer object printing to a PDF file of the job folder.
struct ScheduleJob {
    // Declared first so that it exists before the settings that take its path, and is destroyed
    // after the other members.
    TestFolder folder;
    // Held by pointer because it is built in the constructor body, once the application exists and
    // the folder path is known.
    std::unique_ptr<TLumoraSystemData> system;
    TLumoraClientdata client;
    TKELVRAPrinter printer;
    QString pdf;

    // Marks is the number of members, saved as M1, M2 and so on. Notes goes unchanged into each of
    // them, and long notes are the means by which tests make rows tall or fill further pages.
    explicit ScheduleJob(int Marks, const QString& Notes = QString())
    {
        ensureGuiApp();
        DesignOutPut1::InstallForProgram();
        system = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
        // The settings, the client header and SaveMark below use the same folder and the name JOB,
        // so that they speak of one job. The save tests expect that name at the front of the
        // proposed file name.
        system->PutLastFileName(folder.path(), QStringLiteral("JOB"));
        client.PutJobName(QStringLiteral("JOB"));
        // One TDesignData serves the whole loop: each pass puts a complete record into it and
        // saves it under its own mark before the next pass.
        TDesignData D;
        for (int k = 1; k <= Marks; ++k) {
            TDesignRecord R;
            R.Mark = QStringLiteral("M%1").arg(k);
            R.MasterMark = QStringLiteral("FJ1");
            R.Description = QStringLiteral("Joist %1").arg(k);
            R.SpanString = QStringLiteral("3600");
            R.Spacing = 450;
            R.Timber = QStringLiteral("Radiata Pine");
            R.Grade = QStringLiteral("MGP10");
            R.Depth = 190;
            R.Width = 45;
            R.NumberOf = 1;
            R.MemberCalculated = R.MemberOK = true;
            R.Notes = Notes;
            D.PutDesignDataRecord(R);
            // A constructor can use EXPECT but not ASSERT, which needs a function returning void.
            // A save that fails is therefore reported while the loop goes on.
            EXPECT_TRUE(D.SaveMark(folder.path(), QStringLiteral("JOB"), shippedData()));
        }
        pdf = folder.file(QStringLiteral("printed.pdf"));
        // With a file name set in advance the printer has no need to ask for one. The test of the
        // file question clears it again.
        printer.SetPDFFileName(pdf);
    }
};

// Keeps the event loop turning for the whole time given, even when nothing is waiting, so that
// events posted by earlier events and short timers are handled too.
void settle(int Ms = 150)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window shown and laid out by its first paint.
struct ShownDialog {
    TDesignScheduleDlg dialog;
    explicit ShownDialog(ScheduleJob& Job, int Width = 900, int Height = 700)
        : dialog(shippedData(), *Job.system, Job.client, Job.printer)
    {
        // The size is set before the window is shown, so the first layout already works with it.
        dialog.resize(Width, Height);
        dialog.show();
        settle();
        // repaint draws at once instead of queueing a paint event. The second settle then lets
        // through what that paint set off, before a test reads widths or the page.
        dialog.findChild<QWidget*>(QStringLiteral("PaintBox1"))->repaint();
        settle();
    }
    // Finds the child by its object name and gives null when there is none. The names used in
    // these tests are therefore part of the window's contract: renaming a widget there means
    // changing it here.
    QPushButton* button(const char* Name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(Name)); }
    QHeaderView* header() { return dialog.findChild<QHeaderView*>(QStringLiteral("Header1")); }
    QScrollArea* scroll() { return dialog.findChild<QScrollArea*>(QStringLiteral("ScrollBox1")); }
};

// Picks the lines that consist of the prefix and a mark, in their order. With the prefix "text ",
// the line "text M12" gives M12, while "text MEMBER SCHEDULE" is left out because digits must
// follow the M up to the end.
QStringList marksOf(const QStringList& Lines, const QString& Prefix)
{
    QStringList marks;
    for (const QString& l : Lines)
        if (l.startsWith(Prefix) && QRegularExpression(QStringLiteral("^M\\d+$")).match(l.mid(Prefix.size())).hasMatch())
            marks.append(l.mid(Prefix.size()));
    return marks;
}

// The names ScheduleJob gives its members, in the same order. Comparing a found list with this one
// catches missing, doubled and misplaced marks at once.
QStringList expectedMarks(int N)
{
    QStringList m;
    for (int k = 1; k <= N; ++k)
        m.append(QStringLiteral("M%1").arg(k));
    return m;
}

} // namespace

// The expected sizes are worked out from the printer's page and the scroll box as they are at run
// time, because the box width depends on the desktop style and fixed numbers would not hold.
TEST(TDesignScheduleDlg, TheViewIsThePrintedPageScaledAndGrowsWithTheWindow)
{
    ScriptedPrompts prompts;
    ScheduleJob job(3);
    ShownDialog shown(job);
    TDesignScheduleDlg& d = shown.dialog;
    ASSERT_NE(d.scheduleList(), nullptr);

    const int pageWidth = job.printer.GetPageWidth();
    const int pageHeight = job.printer.GetPageHeight();
    const int printerDpi = job.printer.GetCanvas().logicalDpiY();
    const int scrollWidth = shown.scroll()->width();
    EXPECT_EQ(d.referenceWidth(), scrollWidth);
    // A reference to the window's own page, used only up to the resize below. After that the page
    // is asked for again.
    const QImage& page = d.bitmap();
    // The page is 18 pixels narrower than the scroll box, yet its height is taken from the full
    // box width. For a box of 900 and a printer page of 2100 by 2970 that is a picture of 882 by
    // int(1.41428 * 900) = 1272.
    EXPECT_EQ(page.width(), scrollWidth - 18);
    EXPECT_EQ(page.height(), int(double(pageHeight) / pageWidth * scrollWidth));
    // The picture claims the printer's resolution reduced in the same proportion as the page, so a
    // font given in points keeps its size relative to the page. One dot of tolerance covers the
    // rounding to whole dots per metre.
    EXPECT_NEAR(page.dotsPerMeterY() * 0.0254, double(printerDpi) * page.height() / pageHeight, 1.0);
    // the page is drawn: something black on it
    bool inked = false;
    for (int y = 0; y < page.height() && !inked; y += 3)
        for (int x = 0; x < page.width() && !inked; x += 3)
            inked = qGray(page.pixel(x, y)) < 64;
    EXPECT_TRUE(inked);

    // the widths came from the contents and the header follows them
    const ScheduleWidths first = d.widths();
    EXPECT_GT(first.Mark, 0);
    EXPECT_GT(first.Size, 0);
    EXPECT_GT(first.Picture, 0);
    // Schedule is the right edge of the table measured from the edge of the page, so it includes
    // the left margin and the three columns. What remains beyond them is the description.
    EXPECT_GT(first.Schedule, d.leftMargin() + first.Mark + first.Size + first.Picture);
    const auto sections = HeaderSections(first, d.leftMargin());
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(shown.header()->sectionSize(s), sections[static_cast<size_t>(s)]) << s;
    EXPECT_EQ(d.pageCount(), 1);
    // With one page there is nowhere to step to, so both buttons are off.
    EXPECT_FALSE(shown.button("PreviousPageBtn")->isEnabled());
    EXPECT_FALSE(shown.button("NextPageBtn")->isEnabled());

    // a wider window: a larger page, the set widths scaled with it
    d.resize(1300, 800);
    settle();
    const int wider = shown.scroll()->width();
    // An ASSERT, because the scaling checks below would prove nothing if the box had kept its
    // width.
    ASSERT_GT(wider, scrollWidth);
    EXPECT_EQ(d.referenceWidth(), wider);
    EXPECT_EQ(d.bitmap().width(), wider - 18);
    EXPECT_EQ(d.bitmap().height(), int(double(pageHeight) / pageWidth * wider));
    // The scaled width is cut to a whole pixel: a picture column of 101 going from a box of 880 to
    // one of 1280 gives 146.9 and so 146. The table's edge is allowed to differ by one pixel.
    EXPECT_EQ(d.widths().Picture, int(double(first.Picture) * wider / scrollWidth));
    EXPECT_NEAR(d.widths().Schedule, double(first.Schedule) * wider / scrollWidth, 1.0);

    // the job header's preliminary flag follows its box
    auto* preliminary = d.findChild<QCheckBox*>(QStringLiteral("PreliminaryJobSelect"));
    ASSERT_NE(preliminary, nullptr);
    EXPECT_FALSE(job.client.GetPreliminary());
    // A copy, not a reference, since the click makes the window draw its page again and this
    // picture must stay as it was.
    const QImage plain = d.bitmap();
    preliminary->click();
    EXPECT_TRUE(job.client.GetPreliminary());
    // the page is drawn again, with the stamp of a preliminary job
    EXPECT_NE(d.bitmap(), plain);
    preliminary->click();
    EXPECT_FALSE(job.client.GetPreliminary());
    // The second click has to restore the page to the pixel, which shows that the stamp leaves
    // nothing behind.
    EXPECT_EQ(d.bitmap(), plain);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

TEST(TDesignScheduleDlg, DraggingAColumnWidensTheTableAndResetGoesBackToTheContents)
{
    ScriptedPrompts prompts;
    ScheduleJob job(3);
    ShownDialog shown(job);
    TDesignScheduleDlg& d = shown.dialog;
    // Kept by value as the starting point: the drags below add up, and the final reset must return
    // to exactly these widths.
    const ScheduleWidths first = d.widths();

    // the mark column dragged 40 pixels wider: the table grows as much
    shown.header()->resizeSection(1, first.Mark + 40);
    EXPECT_EQ(d.widths().Mark, first.Mark + 40);
    EXPECT_EQ(d.widths().Schedule, first.Schedule + 40);
    EXPECT_EQ(d.widths().Size, first.Size);
    // the picture column narrower, the table with it
    shown.header()->resizeSection(2, first.Picture - 10);
    EXPECT_EQ(d.widths().Picture, first.Picture - 10);
    // Both drags count: 40 wider for the mark column and 10 narrower for the picture column leave
    // the table 30 wider than at the start.
    EXPECT_EQ(d.widths().Schedule, first.Schedule + 30);
    // the description ends the table where it is dragged to
    shown.header()->resizeSection(4, 300);
    // A drag of the last section sets the right edge directly. With a margin of 20 and columns of
    // 60, 100 and 120, a description of 300 ends the table at 600.
    EXPECT_EQ(d.widths().Schedule, 300 + d.widths().Size + d.widths().Mark + d.widths().Picture + d.leftMargin());
    // the header shows the widths drawn
    const auto sections = HeaderSections(d.widths(), d.leftMargin());
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(shown.header()->sectionSize(s), sections[static_cast<size_t>(s)]) << s;

    shown.button("ResetBtn")->click();
    EXPECT_EQ(d.widths(), first);
}

TEST(TDesignScheduleDlg, PageButtonsStepThroughTheSchedulesPages)
{
    ScriptedPrompts prompts;
    // Forty-five members with two lines of notes each are meant to overflow one page; the ASSERT
    // on pageCount stops the test if they no longer do.
    ScheduleJob job(45, QStringLiteral("Check the fixings at both ends.\r\nNotch only as shown."));
    ShownDialog shown(job);
    TDesignScheduleDlg& d = shown.dialog;
    QPushButton* previous = shown.button("PreviousPageBtn");
    QPushButton* next = shown.button("NextPageBtn");
    ASSERT_GT(d.pageCount(), 1);
    EXPECT_EQ(d.page(), 1);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // Copied so that it can be compared after the window has drawn other pages in its place.
    QImage firstPage = d.bitmap();
    int steps = 0;
    // The limit of 20 steps ends the loop even if the button never switches off; the page check
    // after it then fails instead of the test hanging.
    while (next->isEnabled() && steps < 20) {
        next->click();
        ++steps;
        EXPECT_EQ(d.page(), steps + 1);
        EXPECT_TRUE(previous->isEnabled());
    }
    EXPECT_EQ(d.page(), d.pageCount());
    EXPECT_NE(d.bitmap(), firstPage);
    while (previous->isEnabled())
        previous->click();
    EXPECT_EQ(d.page(), 1);
    // Going back must give the same pixels as before, so drawing a page may not depend on the
    // pages drawn earlier.
    EXPECT_EQ(d.bitmap(), firstPage);
}

TEST(TDesignScheduleDlg, PrintGivesACheckedPdfOfEveryMarkAndKeepsTheView)
{
    ScriptedPrompts prompts;
    ScheduleJob job(30);
    ShownDialog shown(job);
    TDesignScheduleDlg& d = shown.dialog;
    // Widths and paint box width are read before the click, because the expected settings are
    // calculated from the view as it stood when printing began.
    const ScheduleWidths view = d.widths();
    const int paintWidth = d.findChild<QWidget*>(QStringLiteral("PaintBox1"))->width();
    shown.button("PrintBtn")->click();
    EXPECT_FALSE(job.printer.Printing());
    ASSERT_TRUE(QFileInfo::exists(job.pdf));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();

    // the widths went to the settings in printer pixels
    const double f = double(job.printer.GetPageWidth()) / paintWidth;
    // View pixels become printer pixels by the ratio of page width to paint box width, cut to
    // whole numbers. For a page of 4800 and a box of 800 the factor is 6, and a mark column of 60
    // is stored as 360.
    EXPECT_EQ(job.system->GetSchedMarkWidth(), int(view.Mark * f));
    EXPECT_EQ(job.system->GetSchedWidth(), int(view.Schedule * f));

    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), job.pdf}, &code);
    EXPECT_EQ(code, 0);
    // The dash sends the text to standard output. simplified turns line breaks and runs of spaces
    // into single spaces, so that the split below yields whole words.
    const QString text = run(QStringLiteral("pdftotext"), {job.pdf, QStringLiteral("-")}).simplified();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains("MEMBER SCHEDULE"));
    // The pattern wants nothing but digits after the M, so the grade MGP10 and the master mark FJ1
    // of the same rows are not counted as marks.
    QStringList found;
    for (const QString& w : text.split(u' '))
        if (QRegularExpression(QStringLiteral("^M\\d+$")).match(w).hasMatch())
            found.append(w);
    EXPECT_EQ(found, expectedMarks(30));
    // the view still shows the schedule
    EXPECT_NE(d.scheduleList(), nullptr);
    EXPECT_FALSE(d.bitmap().isNull());
}

// On the PDF printer the file is asked for under the schedule's own title,
// whatever document the printer object printed before.
TEST(TDesignScheduleDlg, OnTheFilePrinterThePrintIsNamedTheMemberSchedule)
{
    ScriptedPrompts prompts;
    ScheduleJob job(2);
    // Takes away the name ScheduleJob had set, so that the printer has to ask for a file.
    job.printer.SetPDFFileName(QString());
    PrinterSelectionAdapter(job.printer).selectPrinter(PrintToPDFPrinter);
    // Makes sure the choice took effect; on another printer the chooser below need not be called
    // at all.
    ASSERT_EQ(job.printer.GetPrinters().value(job.printer.GetPrinterIndex()), PrintToPDFPrinter);
    // A leftover title from another document. If the window did not set its own before printing,
    // the chooser would receive this one.
    job.printer.SetTitle(QStringLiteral("Design Calculation"));
    QStringList asked;
    job.printer.SetPDFFileChooser([&](const QString& Title) {
        asked << Title;
        return job.pdf;
    });
    ShownDialog shown(job);
    shown.button("PrintBtn")->click();
    // The comparison with a list of one entry also proves that the question came exactly once.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Member Schedule")});
    EXPECT_FALSE(job.printer.Printing());
    EXPECT_TRUE(QFileInfo::exists(job.pdf));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

// A printer that cannot print ends the job and says why.
TEST(TDesignScheduleDlg, AFailedPrintIsEndedAndReported)
{
    ScriptedPrompts prompts;
    ScheduleJob job(2);
    ShownDialog shown(job);
    // This printer is given to a second window, which shares the job's settings and header with
    // the first but has nothing to print on.
    TKELVRAPrinter broken(std::make_unique<NoPrinters>());
    TDesignScheduleDlg d(shippedData(), *job.system, job.client, broken);
    // The click handler is called directly, as this window is never shown.
    d.PrintBtnClick();
    EXPECT_FALSE(broken.Printing());
    // Exactly one message: a failure may be neither silent nor reported twice.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_FALSE(prompts.texts().first().isEmpty());
}

TEST(TDesignScheduleDlg, SaveAsDXFWritesTheWholeScheduleInOneInsertedBlock)
{
    ScriptedPrompts prompts;
    ScheduleJob job(45, QStringLiteral("Check the fixings at both ends.\r\nNotch only as shown."));
    DrawingChooser chooser;
    ShownDialog shown(job);
    TDesignScheduleDlg& d = shown.dialog;
    // whatever page is on screen
    shown.button("NextPageBtn")->click();
    // Page 2 must really be on screen, otherwise the test would not show that the drawing is
    // independent of the page in view.
    ASSERT_EQ(d.page(), 2);

    // a cancelled dialog does nothing
    shown.button("SaveAsDXFBtn")->click();
    // The file chooser is still without an answer here, so this click is the cancelled one. It
    // must be asked once and cause no message.
    ASSERT_EQ(chooser.asked.size(), 1);
    EXPECT_EQ(chooser.asked.first(), job.folder.path() + "|JOB Member Schedule.DXF|*.DXF");
    EXPECT_TRUE(prompts.texts().isEmpty());

    chooser.answer = job.folder.file(QStringLiteral("JOB Member Schedule.DXF"));
    shown.button("SaveAsDXFBtn")->click();
    ASSERT_EQ(prompts.texts(), QStringList{"Schedule saved as " + chooser.answer});
    // the view starts again from the first page's contents
    EXPECT_NE(d.scheduleList(), nullptr);

    const QStringList lines = dxfRead(chooser.answer);
    if (lines.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_TRUE(lines.contains("errors 0")) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains("inserts SCHEDULE")) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains("modelspace others 0"));
    EXPECT_TRUE(lines.contains("block True"));
    EXPECT_TRUE(lines.contains("text MEMBER SCHEDULE"));
    // The title appears once although the window splits this schedule into pages, so the block
    // holds one continuous table and not a series of pages.
    EXPECT_EQ(lines.filter(QStringLiteral("text MEMBER SCHEDULE")).size(), 1);
    EXPECT_EQ(marksOf(lines, QStringLiteral("text ")), expectedMarks(45));
}

TEST(TDesignScheduleDlg, SaveAsJPGWritesA300DpiPictureOfTheWholeSchedule)
{
    ScriptedPrompts prompts;
    ScheduleJob job(12);
    DrawingChooser chooser;
    ShownDialog shown(job);
    chooser.answer = job.folder.file(QStringLiteral("JOB Member Schedule.JPG"));
    shown.button("SaveAsJPGBtn")->click();
    ASSERT_EQ(chooser.asked.size(), 1);
    EXPECT_EQ(chooser.asked.first(), job.folder.path() + "|JOB Member Schedule.JPG|*.jpg");
    ASSERT_EQ(prompts.texts(), QStringList{"Schedule saved as " + chooser.answer});

    const QString read = pictureRead(chooser.answer);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-pil is not installed";
    const QStringList f = read.split(u' ');
    // The fields are format, width, height, the two resolutions and the quality. The ASSERT guards
    // the indexing below. A width of 180 mm comes to 300 * 180 / 25.4 = 2126 pixels, accepted
    // within 300 either way.
    ASSERT_EQ(f.size(), 6) << read.toStdString();
    EXPECT_EQ(f[0], "JPEG");
    EXPECT_EQ(f[3], "300");
    EXPECT_EQ(f[4], "300");
    EXPECT_EQ(f[5], "80");
    // about 180 mm wide at 300 dpi, and a few rows high
    EXPECT_NEAR(f[1].toInt(), 300 * 180 / 25.4, 300);
    EXPECT_GT(f[2].toInt(), 600);
    // Qt reads the file as well, so that two independent decoders agree on its width.
    const QImage picture(chooser.answer);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), f[1].toInt());
}

// The JPEG bytes of the whole schedule drawn at once on one picture at
// 300 dpi and written by Qt's JPEG writer at the window's quality: what
// the window saved before it painted its pictures band by band.
QByteArray wholePictureJpeg(ScheduleJob& Job)
{
    KXFont stored;
    Job.system->GetFontRec(stored);
    QFont font = KXFontMap::toQFont(stored);
    // A Qt font carries either a point size or a pixel size and reports -1 for the other. Only
    // when neither is set does the text fall back to 8 points.
    if (font.pointSize() <= 0 && font.pixelSize() <= 0)
        font.setPointSize(8);
    const int printerDpi = Job.printer.GetCanvas().logicalDpiY();
    DesignScheduleUnit::TMembSchedList list =
        DesignScheduleUnit::SetUpScheduleList(Job.client.GetMaterialCodeType(), shippedData(), *Job.system);
    const int perMetre = qRound(PictureDpi / 0.0254);
    // Eight pixels square is enough, as this image lends only its resolution for measuring text
    // and has no painter. The resolution is set before the canvas is made on it, so the measured
    // widths match the final picture.
    QImage measureDevice(8, 8, QImage::Format_RGB32);
    measureDevice.setDotsPerMeterX(perMetre);
    measureDevice.setDotsPerMeterY(perMetre);
    KXPainterCanvas measure(&measureDevice, nullptr);
    measure.setFont(font);
    // The stored widths are in printer pixels. On a 600 dpi printer a table 1200 wide becomes 600
    // wide at 300 dpi.
    ScheduleWidths w = AtResolution(StoredWidths(*Job.system), printerDpi, PictureDpi);
    PrintLocRec loc, pageRect;
    int pages = 0;
    // The first pass draws on the measuring canvas to learn how far the schedule reaches; loc then
    // holds the right and bottom edges from which the picture is sized.
    DesignScheduleUnit::DrawSchedule(loc, u'S', measure, pageRect, false, Job.system.get(), &Job.client, 1, 0, 0,
                                     shippedData(), nullptr, &Job.printer, list.get(), pages, w.Picture, w.Schedule,
                                     w.Size, w.Mark, nullptr);
    // One letter W of room is added on the right. BotY is the last row used, so the height is one
    // more.
    QImage picture(loc.BotX + NewKelvraGraf::GetMyTextWidth(measure, QStringLiteral("W")), loc.BotY + 1,
                   QImage::Format_RGB32);
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    picture.fill(Qt::white);
    {
        // The braces end the painter before the picture is written, since an image should not be
        // encoded while a painter is still active on it.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        canvas.setFont(font);
        // The widths are worked out afresh because w was handed to the measuring pass, and the
        // drawing must start from the same values.
        w = AtResolution(StoredWidths(*Job.system), printerDpi, PictureDpi);
        PrintLocRec at;
        DesignScheduleUnit::DrawSchedule(at, u'S', canvas, pageRect, false, Job.system.get(), &Job.client, 1, 0, 0,
                                         shippedData(), nullptr, &Job.printer, list.get(), pages, w.Picture,
                                         w.Schedule, w.Size, w.Mark, nullptr);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, "jpeg");
    writer.setQuality(PictureQuality);
    // EXPECT and not ASSERT, because this function returns a value.
    EXPECT_TRUE(writer.write(picture));
    return bytes.data();
}

// The picture painted band by band is byte for byte the picture painted
// whole: rows of several lines of notes and a cross-section each, over a
// dozen bands.
TEST(TDesignScheduleDlg, TheJpegPaintedInBandsIsThePictureDrawnWhole)
{
    ScriptedPrompts prompts;
    QStringList notes;
    for (int k = 0; k < 6; ++k)
        notes.append(QStringLiteral("Line %1 of the notes of this member, long enough to wrap once or twice across "
                                    "the description column of the schedule.").arg(k));
    ScheduleJob job(24, notes.join(QStringLiteral("\r\n")));
    DrawingChooser chooser;
    ShownDialog shown(job);
    chooser.answer = job.folder.file(QStringLiteral("JOB Member Schedule.JPG"));
    shown.button("SaveAsJPGBtn")->click();
    ASSERT_EQ(prompts.texts(), QStringList{"Schedule saved as " + chooser.answer});
    const QByteArray saved = job.folder.read(QStringLiteral("JOB Member Schedule.JPG"));
    // Drawn after the save, so it reads the settings in the state in which the save left them.
    const QByteArray whole = wholePictureJpeg(job);
    const QImage picture = QImage::fromData(whole, "JPEG");
    ASSERT_FALSE(picture.isNull());
    // 12 * 512 = 6144 rows. A shorter picture would cross too few band edges for the comparison to
    // mean much.
    EXPECT_GT(picture.height(), 12 * 512);
    EXPECT_EQ(saved.size(), whole.size());
    // Compared as a plain truth value so that a failure does not print the bytes of both files;
    // the sizes above give the first hint.
    EXPECT_TRUE(saved == whole);
    EXPECT_EQ(QImage::fromData(saved, "JPEG"), picture);
}

// Drawing calls of every kind, played on bands of a few rows, give the
// pixels and the bytes of the same calls on the whole picture; a band that
// shows part of a slanting line is painted on a device holding all of it.
TEST(DesignSchedulePicture, BandsGiveTheBytesOfTheWholePicture)
{
    ensureGuiApp();
    // Qt stores resolution in whole dots per metre: 300 / 0.0254 = 11811.02, rounded to 11811. The
    // same value on the measuring device and on the picture keeps the fonts equal.
    const int dpi = 300, perMetre = qRound(dpi / 0.0254);
    QImage measureDevice(8, 8, QImage::Format_RGB32);
    measureDevice.setDotsPerMeterX(perMetre);
    measureDevice.setDotsPerMeterY(perMetre);
    // Takes the base class so that the very same calls can go to a painter canvas and to the
    // recorder. It sets its font, brush and pens itself and relies on no state left by the caller.
    const auto draw = [](KXCanvas& c) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        c.setFont(f);
        c.setBrushStyle(Qt::NoBrush);
        // The rows lie 23 apart, at 5, 28 and on to 258, which is no multiple of the band heights
        // tried below, so band edges cut through text and between lines in different places.
        for (int k = 0; k < 12; ++k) {
            c.setPen(QPen(k % 3 ? Qt::black : Qt::blue, 1));
            c.moveTo(10, 5 + 23 * k);
            c.lineTo(390, 5 + 23 * k);
            c.textOut(14 + k, 8 + 23 * k, QStringLiteral("Ågÿ row %1 of the table").arg(k));
        }
        // This line runs over the full height of 300 rows and so takes part in each band, however
        // the bands are cut.
        c.moveTo(5, 0);
        c.lineTo(5, 299);
        c.moveTo(395, 2);
        c.lineTo(395, 290);
        c.rectangle(20, 40, 200, 260);
        // The slanting line falls from row 100 to row 131. The bounds of 97 and 134 tested below
        // allow three rows more on either side.
        c.setPen(QPen(Qt::red, 1));
        c.moveTo(30, 100);
        c.lineTo(170, 131);
        c.ellipse(220, 150, 300, 190);
        c.arc(300, 200, 380, 260, 380, 230, 300, 230);
        c.polygon({QPoint(250, 60), QPoint(320, 70), QPoint(280, 120)});
        c.setPen(QPen(Qt::darkGreen, 3));
        c.roundRect(40, 270, 160, 296, 10, 10);
        c.rotatedTextOut(350, 120, 90, QStringLiteral("turned"));
        // Exclusive-or drawing depends on the pixels already there, so a band comes out right only
        // if the earlier calls touching it are replayed first and in order. The mode is switched
        // off again because the later shapes are drawn normally.
        c.setXorMode(true);
        c.rectangle(100, 180, 300, 230);
        c.setXorMode(false);
        c.setBrushStyle(Qt::SolidPattern);
        c.setBrushColor(Qt::yellow);
        c.setPen(QPen(Qt::black, 1));
        c.rectangle(330, 10, 380, 60);
    };
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        draw(canvas);
    }
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    QImageWriter writer(&whole, "jpeg");
    writer.setQuality(80);
    ASSERT_TRUE(writer.write(picture));

    DesignSchedulePicture::ScheduleRecorder recording(&measureDevice);
    draw(recording);
    // From bands lower than the 8 rows of a JPEG block, which cut blocks apart, up to 1000, which
    // is more than the picture has, so the single band must stop at its last row.
    for (const int rows : {7, 16, 64, 300, 1000}) {
        const std::vector<int> bottoms = recording.bandBottoms(300, rows);
        ASSERT_FALSE(bottoms.empty());
        // Bottoms are the last rows of the bands, counted from 0, so 300 rows end at 299 and each
        // band starts one below the bottom before it.
        EXPECT_EQ(bottoms.back(), 299);
        // the slanting line: rows 97 to 134 with its room
        for (size_t k = 0, top = 0; k < bottoms.size(); top = size_t(bottoms[k]) + 1, ++k) {
            const auto device = recording.bandDevice(int(top), bottoms[k], 300);
            EXPECT_LE(device.first, int(top));
            EXPECT_GE(device.second, bottoms[k]);
            // True for bands that touch rows 97 to 134. A band from 64 to 127 would need a device
            // down to at least 134, and one from 128 to 191 a device reaching back to at least 97.
            if (bottoms[k] >= 97 && int(top) <= 134) {
                EXPECT_LE(device.first, 97) << rows << " rows, band from " << top;
                EXPECT_GE(device.second, 134) << rows << " rows, band from " << top;
            }
        }
        QBuffer banded;
        banded.open(QIODevice::WriteOnly);
        QString error;
        ASSERT_TRUE(DesignSchedulePicture::WriteJpegInBands(banded, 400, 300, dpi, 80, recording, rows, &error));
        // The number of rows a band may not leave any trace in the file, and the message names the
        // height at which it did.
        EXPECT_TRUE(banded.data() == whole.data()) << rows << " rows a band";
        EXPECT_EQ(QImage::fromData(banded.data(), "JPEG"), QImage::fromData(whole.data(), "JPEG"));
    }
}

// A device that takes nothing more fails the picture, with no message of
// memory: the save reports its own failure.
TEST(DesignSchedulePicture, ADeviceThatStopsTakingFailsThePicture)
{
    ensureGuiApp();
    QImage measureDevice(8, 8, QImage::Format_RGB32);
    DesignSchedulePicture::ScheduleRecorder recording(&measureDevice);
    recording.textOut(0, 0, QStringLiteral("text"));
    // Never opened, so the very first write to it fails.
    QBuffer closed;
    QString error;
    EXPECT_FALSE(DesignSchedulePicture::WriteJpegInBands(closed, 2000, 2000, 300, 80, recording, 64, &error));
    EXPECT_TRUE(error.isEmpty());
}

// A device that stops taking in the middle of the picture, while strips
// are still being painted, fails it the same: the painting stops and no
// message of memory is given.
TEST(DesignSchedulePicture, ADeviceThatStopsInTheMiddleFailsThePicture)
{
    ensureGuiApp();
    class Taking final : public QIODevice {
    public:
        // Opens itself at once, because a QIODevice that is not open refuses writes before
        // writeData is reached.
        explicit Taking(qint64 Bytes) : m_left(Bytes) { open(QIODevice::WriteOnly); }
        qint64 taken = 0;

    protected:
        // QIODevice leaves this function pure, so it has to exist although nothing is read here.
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 Length) override
        {
            // Refuses a write that does not fit as a whole and takes no part of it. The count of
            // bytes taken can therefore never pass the limit.
            if (Length > m_left)
                return -1;
            m_left -= Length;
            taken += Length;
            return Length;
        }

    private:
        qint64 m_left;
    };
    QImage measureDevice(8, 8, QImage::Format_RGB32);
    DesignSchedulePicture::ScheduleRecorder recording(&measureDevice);
    // 200 rows spaced 14 apart put text and a line down to about row 2800 of 3000, so nearly the
    // whole picture has content to encode and the device's limit is reached with bands still to
    // come.
    for (int k = 0; k < 200; ++k) {
        recording.textOut(10, 10 + 14 * k, QStringLiteral("Row %1 of the schedule").arg(k));
        recording.moveTo(0, 12 + 14 * k);
        recording.lineTo(1999, 12 + 14 * k);
    }
    Taking device(20000);
    QString error;
    EXPECT_FALSE(DesignSchedulePicture::WriteJpegInBands(device, 2000, 3000, 300, 80, recording, 64, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_LE(device.taken, 20000);
    // A lower bound as well, since a failure at the first write would only repeat the test with
    // the closed buffer.
    EXPECT_GT(device.taken, 600); // the header went
}

// A schedule taller than a JPEG can be is refused, the old picture kept.
TEST(TDesignScheduleDlg, APictureTallerThanAJpegTakesIsRefused)
{
    ScriptedPrompts prompts;
    QStringList notes;
    for (int k = 0; k < 2500; ++k)
        notes.append(QStringLiteral("Line %1 of the notes.").arg(k));
    // One member carries 2500 lines of notes. JPEG stores its height in 16 bits, at most 65535, so
    // anything above 26.2 pixels a line is too tall; at 300 dpi that is a little over 6 points.
    ScheduleJob job(1, notes.join(QStringLiteral("\r\n")));
    DrawingChooser chooser;
    ShownDialog shown(job);
    chooser.answer = job.folder.file(QStringLiteral("old.jpg"));
    // Written before the click with known contents, so the last check can tell an untouched file
    // from one that was emptied or replaced.
    job.folder.write(QStringLiteral("old.jpg"), "old picture");
    shown.button("SaveAsJPGBtn")->click();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains("65535")) << prompts.texts().first().toStdString();
    EXPECT_EQ(job.folder.read(QStringLiteral("old.jpg")), "old picture");
}

// On a full disk each save keeps the old file, leaves nothing behind and
// says it did not save.
TEST(TDesignScheduleDlg, AFullDiskKeepsTheOldFileAndIsReported)
{
    // the job is read before the disk fills
    ScriptedPrompts quiet;
    ScheduleJob job(3);
    DrawingChooser chooser;
    // Builds the save action for one button. The inner function copies Button and Name, because it
    // runs after this call has returned, and refers to the job and the chooser, which outlive it.
    auto saveWith = [&](const char* Button, const QString& Name) {
        return [&job, &chooser, Button, Name](const TestFolder& Folder) {
            chooser.answer = Folder.file(Name);
            // Each save has prompts of its own, so the last message read below belongs to this
            // save and not to an earlier one.
            ScriptedPrompts prompts;
            TDesignScheduleDlg d(shippedData(), *job.system, job.client, job.printer);
            // The window is not shown here, so the step that showing would bring is called by hand
            // before the click.
            d.FormShow();
            d.findChild<QPushButton*>(QString::fromLatin1(Button))->click();
            FullDiskWriters::Outcome o;
            o.message = FullDiskWriters::lastPrompt(prompts);
            return o;
        };
    };
    // Makes the old file by the same save while there is still room, checks that it succeeded, and
    // returns the name of the file that must survive.
    auto prepare = [saveWith](const char* Button, const QString& Name) {
        return [saveWith, Button, Name](const TestFolder& Folder) {
            const FullDiskWriters::Outcome o = saveWith(Button, Name)(Folder);
            EXPECT_TRUE(o.message.startsWith("Schedule saved as ")) << o.message.toStdString();
            return Name;
        };
    };
    // Each entry gives a label, the action that makes the old file, the action run on the full
    // disk, and a piece of the message expected from it.
    FullDiskWriters::expectEachKeepsItsFile({
        {"DXF", prepare("SaveAsDXFBtn", QStringLiteral("S.DXF")), saveWith("SaveAsDXFBtn", QStringLiteral("S.DXF")),
         QStringLiteral("could not be saved as")},
        {"JPG", prepare("SaveAsJPGBtn", QStringLiteral("S.JPG")), saveWith("SaveAsJPGBtn", QStringLiteral("S.JPG")),
         QStringLiteral("could not be saved as")},
    });
}

TEST(ShowDesignScheduleDlg, OkStoresTheWidthsAndPutsTheProgramsPrinterBack)
{
    ScriptedPrompts prompts;
    ScheduleJob job(3);
    TKELVRAPrinter* before = KELVRAPrinter();
    TKELVRAPrinter* during = nullptr;
    // Registered before the window is opened, because ShowDesignScheduleDlg returns only once the
    // window is closed. The script then runs inside that call.
    whenModal<TDesignScheduleDlg>([&](TDesignScheduleDlg* Dialog) {
        during = KELVRAPrinter();
        // Gives the window time for its first paint, which sets the widths, before OK stores them.
        settle();
        Dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowDesignScheduleDlg(nullptr, shippedData(), *job.system, job.client, &job.printer));
    EXPECT_EQ(during, &job.printer);
    // The job's printer stands in as the program's printer only while the window is open. Were it
    // left in place, the program would keep a pointer to an object that ends with this test.
    EXPECT_EQ(KELVRAPrinter(), before);
    EXPECT_GT(job.system->GetSchedMarkWidth(), 0);
    EXPECT_GT(job.system->GetSchedWidth(), job.system->GetSchedMarkWidth());

    // Closing without OK must come back as false, which is how a caller tells the two apart.
    whenModal<TDesignScheduleDlg>([&](TDesignScheduleDlg* Dialog) { Dialog->reject(); });
    EXPECT_FALSE(ShowDesignScheduleDlg(nullptr, shippedData(), *job.system, job.client, &job.printer));
}
