/*
 * Drives the modal calculation view from inside its own event loop and checks its buttons, clicks
 * and printouts. A shared fixture calculates one beam and installs scripted headings, pages and
 * printouts, so the expected numbers follow from values set here. Each test queues its actions
 * before the dialog opens; they run while the opening call blocks, and closing the dialog lets
 * that call return. Printed results are then checked outside the dialog by running pdfinfo and
 * pdftotext on the PDF files.
 */
#include "dialogs/TKelvraCompResultsDlg.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/tests/ScriptedDesignOutputs.h"
#include "dialogs/tests/ScriptedDrawingChooser.h"
#include "engine/driver/tests/DriverMembers.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A printer system with no queues, no default name, no device mode and no device to open. The
// printers built on it here are given a PDF file name before they print.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Blocks for up to 30 seconds and returns standard output alone. A program that cannot be started
// gives an empty string, so a missing tool shows up as a failed expectation in the caller.
QString run(const QString& Program, const QStringList& Arguments)
{
    QProcess p;
    p.start(Program, Arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& File)
{
    // The label "Pages:" is six characters long, so mid(6) leaves the padded number: "Pages:    3"
    // gives 3. Without such a line, as when pdfinfo gives no output, the result is -1, which no
    // expected page count matches.
    for (const QString& line : run(QStringLiteral("pdfinfo"), {File}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// A simply supported F17 beam, 3 m under 2 kN/m dead load, calculated, with
// the view's outputs scripted: headings for load cases 1, 3 and 4; pages
// that record the member diagram as a select rectangle and reach 3000 px
// down; a printout of one page per load case.
struct Viewed {
    TestFolder folder;
    ScriptedPrompts prompts;
    // Declared before member, which keeps pointers into it, so the beam is destroyed after the
    // structure that refers to it.
    DriverMember beam{"3000", {beamLoad("A", "U", "2")}};
    DesignOutputMember member;
    ScriptedDesignOutputs outputs;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};

    Viewed()
    {
        ensureGuiApp();
        beam.jobFolder = folder.path();
        member.Member = &beam.comp;
        member.Calc = &beam.calc;
        member.Timber = &beam.timber;
        member.SystemPath = shippedData();
        // The beam must have its job folder before this and be calculated before a dialog opens,
        // since the view reads the results through member.Calc.
        beam.calculate();
        // The outer key is the axis, the inner numbers are load cases. Load case 2 is left out on
        // purpose of the list, so a button's position and its load case differ: the second button
        // stands for load case 3.
        outputs.headings[1] = {{1, "Dead"}, {3, "Dead + Live"}, {4, "Dead + Wind"}};
        outputs.headings[2] = {{1, "Lateral"}};
        outputs.pages = [](KXCanvas& Canvas, DetailedCalcsRequest& R) {
            Canvas.textOut(10, 10, QStringLiteral("Load case %1").arg(R.LoadCase));
            // The rectangle is 500 px wide, from x = 100 to 600. The click positions in the first
            // test are worked out from these edges and from the scale set next.
            NewKelvraGraf::AddSelectRectData(TRect{100, 40, 600, 90}, 1, QString(), *R.SelectRects);
            R.DiagramScale = 0.1;
            R.PrintLocation.BotY = 3000;
            return true;
        };
        outputs.printout = [](TKELVRAPrinter& Printer, const PrintCalcsRequest& R) {
            // Both ends are included and a new page is started between cases, not before the
            // first. Cases 1 to 4 give four pages, and a first case equal to the last gives one.
            for (int lc = R.FirstLoadCase; lc <= R.LastLoadCase; ++lc) {
                if (lc > R.FirstLoadCase)
                    Printer.NewPage();
                Printer.GetCanvas().textOut(200, 200, QStringLiteral("Calculation of load case %1").arg(lc));
            }
            return true;
        };
    }

    // Runs Act on the open dialog and returns after it has closed. Act may therefore capture the
    // test's locals by reference.
    void open(std::function<void(TKelvraCompResultsDlg&)> Act)
    {
        // The timer has to be set before the dialog is shown, because the show call blocks. It
        // fires once, in the dialog's event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [Act = std::move(Act)] {
            auto* dialog = qobject_cast<TKelvraCompResultsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Act(*dialog);
            dialog->close();
        });
        ShowKelvraCompResultsDlg(nullptr, member, nullptr, nullptr, &printer);
    }
};

TEST(KelvraCompResultsDlg, ButtonsAxisAndClicksDriveTheView)
{
    Viewed v;
    // Stays false if the callback never reaches the dialog; without the check at the end, its
    // expectations could be skipped unnoticed.
    bool ran = false;
    v.open([&](TKelvraCompResultsDlg& d) {
        ran = true;
        // at least half the screen
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        EXPECT_GE(d.width(), screen.width() / 2);
        EXPECT_GE(d.height(), screen.height() / 2);
        // three buttons, the second for load case 3
        EXPECT_TRUE(d.LCButtons[2]->isVisibleTo(&d));
        // Three headings fill the buttons at indexes 0 to 2, so index 3 is the first one left
        // hidden.
        EXPECT_FALSE(d.LCButtons[3]->isVisibleTo(&d));
        EXPECT_EQ(d.LCButtons[1]->text(), QStringLiteral("Dead + Live"));
        EXPECT_EQ(d.LCButtons[0]->objectName(), QStringLiteral("DLButton"));
        // the pages grew the bitmap: rendered once more at the new size
        EXPECT_GE(d.bitmap().height(), 3000);
        EXPECT_TRUE(d.placeholder().isEmpty());
        d.LCButtons[1]->click();
        EXPECT_EQ(d.view().CurrentLC, 3);
        EXPECT_TRUE(d.LCButtons[1]->font().bold());
        EXPECT_FALSE(d.LCButtons[0]->font().bold());
        EXPECT_EQ(v.outputs.requests.last().LoadCase, 3);

        // a click on the member's line picks the nearest listed location:
        // the line starts at 100 + 500 div 8 = 162 px, so 300 px is
        // (300 - 162) px / 0.1 px per mm = 1380 mm along the level member
        d.LCButtons[0]->click();
        ASSERT_FALSE(d.view().Locations.isEmpty());
        d.PageClick(QPoint(300, 60));
        // The expected entry is computed with the view's own rule from 1380 mm, so the test does
        // not depend on which locations the calculation lists.
        const int nearest = KelvraCompResultsRules::NearestEntry(d.view().Locations, 1380);
        EXPECT_EQ(d.view().LocationText, d.view().Locations.at(nearest));
        EXPECT_FALSE(d.view().LocationText.isEmpty());
        EXPECT_FALSE(v.outputs.requests.last().Critical);
        ASSERT_NE(v.outputs.requests.last().Location, nullptr);
        EXPECT_EQ(d.LocationSelect->currentText(), d.view().LocationText);
        // left of the member's line: the critical calculation
        d.PageClick(QPoint(150, 60));
        EXPECT_TRUE(d.view().LocationText.isEmpty());
        EXPECT_TRUE(v.outputs.requests.last().Critical);
        // on no rectangle
        d.PageClick(QPoint(5, 2500));
        EXPECT_EQ(v.prompts.texts().last(), KelvraCompResultsRules::NoDetailsMessage);

        // an axis switch returns to load case 1
        d.AxisSelectClick(2);
        EXPECT_EQ(d.view().CurrentLC, 1);
        EXPECT_EQ(d.LCButtons[0]->text(), QStringLiteral("Lateral"));
        EXPECT_FALSE(d.LCButtons[1]->isVisibleTo(&d));
    });
    EXPECT_TRUE(ran);
}

TEST(KelvraCompResultsDlg, PrintsTheCurrentOrEveryLoadCaseToPdf)
{
    Viewed v;
    const QString current = v.folder.file(QStringLiteral("current.pdf"));
    const QString all = v.folder.file(QStringLiteral("all.pdf"));
    int combinations = 0;
    v.open([&](TKelvraCompResultsDlg& d) {
        d.LCButtons[1]->click();
        v.printer.SetPDFFileName(current);
        d.PrintCurrent();
        v.printer.SetPDFFileName(all);
        d.PrintAll();
        // Copied out here because the dialog is gone when the page counts are compared.
        combinations = d.view().NumberOfCombinations();
        // a job still open
        v.printer.SetPDFFileName(v.folder.file(QStringLiteral("open.pdf")));
        // BeginDoc without an end leaves the printer busy, so the next print request has to be
        // answered with a message. Abort then drops the open job before the fixture is torn down.
        v.printer.BeginDoc();
        d.PrintCurrent();
        EXPECT_EQ(v.prompts.texts().last(), KelvraCompResultsRules::PrintingMessage);
        v.printer.Abort();
    });
    EXPECT_EQ(pdfPages(current), 1);
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {current, QStringLiteral("-")})
                    .contains(QStringLiteral("Calculation of load case 3")));
    ASSERT_GE(combinations, 1);
    // The scripted printout makes one page per load case, so the page count equals the number of
    // cases asked for.
    EXPECT_EQ(pdfPages(all), combinations);
    const QString text = run(QStringLiteral("pdftotext"), {all, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Calculation of load case 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calculation of load case %1").arg(combinations)));
}

TEST(KelvraCompResultsDlg, WithoutTheOutputsThePagesSayTheyAreNotAvailable)
{
    Viewed v;
    DesignOutputServices::install(nullptr); // the default outputs; v.outputs puts itself back
    const QString pdf = v.folder.file(QStringLiteral("none.pdf"));
    v.open([&](TKelvraCompResultsDlg& d) {
        // the default headings are the calculation's labels
        EXPECT_EQ(d.placeholder(), DesignOutputServices::PagesNotAvailable);
        v.printer.SetPDFFileName(pdf);
        d.PrintCurrent();
        EXPECT_FALSE(v.printer.Printing());
    });
    EXPECT_EQ(v.prompts.texts().last(), DesignOutputServices::PagesNotAvailable);
    // Passes when there is no file and also when a file without a readable page is left behind,
    // for which pdfPages gives 0 or -1.
    EXPECT_FALSE(QFile::exists(pdf) && pdfPages(pdf) > 0);
}

} // namespace

