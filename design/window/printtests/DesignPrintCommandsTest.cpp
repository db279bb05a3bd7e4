/*
 * Drives the design window, its results view and its print commands the way a user would, and
 * checks the outcome on the window, in the prompts and in the PDF files written, which are read
 * back as text. Each test builds a DesignProgram, which prepares a folder with a job and opens a
 * started window on it. A printing test names the output file first, runs the command, then reads
 * the file with qpdf, pdftotext and pdfinfo. A modal dialog blocks the code that opens it, so its
 * answer has to be armed beforehand with answerModal. The data-changed flag decides whether a save
 * question can appear, so tests set or clear it before a command and then compare the recorded
 * prompts.
 */
#include "design/window/guitests/DesignProgramFolder.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/dialogs/TDesignRangeOfTimberDlg.h"
#include "design/dialogs/TDesignResultsDlg.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/window/DesignPrintCommands.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "dialogs/KXImageInput.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "design/program/DesignProgramSetup.h"
#include "testsupport/CutCaptions.h"
#include "testsupport/PrintoutRecordingCanvas.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using DesignMain::TMainForm;

namespace {

// Blocks until the tool ends or 60 seconds have passed, and returns what it wrote to standard
// output, read as UTF-8. Error output is not part of the result. The exit code is stored only if
// the caller passes a place for it.
QString run(const QString& Program, const QStringList& Args, int* ExitCode = nullptr)
{
    QProcess p;
    p.start(Program, Args);
    p.waitForFinished(60000);
    if (ExitCode)
        *ExitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The file's validity is judged by the exit code of qpdf alone; its report is dropped. Any code
// other than 0 counts as a failure.
bool pdfChecks(const QString& File)
{
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), File}, &code);
    return code == 0;
}

// The text of page Page (0: all pages) of a PDF file.
QString pdfText(const QString& File, int Page = 0)
{
    // With -layout the words keep their places on the page, and the closing "-" sends the text to
    // standard output, where run() collects it. Page 2 gives "-f 2 -l 2", so first and last page
    // are the same; page 0 leaves both out and the whole file is read.
    QStringList args{QStringLiteral("-layout")};
    if (Page > 0)
        args << QStringLiteral("-f") << QString::number(Page) << QStringLiteral("-l") << QString::number(Page);
    return run(QStringLiteral("pdftotext"), args << File << QStringLiteral("-"));
}

int pdfPages(const QString& File)
{
    // Reads the count from the line pdfinfo prints, so "Pages:          3" gives 3. Without such a
    // line the result is -1, which fails a check for a least number of pages instead of passing as
    // an empty document.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {File}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A printer object over a list of queues of its own, its documents going
// to PDF files.
class ListedPrinters final : public TPrinterSystem {
public:
    // The order matters to the tests: index 0 is Office, which is also the default, and index 1 is
    // Plotter.
    std::vector<Entry> enumeratePrinters() override { return {{"Office", ""}, {"Plotter", ""}}; }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return std::make_unique<TDeviceMode>(); }
    // No queue gives a paint device, so a test that prints on this object has to set a PDF file
    // name first.
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Runs Answer on the next modal dialog of type Dialog once it is open
// (looked for every 20 ms for up to ten seconds); another modal window met
// first is closed.
template <class Dialog>
void answerModal(std::function<void(Dialog*)> Answer)
{
    // Returns at once; the search runs later, from the event loop that the modal dialog itself
    // starts. It must therefore be called before the code that opens the dialog. The try counter
    // is shared because the lambda outlives this call.
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, Answer = std::move(Answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        // A dialog that is found ends the search before the counter is touched. Without one, the
        // 501st tick gives up: 500 ticks of 20 ms are the ten seconds. Answer is then never run,
        // so callers keep a flag or a counter to prove that it was.
        if (dialog || ++*tries > 500) {
            // The timer stops before Answer runs, because Answer may open a further modal dialog
            // whose event loop would otherwise fire this timer again. Deletion is deferred since
            // Answer is held by the timer's own connection and must last until its call has
            // returned.
            timer->stop();
            timer->deleteLater();
            if (dialog)
                Answer(dialog);
            return;
        }
        // A results view is left open here: the detailed results are opened from inside it, so it
        // can be the active modal window while the search for them is still running. Another
        // unexpected window is closed, as it would block the test.
        if (modal && !qobject_cast<TResultsDlg*>(modal))
            modal->close();
    });
    timer->start(20);
}

// The design program with the program's own printouts, over a job of the
// shipped floor joist model.
struct DesignProgram {
    // Declared before the window, so folder and prompts exist when the window is made and are
    // destroyed after it.
    DesignProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainForm> window;

