// Print > All and Save As DXF of a job with joist areas and beams, through
// the real window with no printer queue: the pages and the drawing hold the
// joists, not blank pages or an empty block.
#include "takeoff/editor/TMainform.h"

#include "core/print/TKELVRAPrinter.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "testsupport/ScriptedPrompts.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScheduleFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers each request for a drawing file with a new numbered name in one folder: out1.pdf, then
// out2.pdf. The folder must end with a slash and the suffix must include its dot, as the parts are
// simply joined.
class FileChooser final : public TakeoffFileChooser {
public:
    explicit FileChooser(QString folder, QString suffix) : m_folder(std::move(folder)), m_suffix(std::move(suffix))
    {
        m_previous = TakeoffDialogServices::install(this);
    }
    ~FileChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString&, const QString&, const QString&) override
    {
        return m_folder + QStringLiteral("out%1").arg(++m_count) + m_suffix;
    }

private:
    QString m_folder;
    QString m_suffix;
    int m_count = 0;
    TakeoffFileChooser* m_previous = nullptr;
};

// Follows one caption per menu level and returns the last action found, or null as soon as a
// caption is missing. Captions must match exactly, including the ampersand of the shortcut, as in
// "&Print".
QAction* menuAction(QMenuBar* bar, const QStringList& path)
{
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        // The loop runs on after a match, so of two actions with the same caption the later one is
        // taken.
        for (QAction* a : actions)
            if (a->text() == caption)
                found = a;
        if (!found)
            return nullptr;
        // The next caption is looked for in this submenu; for the last caption the new list is not
        // used.
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

// The share of a page's pixels that are not white, from pdftoppm at 20 dpi.
QList<double> inkPerPage(const QString& pdf, const QString& folder)
{
    // If pdftoppm cannot be run there are no images and the list stays empty, which the caller
    // notices by comparing its size with the number of pages.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf,
                                         folder + QStringLiteral("page")});
    p.waitForFinished(60000);
    QList<double> ink;
    // pdftoppm pads the page numbers to equal length, so sorting by name keeps the order of the
    // pages.
    for (const QString& f : QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
        const QImage image(folder + f);
        // A pixel counts when its grey value is below 200 of 255, so very light shades are taken
        // as paper.
        qint64 dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 200;
        // An image that fails to load has no pixels; qMax then divides by 1 and the page gets a
        // share of 0.
        ink << double(dark) / double(qMax(1, image.width() * image.height()));
        // Removed so that another run in the same folder does not count these pages again.
        QFile::remove(folder + f);
    }
    return ink;
}

// A main window on a job with joists, with its own printer object and an output folder. The
// program folder is the first member, so it is destroyed last, after everything that works in it.
struct JoistJobWindow {
    TakeoffProgramFolder program;
    TakeOffOutputsObject outputs;
    TKELVRAPrinter* previous = nullptr;
    std::unique_ptr<TMainform> window;
    QString out;

    JoistJobWindow()
    {
        program.link(1, "LUMORA.EXE");
        program.job(2, "", 0, true);
        // The new printer is set before the window is built, and the one it replaces is kept for
        // the destructor.
        previous = SetKELVRAPrinter(new TKELVRAPrinter());
        // Covers just the prompts raised while the window opens; it ends with the constructor, and
        // each test then sets up its own.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
        out = program.folder.path() + QStringLiteral("out/");
        QDir().mkpath(out);
    }
    ~JoistJobWindow()
    {
        // Members are destroyed after this body has run, so the window is reset by hand to be gone
        // before its printer is. SetKELVRAPrinter hands back the printer made in the constructor,
        // which is deleted here.
        window.reset();
        delete SetKELVRAPrinter(previous);
    }
};

} // namespace

