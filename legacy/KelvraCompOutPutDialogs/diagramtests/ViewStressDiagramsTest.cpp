/*
 * Drives the diagrams form as a user would: opening it, switching axis, double-clicking a diagram
 * to zoom and printing a combination. Each test creates an Opened, which owns the member, the
 * printer and the shown form. Printing goes to PDF files in the member's temporary folder, and
 * these are then examined with command line tools. Modal dialogs and prompts are answered by
 * handlers or scripted replies that have to be in place before the action that raises them.
 */
#include "DiagramFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompViewStressDiagrams.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace KelvraCompOutPutDialogs;

namespace {

// Reports no printers at all, which keeps the tests independent of the machine's own; the
// printouts here go to a PDF file name instead.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// The form works on m and printer through pointers and references, so they are declared before it
// and outlive it.
struct Opened {
    DiagramsMember m;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    std::unique_ptr<TViewStressDiagramsdlg> form;

    Opened()
    {
        ensureGuiApp();
        form = std::make_unique<TViewStressDiagramsdlg>(nullptr, m.objects(), m.calc);
        // Set before the form is shown, so that it has its printer by the time anything can be
        // triggered.
        form->printer = &printer;
        form->show();
        // Lets the pending show and layout events run, as the tests read sizes straight away.
        QApplication::processEvents();
    }
    ~Opened()
    {
        form->close();
        form.reset();
    }
};

QPoint centre(const TRect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Reads the number after the six characters of "Pages:" in pdfinfo's output. Without such a line,
// for instance when the tool cannot be started, the result is -1 and matches no expected count.
int pdfPages(const QString& file)
{
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {file}).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

TEST(ViewStressDiagramsdlg, OpensWithAColumnPerCombinationAndItsPrintItems)
{
    Opened o;
    TViewStressDiagramsdlg& d = *o.form;
    EXPECT_EQ(d.objectName(), QStringLiteral("ViewStressDiagramsdlg"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Load and Stress Diagrams"));
    EXPECT_TRUE(d.XAxisButton->isChecked());
    // the height the columns get: the monitor less the top panel and 20
    const int H = d.screen()->geometry().height() - d.Panel1->height() - 20;
    EXPECT_EQ(d.AvailableHeight(), H);
    const DiagramsLayout& l = d.layout();
    ASSERT_EQ(l.Columns.size(), 3);
    const int load = static_cast<int>(std::nearbyint(0.4 * H));
    // Follows the same rule as the form: at H = 700 the loads take 280 and each slot 140, while
    // from H = 750 on the cap of 150 applies.
    const int slot = std::min(static_cast<int>(std::nearbyint(0.6 * H / 3)), 150);
    for (const DiagramColumn& c : l.Columns) {
        EXPECT_EQ(c.LoadRect.Bottom, load);
        EXPECT_EQ(c.SlotHeight, slot);
        ASSERT_EQ(c.DiagramRects.size(), 3);
        EXPECT_EQ(c.DiagramRects.back().Bottom, load + 3 * slot);
    }
    // the bitmap and the paint box take the columns' size
    EXPECT_EQ(d.screenBitmap().size(), QSize(600, load + 3 * slot));
    EXPECT_EQ(d.StressCanvas->size(), d.screenBitmap().size());
    // With equal resolution, text sized in points comes out the same on the bitmap as on the
    // widget.
    EXPECT_EQ(d.screenBitmap().logicalDpiY(), d.StressCanvas->logicalDpiY());
    // the print menu: an item per heading, in order
    const QStringList names{"DL1", "DLLL1", "DLWL1", "LC41", "LC51", "LC61", "LC71", "LC81"};
    ASSERT_EQ(d.PrintItems.size(), 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(d.PrintItems[k]->objectName(), names[k]);
        // The dialog has eight items whatever the member. Those without a combination are hidden,
        // and a hidden one keeps a default text such as "LC4".
        EXPECT_EQ(d.PrintItems[k]->isVisible(), k < 3) << k;
    }
    EXPECT_EQ(d.PrintItems[0]->text(), QStringLiteral("Dead"));
    EXPECT_EQ(d.PrintItems[1]->text(), QStringLiteral("Dead+Live"));
    EXPECT_EQ(d.PrintItems[2]->text(), QStringLiteral("Dead+Wind"));
    EXPECT_EQ(d.PrintItems[3]->text(), QStringLiteral("LC4"));
}

TEST(ViewStressDiagramsdlg, TheYAxisHasNoColumnsAndTheXAxisComesBack)
{
    Opened o;
    TViewStressDiagramsdlg& d = *o.form;
    // Checking the button is enough to redraw; no click is simulated.
    d.YAxisButton->setChecked(true);
    EXPECT_TRUE(d.layout().Columns.isEmpty());
    EXPECT_EQ(d.screenBitmap().size(), QSize(10, 10));
    for (QAction* item : d.PrintItems)
        EXPECT_FALSE(item->isVisible());
    d.XAxisButton->setChecked(true);
    EXPECT_EQ(d.layout().Columns.size(), 3);
    EXPECT_TRUE(d.PrintItems[2]->isVisible());
}

TEST(ViewStressDiagramsdlg, ADoubleClickOpensTheZoomOnItsTwoDPageWithoutTabs)
{
    Opened o;
    TViewStressDiagramsdlg& d = *o.form;
    ModalWatchdog watchdog(20000);
    const QPoint at = centre(d.layout().Columns[1].DiagramRects[1]); // moment of Dead+Live
    // Kept to follow this one list into the container while the zoom is open and back out when it
    // closes.
    const PointList* kept = d.diagrams().Locations(1, 2);
    ASSERT_NE(kept, nullptr);
    bool seen = false;
    // Runs while the double click further down is still being handled, because the zoom dialog
    // blocks there.
    whenModal<QDialog>([&](QDialog* dialog) {
        auto* zoom = dynamic_cast<TKelvraCompZoomDlg*>(dialog);
        ASSERT_NE(zoom, nullptr);
        seen = true;
        EXPECT_EQ(zoom->objectName(), QStringLiteral("KelvraCompZoomDlg"));
        EXPECT_EQ(zoom->windowTitle(), QStringLiteral("Moment diagram for Dead+Live"));
        EXPECT_EQ(zoom->PageControl1->count(), 1);
        EXPECT_FALSE(zoom->PageControl1->tabBar()->isVisible());
        EXPECT_EQ(zoom->PageControl1->currentWidget(), zoom->TabSheet2DView);
        // The form passes no 3-D model, so that page is never created.
        EXPECT_EQ(zoom->TabSheet3DView, nullptr);
        // the moment of combination 2 drawn over the page
        const QImage& bitmap = zoom->screenBitmap();
        EXPECT_EQ(bitmap.size(), zoom->PaintBox1->size());
        int black = 0;
        // Samples every second pixel both ways, about a quarter of them, so the threshold below
        // stands for roughly 200 black pixels.
        for (int y = 0; y < bitmap.height(); y += 2)
            for (int x = 0; x < bitmap.width(); x += 2)
                if (bitmap.pixelColor(x, y) == QColor(Qt::black))
                    ++black;
        EXPECT_GT(black, 50);
        // the combination's lists are in the container while it is open
        EXPECT_EQ(d.diagrams().calc().GetXPNstartLoc_(2), kept);
        // Closing the zoom is what lets the double click return.
        zoom->OkBtn->click();
    });
    QTest::mouseDClick(d.StressCanvas, Qt::LeftButton, {}, at);
    EXPECT_TRUE(seen);
    // detached again afterwards
    EXPECT_EQ(d.diagrams().Locations(1, 2), kept);
    EXPECT_NE(d.diagrams().calc().GetXPNstartLoc_(2), kept);

    // where no diagram is drawn nothing opens
    bool opened = false;
    // Replaces the modal zoom with a flag, so the remaining double clicks cannot block the test.
    d.showZoom = [&](ZoomDiagram&) { opened = true; };
    d.YAxisButton->setChecked(true);
    QTest::mouseDClick(d.StressCanvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(opened);
    d.XAxisButton->setChecked(true);
    // The positive case matters here: it shows that the flag does get set when a diagram is hit.
    QTest::mouseDClick(d.StressCanvas, Qt::LeftButton, {}, centre(d.layout().Columns[0].LoadRect));
    EXPECT_TRUE(opened);
}

TEST(ViewStressDiagramsdlg, PrintsOneCombinationToPdfAndRefusesASecondJob)
{
    Opened o;
    TViewStressDiagramsdlg& d = *o.form;
    const QString file = o.m.folder.file(QStringLiteral("dead+live.pdf"));
    o.printer.SetPDFFileName(file);
    d.PrintItems[1]->trigger();
    EXPECT_FALSE(o.printer.Printing());
    ASSERT_TRUE(QFile::exists(file));
    // Looks for the success message in the tool's output. A missing qpdf leaves that output empty
    // and fails the test as well.
    EXPECT_TRUE(runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file})
                    .contains(QStringLiteral("No syntax or stream encoding errors")));
    EXPECT_EQ(pdfPages(file), 1);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Dead+Live"))) << qPrintable(text.left(2000));
    EXPECT_TRUE(text.contains(QStringLiteral("B1")));

    // a job still open: refused, nothing printed into it
    ScriptedPrompts prompts({mrOk});
    o.printer.SetPDFFileName(o.m.folder.file(QStringLiteral("open.pdf")));
    // Starts a job from outside the form, so the printer is busy when the menu item is triggered.
    o.printer.BeginDoc();
    d.PrintItems[0]->trigger();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().last(), KelvraCompResultsRules::PrintingMessage);
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Printing already in progress"));
    // Ends the job opened by hand before the printer goes away with o.
    o.printer.Abort();
}

TEST(ViewStressDiagramsdlg, AFailedPrintoutAbortsTheJobAndTheFormClosesCleanly)
{
    Opened o;
    TViewStressDiagramsdlg& d = *o.form;
    // zoom, axis change and then a printout that fails
    d.showZoom = [](ZoomDiagram&) {};
    QTest::mouseDClick(d.StressCanvas, Qt::LeftButton, {}, centre(d.layout().Columns[0].DiagramRects[0]));
    d.YAxisButton->setChecked(true);
    d.XAxisButton->setChecked(true);
    // The record is a copy, so the change takes effect only once it is put back. The form
    // calculated its results earlier and still shows its columns; it is the printout that meets
    // the unknown timber and the empty length.
    TTimberRecord t = o.m.comp.GetTimberRecord();
    t.Timber = QStringLiteral("Unobtainium");
    o.m.comp.PutTimberRecord(t);
    o.m.comp.PutBM_lengthXAxis(QString());
    // Supplies more answers than the test counts on, since it checks only the last prompt and not
    // how many there were.
    ScriptedPrompts prompts(QList<TModalResult>(8, mrOk));
    const QString file = o.m.folder.file(QStringLiteral("failed.pdf"));
    o.printer.SetPDFFileName(file);
    d.PrintItems[0]->trigger();
    EXPECT_FALSE(o.printer.Printing());
    // The aborted job must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(file));
    QImage device(8, 8, QImage::Format_RGB32);
    QPainter painter(&device);
    KXPainterCanvas reference(&device, &painter);
    // Calls the print routine directly, as the menu item gives no result to look at. The tiny
    // image serves merely as a reference canvas.
    EXPECT_EQ(d.diagrams().Print(o.printer, reference, 1, 1), PrintResult::Failed);
    EXPECT_FALSE(o.printer.Printing());
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts().last().endsWith(QStringLiteral("Calculations not printed out")));
    // closing frees the kept results once (the sanitizers watch)
    d.ExitButton->click();
    // The form object still exists after closing, so it can be asked whether the results are gone.
    // The destructor of Opened later closes it a second time.
    EXPECT_FALSE(d.diagrams().HasResults(1, 1));
}