    explicit DesignProgram(const QStringList& Marks)
    {
        // The order of the steps counts. The folder member has already put in its own hooks, so
        // the assignments below replace them; the job is written before the window is made, and
        // startUp comes last so that it finds both.
        DesignProgramSetup::SetUp();
        // the folder put in a stand-in for the picture fields: the real ones
        DesignMainFunctionUnit::printoutHooks().SetImageInputFromDesignData =
            [](QList<DesignMainFunctionUnit::PictureItemState>& Picture, TDesignData& Mark, TKelvracompData& Model,
               bool SpacingEditable) {
                DesignOutPut1::SetImageInputFromDesignData(Picture, Mark, Model, SpacingEditable);
            };
        DesignMainFunctionUnit::printoutHooks().GetDesignSizeString =
            [](MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf, int Width,
               int Depth, const QString& Grade) {
                return DesignOutPut1::GetDesignSizeString(mct, SystemPath, Timber, NumberOf, Width, Depth, Grade);
            };
        program.job(Marks);
        window = std::make_unique<TMainForm>(1280);
        startUp(*window);
    }
    ~DesignProgram()
    {
        if (window) {
            window->DesignData.PutDataChanged(false);
            window->close();
        }
        window->Printer->SetPDFFileName(QString());
    }

    QString file(const QString& Name) { return program.folder.file(Name); }
    // the window's documents go to this file
    QString printTo(const QString& Name)
    {
        // Call it before the command that prints. The full path is returned so that the test can
        // open the finished document.
        const QString f = file(Name);
        window->Printer->SetPDFFileName(f);
        return f;
    }
    void show(const QString& Mark)
    {
        // Finds the row by the first comma-separated word of its text, so a mark matches by its
        // whole name and J1 does not open J10. Opening another mark can bring up the save question
        // while the data count as changed, so callers clear that flag first.
        for (int row = 0; row < window->Current().MarkListBox.size(); ++row)
            if (KelvraCompString::ExtractCommaWord(window->Current().MarkListBox.at(row), 1) == Mark)
                window->MarkListDblClick(row);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(window->DesignData.GetMark(), Mark);
    }
};

// The heading of a mark's block: its name, then its model's description.
int headingsIn(const QString& Text, const QString& Mark)
{
    // The mark must stand at the start of the text or after white space and be followed by a comma
    // and a space: "J1, Floor" counts for J1, while "J12, Floor" and "J1 4.20" do not. The name
    // goes into the pattern as it is, so it has to be free of characters special to regular
    // expressions.
    return int(Text.count(QRegularExpression(QStringLiteral("(^|\\s)") + Mark + QStringLiteral(", "))));
}

} // namespace

TEST(DesignResultsView, TheCallersPrinterThePageGrownToItsBlockAndTheThreeCommands)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    // A calculated mark is a precondition: without it the view switches off two of the three
    // buttons used below. The recorded prompts are shown on failure, since they may tell why the
    // calculation did not happen.
    ASSERT_TRUE(w.DesignData.GetMemberCalculated()) << p.prompts.texts().join(u'|').toStdString();
    TKELVRAPrinter own(std::make_unique<ListedPrinters>());
    TKELVRAPrinter* const before = KELVRAPrinter();
    // Makes the later comparison meaningful: the view has to switch to a printer that was not
    // already the current one.
    ASSERT_NE(before, &own);
    // A name that no mark of the job has, so that it shows both that the detailed results replace
    // the member's mark and that it is restored afterwards.
    w.Model.PutBM_Mark(QStringLiteral("OWN"));
    const QString page = p.file(QStringLiteral("result.pdf"));
    const QString summary = p.file(QStringLiteral("summary.pdf"));
    QString markInDetails;
    int detailsShown = 0;
    bool checked = false;
    // Armed before ShowResultsDlg, which does not return until the view is closed. Everything in
    // the lambda runs inside that call, so the locals captured by reference are still alive.
    answerModal<TResultsDlg>([&](TResultsDlg* d) {
        checked = true;
        EXPECT_EQ(KELVRAPrinter(), &own) << "the caller's printer while the view is open";
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Result"));
        EXPECT_TRUE(d->PrintReactionSummaryBtn->isEnabled());
        EXPECT_TRUE(d->ViewDetailedCalcsBtn->isEnabled());
        EXPECT_FALSE(d->Bitmap().isNull());
        // Each command gets a file of its own, set just before it, so the two documents can be
        // checked separately further down.
        own.SetPDFFileName(page);
        d->PrintBtnClick();
        own.SetPDFFileName(summary);
        d->PrintReactionSummaryBtnClick();
        EXPECT_FALSE(own.Printing());
        // A second answer, armed from inside the first. The click below blocks until the detailed
        // results are closed by it, and only then is the results view accepted.
        answerModal<TKelvraCompResultsDlg>([&](TKelvraCompResultsDlg* r) {
            ++detailsShown;
            markInDetails = w.Model.GetBM_Mark();
            r->close();
        });
        d->ViewDetailedCalcsBtnClick();
        d->accept();
    });
    EXPECT_TRUE(ShowResultsDlg(&w, w.SystemPath, w.DesignData, &w.TakeoffData, true, &own, w.ClientData,
                               *w.SystemData, w.Model));
    // If the view had never been answered, none of the expectations in the lambda would have run
    // and the test could pass without checking them.
    ASSERT_TRUE(checked);
    EXPECT_EQ(KELVRAPrinter(), before) << "the previous printer is put back";
    EXPECT_EQ(detailsShown, 1);
    EXPECT_EQ(markInDetails, QStringLiteral("J1")) << "the detailed results carry the design mark's name";
    EXPECT_EQ(w.Model.GetBM_Mark(), QStringLiteral("OWN")) << "and the member's own mark is put back";
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();

    // The file is read only now, after the job has ended and the document is complete. Exactly one
    // heading means that the block was not drawn twice, although the view may need two passes on
    // the screen.
    ASSERT_TRUE(pdfChecks(page));
    const QString text = pdfText(page);
    EXPECT_EQ(headingsIn(text, QStringLiteral("J1")), 1) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));
    ASSERT_TRUE(pdfChecks(summary));
    EXPECT_TRUE(pdfText(summary).contains(QStringLiteral("MEMBER REACTION REPORT")));
}