TEST(TMainformJoistPlans, PrintAllOfAJobWithJoistsPrintsItsPlansOnPages)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    JoistJobWindow w;
    TTakeJoistData& joists = w.window->session().TakeoffData.GetJoistData();
    ASSERT_TRUE(joists.SetJoistAreaToStart(1)) << "the job holds its joist area";
    // GetJoistDataPtr is read after SetJoistAreaToStart has succeeded, since that call chooses the
    // area it points to.
    ASSERT_GT(joists.GetJoistDataPtr()->StartJoistPointData.size(), 10) << "laid out";
    FileChooser chooser(w.out, QStringLiteral(".pdf"));
    ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
    menuAction(w.window->menuBar(), {"&Print", "All", "All Levels"})->trigger();
    const QStringList files = QDir(w.out).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // All levels must end up in one document. On a failure the recorded prompts are printed, as
    // they may tell why no file was written.
    ASSERT_EQ(files.size(), 1) << prompts.texts().join(u'|').toStdString();
    const QStringList pages = ScheduleFixture::pdfPages(w.out + files.first());
    ASSERT_GE(pages.size(), 2);
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(w.out + files.first(), qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/joist-print-all.pdf"));
    const QList<double> ink = inkPerPage(w.out + files.first(), w.out);
    // The text and the ink of a page are paired by index below, so both lists must have the same
    // length.
    ASSERT_EQ(ink.size(), pages.size());
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_FALSE(pages.at(p).trimmed().isEmpty());
        // On an A4 page at 20 dpi, about 165 by 234 pixels, a share of 0.002 is some 77 dark
        // pixels.
        EXPECT_GT(ink.at(p), 0.002) << "the page shows more than its border";
    }
    EXPECT_TRUE(pages.join(u'\n').contains(QStringLiteral("J1"))) << pages.join(u'\n').toStdString();
}

// What ezdxf reads of the drawing: its audit's error count, per layout or
// block the number of entities of each type, and the block's texts.
static QString dxfContents(const QString& file, int* exitCode)
{
    const char* script = R"(
import sys, ezdxf, collections
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
def count(name, entities):
    c = collections.Counter(e.dxftype() for e in entities)
    for t, n in sorted(c.items()):
        print(name, t, n)
count("model", doc.modelspace())
for b in doc.blocks:
    if not b.name.startswith("*"):
        count("block:" + b.name, b)
        for e in b:
            if e.dxftype() in ("TEXT", "MTEXT"):
                print("text:" + e.plain_text() if e.dxftype() == "MTEXT" else "text:" + e.dxf.text)
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file});
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Both streams are joined because Python reports a missing module on standard error, and the
    // caller searches the text for it.
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