TEST(KelvraCompResultsDlg, TheElementDialogsCalculationsPrintToAChosenPdfWithNoPrinterQueue)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer queue is installed; this is the path without one";
    Viewed v;
    const QDir data(shippedData());
    // Makes the test folder stand in for the program folder, so that the settings saved below go
    // into a copy of the shipped data.
    for (const QString& name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), v.folder.file(name));
    const QString pdf = v.folder.file(QStringLiteral("calcs.pdf"));
    ScriptedDrawingChooser chooser(pdf);
    int combinations = 0;
    bool ran = false;
    // Same scheme as Viewed::open, written out because the dialog is opened here by
    // ShowDetailedCalcsOf, with no printer from the fixture.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TKelvraCompResultsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        dialog->PrintAll();
        combinations = dialog->view().NumberOfCombinations();
        dialog->close();
    });
    // the settings file still names the job open before: the file is named
    // after the job open now, beside it
    {
        TLumoraSystemData settings(v.folder.path(), nullptr);
        settings.PutLastFileName(v.folder.path(), QStringLiteral("HH-0007"));
        ASSERT_TRUE(settings.Save(v.folder.path()));
    }
    const QString jobFolder = v.folder.path() + QStringLiteral("Jobs/");
    ASSERT_TRUE(QDir().mkpath(jobFolder));
    // as the joist, bearer and beam dialogs open it: the program folder's
    // settings, the job open and a printer of the view's own
    ShowDetailedCalcsOf(nullptr, v.folder.path(), jobFolder, QStringLiteral("Sample House"), v.beam.comp, v.beam.calc,
                        {});
    ASSERT_TRUE(ran);
    ASSERT_EQ(chooser.asked.size(), 1);
    // The recorded question is the proposed path, a space and the filter. The name comes from
    // "Sample House", not from the "HH-0007" stored in the settings.
    EXPECT_EQ(chooser.asked.first(), jobFolder + QStringLiteral("Sample House Member Calculations.pdf *.pdf"))
        << chooser.asked.first().toStdString();
    EXPECT_FALSE(v.prompts.texts().join(u'|').contains(PrinterMessages::NoPDFFile));
    ASSERT_GE(combinations, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), combinations);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (int lc = 1; lc <= combinations; ++lc)
        EXPECT_TRUE(text.contains(QStringLiteral("Calculation of load case %1").arg(lc))) << lc;
}