// Opened from the design window on an office's 1280 x 1024 screen, the
// result fills the screen and no more, its page area has most of it and no
// caption is cut; its own size, where the window system does not maximise
// it, fills the screen too.
TEST(DesignResultsView, OpensFillingTheScreenWithAUsablePage)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    ASSERT_TRUE(w.DesignData.GetMemberCalculated()) << p.prompts.texts().join(u'|').toStdString();
    bool checked = false;
    answerModal<TResultsDlg>([&](TResultsDlg* d) {
        checked = true;
        // Lets the window system's pending resize and layout events through first; geometry read
        // earlier could still be that of the unmaximised window.
        QApplication::processEvents();
        const QRect screen = d->screen()->availableGeometry();
        ASSERT_EQ(screen.size(), QSize(1280, 1024)) << "the office screen";
        EXPECT_TRUE(d->isMaximized());
        const QRect frame = d->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.width() << "x" << frame.height();
        const QSize view = d->ScrollBox1->viewport()->size();
        // On a screen of 1280 x 1024 the page area has to be wider than 960 and taller than 512
        // pixels. The height limit is looser because the caption and the buttons take their share
        // of it.
        EXPECT_GT(view.width(), screen.width() * 3 / 4) << view.width();
        EXPECT_GT(view.height(), screen.height() / 2) << view.height();
        // The bitmap must cover the visible area in both directions, so no bare strip shows beside
        // or below the page.
        EXPECT_GE(d->Bitmap().width(), view.width());
        EXPECT_GE(d->Bitmap().height(), view.height());
        EXPECT_TRUE(cutCaptions(*d).isEmpty()) << cutCaptions(*d).join(u'|').toStdString();
        // its own size, with the window's frame about it
        const QRect inner = d->geometry();
        // normalGeometry leaves out the window frame, so the frame's thickness is measured on the
        // window as it stands, as the gap between outer and inner rectangle on each side, and
        // added. An inner left edge 4 pixels inside the frame adds 4 on the left.
        const QRect own = d->normalGeometry().marginsAdded(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                                                    frame.right() - inner.right(),
                                                                    frame.bottom() - inner.bottom()));
        EXPECT_TRUE(screen.contains(own)) << own.width() << "x" << own.height();
        EXPECT_GT(own.width(), screen.width() * 3 / 4) << own.width();
        EXPECT_GT(own.height(), screen.height() * 3 / 4) << own.height();
        d->accept();
    });
    EXPECT_TRUE(ShowResultsDlg(&w, w.SystemPath, w.DesignData, &w.TakeoffData, true, KELVRAPrinter(), w.ClientData,
                               *w.SystemData, w.Model));
    ASSERT_TRUE(checked);
}

TEST(DesignResultsView, APageLongerThanTheWindowGrowsToTheBlockAndScrolls)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    // Built directly and shown without blocking, so size, bitmap and pass count can be read step
    // by step with no modal answer.
    TResultsDlg d(&w, w.SystemPath, w.DesignData, &w.TakeoffData, true, w.ClientData, *w.SystemData, w.Model);
    // Deliberately small: the block has to be taller than the page area, or there would be nothing
    // to grow or scroll. The assertion on the bitmap's height makes sure of it.
    d.resize(420, 260);
    d.show();
    QApplication::processEvents();
    const QSize view = d.ScrollBox1->viewport()->size();
    const QImage& bitmap = d.Bitmap();
    ASSERT_GT(bitmap.height(), view.height()) << "the block is taller than the window";
    // At most two passes: one that finds out how much room the block needs, and one on the
    // enlarged bitmap.
    EXPECT_LE(d.LastPasses(), 2);

    // the block drawn once more on a bitmap of its own ends where the page
    // does
    QImage alone(bitmap.size(), QImage::Format_RGB32);
    QPainter painter(&alone);
    KXPainterCanvas canvas(&alone, &painter);
    KXFont font;
    // The font comes from the same system data that the view is given. Text height decides where
    // the block ends, so another font would give another height and the comparison below would
    // fail.
    w.SystemData->GetFontRec(font);
    canvas.setFont(KXFontMap::toQFont(font));
    PrintLocRec loc;
    // Starts one line down and two widths of "W" in from the left. These margins must agree with
    // those of the view, because the end positions are compared exactly.
    loc.TopY = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
    loc.TopX = 2 * NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("W"));
    loc.BotY = loc.TopY;
    DrawDesignResult(canvas, nullptr, loc, w.SystemPath, &w.TakeoffData, w.ClientData, true, d.KXImageInput1,
                     *w.SystemData, w.Model, w.DesignData);
    painter.end();
    // Drawing moves loc.TopY to the end of the block and loc.BotX to its right edge. The page
    // takes the larger of block and view: a block ending at 700 in a view 240 high gives 700, one
    // ending at 200 gives 240.
    EXPECT_EQ(bitmap.height(), std::max(loc.TopY, view.height()));
    EXPECT_EQ(bitmap.width(), std::max(loc.BotX, view.width()));

    // the second pass drew into the part the first one had no room for
    int lastInk = -1;
    // Searches from the bottom row upwards. The break leaves only the inner loop; the test of
    // lastInk in the outer loop ends the search at the first row holding a pixel that is not
    // white. A blank bitmap leaves -1 and fails the check below.
    for (int y = bitmap.height() - 1; y >= 0 && lastInk < 0; --y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != qRgb(255, 255, 255)) {
                lastInk = y;
                break;
            }
    EXPECT_GT(lastInk, view.height());
    EXPECT_GT(d.ScrollBox1->verticalScrollBar()->maximum(), 0);

    // a larger window draws the page again in one pass
    d.resize(500, 320);
    QApplication::processEvents();
    EXPECT_EQ(d.LastPasses(), 1);
}