TEST(TMainformJoistPlans, SaveAsDXFOfAJobWithJoistsHoldsTheJoistsAndTheSchedule)
{
    JoistJobWindow w;
    // The first name the chooser below will give, as its count starts at 1.
    const QString file = w.out + QStringLiteral("out1.DXF");
    {
        FileChooser chooser(w.out, QStringLiteral(".DXF"));
        ScriptedPrompts prompts({mrNo, mrNo, mrNo, mrNo});
        QAction* save = menuAction(w.window->menuBar(), {"&File", "Save As DXF"});
        ASSERT_NE(save, nullptr);
        save->trigger();
        // The whole list is compared, so one further prompt of any kind would fail the test.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Plan and Schedule saved as ") + file});
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(file, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/joist-plans.dxf"));
    int exitCode = -1;
    const QString contents = dxfContents(file, &exitCode);
    // A missing ezdxf module skips the test; any other exit code but 0 fails it at the next
    // assertion.
    if (exitCode != 0 && contents.contains(QStringLiteral("No module named")))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(exitCode, 0) << contents.toStdString();
    EXPECT_TRUE(contents.contains(QStringLiteral("errors 0"))) << contents.toStdString();
    auto count = [&](const QString& type) {
        const QRegularExpression line(QStringLiteral("block:SCHEDULE %1 (\\d+)").arg(type));
        const QRegularExpressionMatch m = line.match(contents);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    // per floor: the four walls with their skins, the beam and the joists
    // at 450 centres over 12 m (some 26), on two floors
    const int lines = count(QStringLiteral("POLYLINE")) + count(QStringLiteral("LINE")) +
                      count(QStringLiteral("LWPOLYLINE"));
    // The lower limit is 2 * 30 = 60 lines. 12000 / 450 gives 26 whole spaces, so 25 joists per
    // floor leave a little room.
    EXPECT_GE(lines, 2 * (4 + 1 + 25)) << contents.toStdString();
    for (const QString& text : {QStringLiteral("text:J1"), QStringLiteral("text:B1")})
        EXPECT_TRUE(contents.contains(text)) << text.toStdString() << "\n" << contents.toStdString();
}

// The joist dialog draws its picture of the area at a scale of its own; when
// it closes, the plan is where the user left it: the same zoom, the same
// scroll position, every wall at the same place on the screen.
TEST(TMainformJoistPlans, ThePlanKeepsItsZoomAfterTheJoistDialogCloses)
{
    JoistJobWindow w;
    // A fixed size makes the extents and the scroll ranges independent of the default window size;
    // the events are processed so the layout is done before zooming.
    w.window->resize(1280, 900);
    QApplication::processEvents();
    w.window->Extents2Click(true);
    w.window->ZoomInBtnClick();
    w.window->ZoomInBtnClick();
    QApplication::processEvents();
    // A third and a half of the range lie away from both ends, so a jump back to the start or to
    // the end would show. With a maximum of 300 the value is 100.
    w.window->scrollBox()->horizontalScrollBar()->setValue(w.window->scrollBox()->horizontalScrollBar()->maximum() / 3);
    w.window->scrollBox()->verticalScrollBar()->setValue(w.window->scrollBox()->verticalScrollBar()->maximum() / 2);
    TTakeoffData& job = w.window->session().TakeoffData;
    // Collects the start and end points stored in the walls of both lists, reading the job anew at
    // each call. The order is that of the lists, so two results can be compared point by point.
    auto wallsOnScreen = [&job] {
        QList<QPoint> points;
        for (QList<TWallData>* list : {job.GetTakeoffWallData().ExternalList(1), job.GetTakeoffWallData().InternalList(1)})
            if (list)
                for (const TWallData& wall : *list)
                    points << wall.StartScreenCo_ord << wall.EndScreenCo_ord;
        return points;
    };
    const QList<QPoint> before = wallsOnScreen();
    ASSERT_FALSE(before.isEmpty());
    // Zoom, size and scroll values are noted before the dialog opens and later compared for exact
    // equality, with no tolerance even for the zoom.
    const double zoom = w.window->view().ZoomFactor;
    const QSize picture = w.window->planWidget()->size();
    const int scrollX = w.window->scrollBox()->horizontalScrollBar()->value();
    const int scrollY = w.window->scrollBox()->verticalScrollBar()->value();
    TTakeJoistData& joists = job.GetJoistData();
    ASSERT_TRUE(joists.SetJoistAreaToStart(1));
    // The mark of the current area is what editProperties is given below to say which area to
    // open.
    const int area = joists.GetJoistDataPtr()->SearchMark;

    // the dialog's picture is drawn while it opens; it is left with Cancel
    // and the answer "Yes" to its question
    {
        ScriptedPrompts prompts;
        bool seen = false;
        // the dialog designs the area before it shows: it is looked for
        // until it is there, and asked to close until it has
        QTimer closer;
        // Unlike a single shot, this timer keeps firing, so a tick that comes too early does no
        // harm. It refers to seen and prompts, which are declared before it and so outlive it.
        QObject::connect(&closer, &QTimer::timeout, [&seen, &prompts] {
            auto* dialog = qobject_cast<TJoistPropertiesDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            seen = true;
            // The answer must be queued before reject, because reject is what raises the question.
            prompts.script(mrYes);
            dialog->reject();
        });
        // Started before editProperties, which does not return until the dialog has closed; the
        // ticks arrive in the event loop that runs meanwhile.
        closer.start(50);
        TakeoffPlanEditorDialogs dialogs(*w.window);
        dialogs.editProperties(PlanElementKind::JoistArea, {area});
        // Lets pending layout and scroll events take effect first, so a late change of the view is
        // caught by the checks too.
        QApplication::processEvents();
        ASSERT_TRUE(seen) << "the joist dialog opened";
        EXPECT_EQ(w.window->view().ZoomFactor, zoom);
        EXPECT_EQ(w.window->planWidget()->size(), picture);
        EXPECT_EQ(w.window->scrollBox()->horizontalScrollBar()->value(), scrollX);
        EXPECT_EQ(w.window->scrollBox()->verticalScrollBar()->value(), scrollY);
        // The screen points are kept in the wall data itself, so they could be left at another
        // scale even when the zoom and the scroll bars are right.
        EXPECT_EQ(wallsOnScreen(), before);
    }
}