TEST(DesignResultsView, AMarkNeverCalculatedHasTheTwoButtonsOffAndSaysSo)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    TDesignData mark;
    // Works on a copy of the record, so the window's own mark stays calculated.
    mark.PutDesignDataRecord(w.DesignData.GetDesignDataRecord());
    TDesignRecord r = mark.GetDesignDataRecord();
    r.MemberCalculated = false;
    // Only the two result flags are dropped while spans and size remain. The buttons must thus
    // follow the flags, not the absence of input.
    r.MemberOK = false;
    mark.PutDesignDataRecord(r);
    TResultsDlg d(&w, w.SystemPath, mark, nullptr, true, w.ClientData, *w.SystemData, w.Model);
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(d.PrintReactionSummaryBtn->isEnabled());
    EXPECT_FALSE(d.ViewDetailedCalcsBtn->isEnabled());
    EXPECT_TRUE(d.PrintBtn->isEnabled());

    // Records the texts drawn instead of painting them, so the message can be looked for without a
    // PDF file. Takeoff data and picture input are passed as null, which this drawing path has to
    // accept.
    PrintoutRecordingCanvas canvas;
    PrintLocRec loc;
    DrawDesignResult(canvas, nullptr, loc, w.SystemPath, nullptr, w.ClientData, true, nullptr, *w.SystemData,
                     w.Model, mark);
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Member not calculated")).isEmpty());

    // a mark that cannot be calculated again: said, and no results view
    r.SpanString.clear();
    // With no spans and a size of 0 x 0 there is nothing to calculate from, which forces the
    // failure that the command has to report.
    r.Depth = 0;
    r.Width = 0;
    mark.PutDesignDataRecord(r);
    w.Model.PutBM_Mark(QStringLiteral("OWN"));
    // fires inside a view that opened, else right after the command
    int views = 0;
    QTimer::singleShot(0, [&views] {
        if (auto* v = qobject_cast<TKelvraCompResultsDlg*>(QApplication::activeModalWidget())) {
            ++views;
            v->close();
        }
    });
    d.ViewDetailedCalcsBtnClick();
    // Runs the queued call if no view opened to run it. It must happen before the test ends,
    // because that call holds a reference to the local counter.
    QApplication::processEvents();
    EXPECT_EQ(views, 0);
    // Looks at the last prompt only. With no prompt at all the index is -1 and value() gives an
    // empty string, so the comparison fails cleanly instead of reading outside the list.
    EXPECT_EQ(p.prompts.texts().value(p.prompts.texts().size() - 1),
              QStringLiteral("An error has occured re calculating the data."))
        << p.prompts.texts().join(u'|').toStdString();
    // The member's own mark has to come back on the failing path as well.
    EXPECT_EQ(w.Model.GetBM_Mark(), QStringLiteral("OWN"));
}

TEST(DesignResultsView, TheDetailedCalculationsCarryTheReactionsOfTheMarksTheMarkNames)
{
    // J2 carries reaction 2 of J1 as a point load P at a = 900 mm from its
    // left end. Each combination the detailed view calculates again gives
    // J2 the reactions of the same joist without P, and the statics of P:
    // P (L - a) / L at the first support and P a / L at the second, P being
    // J1's published reaction of the combination with the same heading.
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    ASSERT_EQ(w.DesignData.GetMark(), QStringLiteral("J1"));
    ASSERT_TRUE(w.DesignData.GetMemberCalculated()) << p.prompts.texts().join(u'|').toStdString();
    // Saved first, because the reactions are read back below from the stored job and not from the
    // window.
    ASSERT_TRUE(w.Save1Click());
    TDesignData J1;
    ASSERT_TRUE(J1.LoadMark(mct_Australia, p.program.jobs(), QStringLiteral("House"), p.program.folder.path(),
                            QStringLiteral("J1")));
    const TDesignRecord published = J1.GetDesignDataRecord();
    QMap<QString, double> P; // by heading: J1's factored reaction at its second support
    {
        const QStringList headings = published.AddLCHeadingStr.split(u',');
        const QStringList reacts = published.AdditionalReactStr.split(u',');
        // The two lists run in step, entry by entry, and the shorter one sets the limit. An entry
        // holds one figure per support, separated by spaces: from "4.20 5.10" section 1 takes
        // 5.10, the second support.
        for (int i = 0; i < headings.size() && i < reacts.size(); ++i)
            if (!headings.at(i).trimmed().isEmpty())
                P[headings.at(i).trimmed()] = reacts.at(i).simplified().section(u' ', 1, 1).toDouble();
    }
    ASSERT_FALSE(P.isEmpty()) << "J1 publishes its reactions";

    p.show(QStringLiteral("J2"));
    const TDesignRecord J2 = w.DesignData.GetDesignDataRecord();
    double L = 0;
    // Adds the spans by size with the sign dropped, so "3000 -600" would give 3600. The statics
    // below need this whole length.
    for (const QString& span : J2.SpanString.simplified().split(u' ', Qt::SkipEmptyParts))
        L += std::abs(span.toDouble());
    // The load has to lie on the joist, or the shares of the two supports would not hold.
    ASSERT_GT(L, 900.0);
    // Must stay equal to the 900 at the end of the applied-reaction string given to viewed()
    // below.
    const double a = 900.0;

    struct Viewed {
        QString heading;
        double first = 0, second = 0;
    };
    // the reactions of every combination of the detailed view of J2 with
    // the reactions it names
    auto viewed = [&](const QString& Applied) {
        // Each call starts from J2's record and changes nothing but the applied reactions, so the
        // two runs differ by P alone.
        TDesignData mark;
        TDesignRecord r = J2;
        r.MarkToApplyString = Applied;
        mark.PutDesignDataRecord(r);
        TResultsDlg d(&w, w.SystemPath, mark, &w.TakeoffData, true, w.ClientData, *w.SystemData, w.Model);
        QList<Viewed> out;
        answerModal<TKelvraCompResultsDlg>([&](TKelvraCompResultsDlg* v) {
            KelvraCompResultsRules::ResultsView& view = v->view();
            const int n = view.NumberOfCombinations();
            // Load cases are numbered from 1. Each one is chosen and calculated before its
            // reactions are read, since the figures are wanted from this calculation and not from
            // the stored result.
            for (int lc = 1; lc <= n; ++lc) {
                view.ChooseLoadCase(lc);
                view.Calculate();
                const TKelvracompData& K = *view.member().Member;
                out.append({K.GetAppliedLoadCombHeading(lc, false).trimmed(), K.GetActualReacts(1, lc, LA_Xaxis_),
                            K.GetActualReacts(2, lc, LA_Xaxis_)});
            }
            v->close();
        });
        // Blocks until the lambda above has gone through the combinations and closed the view, so
        // the list is filled when it is returned.
        d.ViewDetailedCalcsBtnClick();
        return out;
    };
    const QList<Viewed> alone = viewed(QString());
    // Reads as the reaction of J1 at its support 2, applied as a point load 900 mm from the left
    // end. The run with an empty string is the same joist without it.
    const QList<Viewed> loaded = viewed(QStringLiteral("P R J1 2 900"));
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    ASSERT_FALSE(alone.isEmpty());
    ASSERT_EQ(loaded.size(), alone.size());
    int checked = 0;
    for (int i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(loaded.at(i).heading.toStdString());
        // Both runs must list the combinations in the same order, because they are compared by
        // index.
        ASSERT_EQ(loaded.at(i).heading, alone.at(i).heading);
        if (!P.contains(loaded.at(i).heading))
            continue;
        // With L = 3600 and P = 4.00 the first support gains 4.00 x 2700 / 3600 = 3.00 and the
        // second 4.00 x 900 / 3600 = 1.00, together the whole load.
        const double load = P.value(loaded.at(i).heading);
        ASSERT_GT(load, 0.0);
        // J1's reactions are published with two decimals
        EXPECT_NEAR(loaded.at(i).first, alone.at(i).first + load * (L - a) / L, 0.01);
        // Rounding to two decimals puts P off by no more than 0.005, and neither support takes
        // more than all of P, so a tolerance of 0.01 covers it.
        EXPECT_NEAR(loaded.at(i).second, alone.at(i).second + load * a / L, 0.01);
        ++checked;
    }
    // Combinations without a counterpart in J1 are skipped above; this keeps the test from passing
    // with every one of them skipped.
    EXPECT_GT(checked, 0) << "a combination of J1 matches one of J2";
}

TEST(DesignPrintCommands, PrintCurrentPrintsTheChangedMarkWithoutAQuestion)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    TDesignRecord changed = w.DesignData.GetDesignDataRecord();
    // The new text exists only in the window's data, so finding it in the PDF proves that the
    // print is made from there and not from the stored job.
    changed.Description = QStringLiteral("Changed before saving");
    w.DesignData.PutDesignDataRecord(changed);
    // With the flag set, a command that asks before printing would leave a prompt behind. The flag
    // must still be set afterwards, as a silent save would clear it.
    w.DesignData.PutDataChanged(true);
    const QString pdf = p.printTo(QStringLiteral("current.pdf"));
    w.WideLayout().PrintBtn->click();
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(w.DesignData.GetDataChanged()) << "nothing was saved";
    ASSERT_TRUE(pdfChecks(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Changed before saving")));
    EXPECT_EQ(headingsIn(text, QStringLiteral("J1")), 1);
    EXPECT_EQ(headingsIn(text, QStringLiteral("J2")), 0);
    EXPECT_FALSE(w.Printer->Printing());
}

TEST(DesignPrintCommands, CalculationsAndAllPrintEveryMarkThenShowTheFormerMarkAgain)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")});
    TMainForm& w = *p.window;
    w.DesignData.PutDataChanged(false);
    // J2 is the middle one of three marks, so coming back to it cannot be mistaken for simply
    // staying on the first or the last mark printed.
    p.show(QStringLiteral("J2"));
    // Cleared once more because showing a mark calculates it, and a changed result sets the flag
    // again.
    w.DesignData.PutDataChanged(false);
    QAction* calculations = nullptr;
    QAction* all = nullptr;
    QAction* schedule = nullptr;
    for (QAction* a : w.PrintMenu()->actions()) {
        if (a->text() == QStringLiteral("Calculations"))
            calculations = a;
        if (a->text() == QStringLiteral("All"))
            all = a;
        if (a->text() == QStringLiteral("Member Schedule"))
            schedule = a;
    }
    // The commands are found by their menu text; a renamed entry stops the test here instead of
    // triggering a null action.
    ASSERT_TRUE(calculations && all && schedule);

    const QString marks = p.printTo(QStringLiteral("calculations.pdf"));
    calculations->trigger();
    EXPECT_EQ(w.DesignData.GetMark(), QStringLiteral("J2"));
    EXPECT_EQ(w.Current().MarkEdit, QStringLiteral("J2"));
    ASSERT_TRUE(pdfChecks(marks));
    const QString marksText = pdfText(marks);
    for (const char* m : {"J1", "J2", "J3"})
        EXPECT_EQ(headingsIn(marksText, QLatin1String(m)), 1) << m;
    EXPECT_FALSE(marksText.contains(QStringLiteral("MEMBER SCHEDULE")));

    const QString onlySchedule = p.printTo(QStringLiteral("schedule.pdf"));
    // Printing the calculations has shown each mark in turn, which may have set the flag again.
    w.DesignData.PutDataChanged(false);
    schedule->trigger();
    ASSERT_TRUE(pdfChecks(onlySchedule));
    const QString scheduleText = pdfText(onlySchedule);
    EXPECT_TRUE(scheduleText.contains(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_EQ(headingsIn(scheduleText, QStringLiteral("J1")), 0);

    // "All": one document, the schedule first and the calculations on the
    // pages after it
    w.DesignData.PutDataChanged(false);
    p.show(QStringLiteral("J3"));
    // The list must be empty at this point, because the check after the command compares it as a
    // whole.
    ASSERT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    // the save question is asked once, at the start
    w.DesignData.PutDataChanged(true);
    // One answer for one expected question. Had each of the three marks asked, the list of prompts
    // would be longer than the single entry expected below.
    p.prompts.script(mrNo);
    const QString both = p.printTo(QStringLiteral("all.pdf"));
    all->trigger();
    EXPECT_EQ(p.prompts.texts(), QStringList{QStringLiteral("Do you wish to save changes?")});
    EXPECT_EQ(w.DesignData.GetMark(), QStringLiteral("J3"));
    ASSERT_TRUE(pdfChecks(both));
    const int pages = pdfPages(both);
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(pdfText(both, 1).contains(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_EQ(headingsIn(pdfText(both, 1), QStringLiteral("J1")), 0);
    QString after;
    // The calculations may run over several pages, so the pages from the second on are joined
    // before the headings are counted.
    for (int k = 2; k <= pages; ++k)
        after += pdfText(both, k);
    for (const char* m : {"J1", "J2", "J3"})
        EXPECT_EQ(headingsIn(after, QLatin1String(m)), 1) << m;
}

TEST(DesignPrintCommands, ACancelledSaveQuestionStartsNoJobAndAFailedJobIsReportedAndEnded)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    w.DesignData.PutDataChanged(true);
    // One answer for each of the two commands that follow.
    p.prompts.script(mrCancel);
    p.prompts.script(mrCancel);
    const QString pdf = p.printTo(QStringLiteral("none.pdf"));
    w.PrintAllClick();
    w.PrintMemberScheduleClick();
    EXPECT_EQ(p.prompts.asked().size(), 2);
    // A file name was set, so a job that had been started would have left a file here.
    EXPECT_FALSE(QFile::exists(pdf));
    w.DesignData.PutDataChanged(false);

    // a document that cannot be written: said, and no job left open
    for (auto command : {&TMainForm::PrintCurrentClick, &TMainForm::PrintCalculationsClick,
                         &TMainForm::PrintMemberScheduleClick, &TMainForm::PrintAllClick,
                         &TMainForm::PrintReactionSummaryClick}) {
        w.DesignData.PutDataChanged(false);
        // Counts from here, so the check below sees only the prompts of this command. A save
        // question would add to them, which is why the flag is cleared on each round.
        const int asked = p.prompts.asked().size();
        // The folders in this path do not exist, so the document cannot be created.
        w.Printer->SetPDFFileName(p.file(QStringLiteral("missing/folder/out.pdf")));
        (w.*command)();
        // A job left open would also get in the way of the next command in this loop.
        EXPECT_FALSE(w.Printer->Printing());
        EXPECT_EQ(p.prompts.asked().size(), asked + 1)
            << "the failure is reported once: " << p.prompts.texts().mid(asked).join(u'|').toStdString();
    }
}

TEST(DesignPrintCommands, SelectPrinterCancelledKeepsThePrinterAndAChoiceIsTaken)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    TKELVRAPrinter own(std::make_unique<ListedPrinters>());
    own.SetPrinterIndex(0);
    // Remembered because the window is given a printer local to this test. It has to be put back
    // at the end: the local printer is destroyed before the window, and the clean-up of
    // DesignProgram still uses the window's printer.
    TKELVRAPrinter* const program = w.Printer;
    w.Printer = &own;
    QStringList offered;
    // Without a value the chooser stands for a cancelled dialog; with one it names the printer
    // chosen.
    std::optional<QString> answer;
    DesignPrintCommands::SetPrinterChooser([&](QWidget*, const QString& Current) {
        offered << Current;
        return answer;
    });
    w.WideLayout().SelectPrinterBtn->click();
    EXPECT_EQ(own.GetPrinterIndex(), 0) << "cancelled: unchanged";
    answer = QStringLiteral("Plotter");
    w.WideLayout().SelectPrinterBtn->click();
    EXPECT_EQ(own.GetPrinters().value(own.GetPrinterIndex()), QStringLiteral("Plotter"));
    // Office is offered both times, so the cancelled first choice did not alter what the second
    // one started from.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Office"), QStringLiteral("Office")}));
    // Clearing the chooser brings back the platform's dialog for the next part, and keeps the
    // lambda from being called after the locals it refers to are gone.
    DesignPrintCommands::SetPrinterChooser({});

    // the platform's own dialog, cancelled
    own.SetPrinterIndex(0);
    int dialogs = 0;
    answerModal<QPrintDialog>([&](QPrintDialog* d) {
        ++dialogs;
        d->reject();
    });
    w.WideLayout().SelectPrinterBtn->click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(own.GetPrinterIndex(), 0);
    w.Printer = program;
}

// The save dialog of a PDF file: what it was offered, and the file it
// answers (empty: cancelled).
class PdfSaveDialog final : public TakeoffFileChooser {
public:
    // Puts itself in place of the current chooser and keeps the former one, which the destructor
    // puts back. Objects of this kind must therefore end in the reverse order of their creation.
    PdfSaveDialog() { m_previous = TakeoffDialogServices::install(this); }
    ~PdfSaveDialog() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return QString(); }
    QString SaveJobFile(const QString&, const QString&) override { return QString(); }
    QString SaveDrawingFile(const QString& Folder, const QString& Name, const QString& Filter) override
    {
        // Folder, suggested name and filter are joined into one string, such as "folder/House
        // Member Schedule.pdf|*.pdf", so a single comparison covers all three.
        offered << QDir(Folder).filePath(Name) + u'|' + Filter;
        return answer;
    }
    QStringList offered;
    QString answer;

private:
    TakeoffFileChooser* m_previous = nullptr;
};

TEST(DesignPrintCommands, OnTheFilePrinterEachCommandAsksForItsPdfAndWritesIt)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    w.DesignData.PutDataChanged(false);
    // the program's own printer object on its PDF printer, as on a machine
    // with no printer queue: no file is set beforehand
    TKELVRAPrinter& printer = *w.Printer;
    const int before = printer.GetPrinterIndex();
    // With the PDF printer chosen and no file name set, the command itself has to ask where to
    // write.
    PrinterSelectionAdapter(printer).selectPrinter(PrintToPDFPrinter);
    ASSERT_EQ(printer.GetPrinters().value(printer.GetPrinterIndex()), PrintToPDFPrinter);
    PdfSaveDialog dialog;
    const QString jobFolder = SuitePaths::fromStored(w.SystemData->GetLastFilePath());

    struct Command {
        const char* name;
        void (TMainForm::*run)();
        const char* title;
        const char* text;
    };
    // The calculations are checked for J2, which is not the mark on show, so the text proves that
    // more than the current mark was printed. The current-mark command is checked for J1.
    const Command commands[] = {
        {"current", &TMainForm::PrintCurrentClick, "Design Calculation", "J1, "},
        {"calculations", &TMainForm::PrintCalculationsClick, "Design Calculations", "J2, "},
        {"schedule", &TMainForm::PrintMemberScheduleClick, "Member Schedule", "MEMBER SCHEDULE"},
        {"reactions", &TMainForm::PrintReactionSummaryClick, "Reaction Summary", "MEMBER REACTION REPORT"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        dialog.offered.clear();
        dialog.answer = p.file(QLatin1String(c.name) + QStringLiteral(".pdf"));
        // printing every mark shows each again: no save question here
        w.DesignData.PutDataChanged(false);
        (w.*c.run)();
        // The whole list is compared, so the command must ask exactly once and suggest the job's
        // folder, the job's name and the title of the document.
        EXPECT_EQ(dialog.offered, QStringList{QDir(jobFolder).filePath(QStringLiteral("House ") + QLatin1String(c.title)
                                                                     + QStringLiteral(".pdf|*.pdf"))});
        ASSERT_TRUE(pdfChecks(dialog.answer));
        EXPECT_TRUE(pdfText(dialog.answer).contains(QLatin1String(c.text)));
        EXPECT_FALSE(printer.Printing());
    }
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();

    // the save dialog cancelled: nothing written, nothing said
    dialog.offered.clear();
    // An empty answer stands for a cancelled save dialog.
    dialog.answer.clear();
    w.PrintCurrentClick();
    EXPECT_EQ(dialog.offered.size(), 1);
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    EXPECT_FALSE(printer.Printing());
    // The window's printer object was changed in place, so its former choice is restored here.
    printer.SetPrinterIndex(before);
}

TEST(DesignMemberCommands, DesignMemberKeepsAPassingSizeShownOnTheListsAndTheRangeDialogOpens)
{
    DesignProgram p({QStringLiteral("J1")});
    TMainForm& w = *p.window;
    w.DesignData.PutDataChanged(false);
    w.WideLayout().VanrAutoSelTimb->click();
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    ASSERT_TRUE(w.DesignData.GetMemberOK());
    // the lists of the layout in use show the size kept
    EXPECT_EQ(w.WideLayout().VanrDepthEdit->currentText(), QString::number(w.DesignData.GetDepth()));
    EXPECT_EQ(w.WideLayout().VanrWidthEdit->currentText(), QString::number(w.DesignData.GetWidth()));
    // and the size passes when the mark is calculated on its own
    TDesignData copy;
    // Calculated on a copy with a model of its own, so the check neither relies on the window's
    // model nor alters its data.
    copy.PutDesignDataRecord(w.DesignData.GetDesignDataRecord());
    TKelvracompData model;
    // The model has to be loaded from the mark's master before the calculation can use it.
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, w.SystemPath, copy.GetMasterMark(), model, false, copy));
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = w.SystemPath;
    in.FPath = w.SystemData->GetLastFilePath();
    in.FName = w.SystemData->GetLastFileName();
    bool tooMany = false;
    ASSERT_TRUE(DesignCalc::VanrCalculateMark(in, copy, model, nullptr, nullptr, tooMany));
    EXPECT_TRUE(copy.GetMemberOK());

    // Taken by value before the dialog opens, so it still holds the old size if the dialog changes
    // the window's data.
    const TDesignRecord before = w.DesignData.GetDesignDataRecord();
    QString caption;
    // Armed before the click that opens the dialog. If the dialog never came up, the caption would
    // stay empty and the comparison below would fail.
    answerModal<TDesignRangeOfTimberDlg>([&](TDesignRangeOfTimberDlg* d) {
        caption = d->windowTitle();
        d->reject();
    });
    w.WideLayout().DesignRangeTimberBtn->click();
    EXPECT_EQ(caption, QStringLiteral("Design A Range Of Timbers"));
    EXPECT_EQ(w.DesignData.GetDepth(), before.Depth) << "the size is put back unless OK";
    EXPECT_EQ(w.DesignData.GetWidth(), before.Width);
}

TEST(DesignPrintCommands, TheSystemMenusReactionSummaryListsTheJobsMarksWithoutAQuestion)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    // Data marked as changed would bring up the save question if this command asked one; the empty
    // list of prompts shows that it does not.
    w.DesignData.PutDataChanged(true);
    QAction* command = nullptr;
    for (QAction* menu : w.menuBar()->actions())
        if (menu->text() == QStringLiteral("System") && menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == QStringLiteral("Print Reaction Summary"))
                    command = a;
    // Menu and entry are both found by their text, so a change to either one ends the test here.
    ASSERT_NE(command, nullptr);
    const QString pdf = p.printTo(QStringLiteral("reactions.pdf"));
    command->trigger();
    EXPECT_TRUE(p.prompts.texts().isEmpty()) << p.prompts.texts().join(u'|').toStdString();
    ASSERT_TRUE(pdfChecks(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER REACTION REPORT"))) << text.toStdString();
    // In this report the name is followed by white space and not by a comma as in a heading, so
    // headingsIn would not find it.
    for (const char* m : {"J1", "J2"})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)") + QLatin1String(m) + QStringLiteral("\\s"))))
            << m;
    EXPECT_FALSE(w.Printer->Printing());
}

TEST(DesignMarkDisplay, ASavedMarkShownAgainIsUnchangedAndSwitchingMarksAsksNothing)
{
    DesignProgram p({QStringLiteral("J1"), QStringLiteral("J2")});
    TMainForm& w = *p.window;
    // each mark designed and saved once
    for (const char* m : {"J2", "J1"}) {
        // Going through J2 first leaves J1 on show, so each step of the next loop really changes
        // to another mark.
        p.show(QLatin1String(m));
        w.Save1Click();
        EXPECT_FALSE(w.DesignData.GetDataChanged()) << m;
    }
    // Earlier prompts are allowed; what counts is that switching between saved marks adds none.
    const QStringList before = p.prompts.texts();
    for (const char* m : {"J2", "J1", "J2"}) {
        SCOPED_TRACE(m);
        p.show(QLatin1String(m));
        EXPECT_FALSE(w.DesignData.GetDataChanged());
        EXPECT_TRUE(w.DesignData.GetMemberCalculated());
    }
    EXPECT_EQ(p.prompts.texts(), before) << "no save question between saved marks";

    // a result that changes is still a change
    w.DesignData.PutDepth(140);
    DesignMainFunctionUnit::DesignCurrentMark(w.SystemPath, w.DesignData, w.Model, *w.SystemData, w.ClientData, w);
    EXPECT_TRUE(w.DesignData.GetDataChanged());
}
