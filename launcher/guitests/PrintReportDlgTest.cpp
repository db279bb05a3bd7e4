#include "launcher/MenuPrintReportDlg.h"

#include "launcher/LauncherFileChooser.h"
#include "launcher/MenuMain.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QPagedPaintDevice>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>

using MenuPrintReportDlg::TVantreesPrintReportDlg;

namespace {

class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Saves to the name offered in the folder offered.
class OfferedName final : public TakeoffFileChooser {
public:
    QString offered;
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
    QString SaveDrawingFile(const QString& Folder, const QString& Name, const QString&) override
    {
        offered = QDir(Folder).filePath(Name);
        return offered;
    }
};

// A job "J1" in a program folder: its header, and what the test adds.
struct ReportJob {
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};

    ReportJob()
    {
        ensureGuiApp();
        client.PutJobName(QStringLiteral("Lot 12"));
        client.PutClientName(QStringLiteral("Acme Homes"));
        client.PutDetailerName(QStringLiteral("Dee"));
        client.PutPrintDate(DateTimeValue::fromDate(QDate(2026, 12, 1)));
    }
    TakeoffDialogContext context()
    {
        TakeoffDialogContext c;
        c.SystemPath = folder.path();
        c.DataBaseSystemPath = folder.path();
        c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = folder.path();
        c.FName = QStringLiteral("J1");
        c.SystemData = &settings;
        c.ClientData = &client;
        c.Printer = &printer;
        return c;
    }
    void designMarks()
    {
        TDesignData d;
        d.InitDesignRecord();
        d.PutMark(QStringLiteral("B1"));
        d.PutStructuralCategory(2);
        ASSERT_TRUE(d.SaveMark(folder.path(), QStringLiteral("J1"), folder.path()));
    }
    void connections()
    {
        QFile catalogue(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_two.sys"));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        folder.write(QStringLiteral("CONNECT DATA.SYS"), catalogue.readAll());
        TSelectedDetails details;
        details.PutConnectDetails(QStringLiteral("FB1,FB2,"), QStringLiteral("JH45.BMP"), QStringLiteral("Both ends"),
                                  1);
        ASSERT_TRUE(details.Save(folder.path(), QStringLiteral("J1")));
    }
};

QString pdfText(const QString& File)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), File, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Records what the run is asked to print.
class RecordingPrintouts final : public WholeJobPrintouts {
public:
    QStringList calls;
    bool SelectPrinter(bool Pdf) override
    {
        calls << (Pdf ? QStringLiteral("PDF") : QStringLiteral("A4"));
        return true;
    }
    bool CheckServicesThroughSolidTimber() override { return true; }
    bool CheckOkToPrint() override { return true; }
    bool CanPrintToScale(bool& s) override
    {
        s = true;
        return true;
    }
    bool TemplateUsesTakeoffVariables(const QString&) override { return false; }
    void PrintStandardDocuments(const QStringList& n, int, bool, const PrintRunPage&) override
    {
        calls << QStringLiteral("templates ") + n.join(u',');
    }
    void PrintDesignMemberSchedule(const PrintRunPage&) override { calls << QStringLiteral("design schedule"); }
    void PrintDesignMarksOfTakeoff(const PrintRunPage&) override { calls << QStringLiteral("design marks"); }
    void PrintReactionSummary(bool f, const PrintRunPage&) override
    {
        calls << QStringLiteral("reactions %1").arg(f);
    }
    void PrintSelectedSchedule(const PrintRunPage&) override {}
    void PrintConnectionSchedule(const PrintRunPage&) override {}
    void PrintBracingForceSummary(const PrintRunPage&) override {}
    void PrintAllTieDownMarks(const PrintRunPage&) override {}
    bool LevelHasPlan(int, TakeoffPlanKind) override { return false; }
    void DisplayPlan(int, TakeoffPlanKind, bool, const PrintRunPage&) override {}
    bool DisplaySchedule(int, TakeoffScheduleKind, OrderSource, OrderCosts, bool, bool, const PrintRunPage&) override
    {
        return false;
    }
    bool CertificationTemplateExists() override { return false; }
    void PrintCertificationTemplate(int, const QString&, bool, const PrintRunPage&) override {}
    void PrintCertificationPage(int last, bool, const PrintRunPage&) override
    {
        calls << QStringLiteral("certification %1").arg(last);
    }
    void OpenWarranty() override {}
    void SetA4Paper() override {}
    void PrintA3Sheet(int, bool, PrintRunPages&) override {}
    void SetDetailerAndPrintDate(const QString& d, TDateTime) override { calls << QStringLiteral("designer ") + d; }
    void SetPrintFont(const PrintRunPage&) override {}
};

} // namespace

TEST(PrintReportDlg, DesignMarksOnlyShowsTheItemsAndPrintsWhatIsTicked)
{
    ReportJob job;
    job.designMarks();
    job.settings.PutUserInList(1, QStringLiteral("Ann"));
    job.printer.SetPDFFileName(job.folder.file(QStringLiteral("out.pdf")));
    TVantreesPrintReportDlg dialog(nullptr, job.context(), true);
    RecordingPrintouts printouts;
    dialog.SetPrintouts(&printouts);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Report"));
    EXPECT_TRUE(dialog.findChild<QGroupBox*>(QStringLiteral("ItemsToPrint"))->isVisible());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("QuickPrintGroupBox"))->isVisible());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("LevelsToPrintGroupBox"))->isVisible());
    EXPECT_TRUE(dialog.optionButton(QuickPrintOption::SelectItems)->isChecked());
    EXPECT_FALSE(dialog.optionButton(QuickPrintOption::CostedReport)->isEnabled());
    EXPECT_TRUE(dialog.itemBox(QStringLiteral("PrintQDMEmberScheduleSelect"))->isEnabled());
    EXPECT_FALSE(dialog.itemBox(QStringLiteral("PrintFloorJoistSelect"))->isEnabled());
    EXPECT_TRUE(dialog.itemBox(QStringLiteral("PrintCertificationSelect"))->isEnabled());
    EXPECT_TRUE(dialog.printButton()->isEnabled());
    // nothing ticked: the run's message, and the dialog stays
    ScriptedPrompts prompts;
    dialog.PrintClick(false);
    EXPECT_EQ(prompts.texts(), QStringList{WholeJobPrintRun::NothingMessage});
    EXPECT_TRUE(dialog.isVisible());
    dialog.itemBox(QStringLiteral("PrintQDMEmberScheduleSelect"))->setChecked(true);
    dialog.itemBox(QStringLiteral("PrintCertificationSelect"))->click();
    dialog.PrintClick(false);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printouts.calls, (QStringList{QStringLiteral("A4"), QStringLiteral("A4"), QStringLiteral("designer Dee"),
                                            QStringLiteral("design schedule"), QStringLiteral("certification 2")}));
}

// The design marks printed from the launcher come out as the design
// program prints them: the schedule's cross-sections and bearing notes and
// the summary's notes, none of them a stand-in.
TEST(PrintReportDlg, TheDesignMarksPrintWithTheDesignProgramsOwnNotesAndSections)
{
    ReportJob job;
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    for (const char* file : {"TimbProp.dta", "Timbprop.sys", "VANR TIMBER LIST.SYS", "ZODURUDIV.IVA"})
        QFile::copy(data + QLatin1String(file), job.folder.file(QLatin1String(file)));
    job.settings.PutLastFileName(job.folder.path(), QStringLiteral("J1"));
    TDesignData d;
    d.InitDesignRecord();
    TDesignRecord r = d.GetDesignDataRecord();
    r.Mark = QStringLiteral("B1");
    r.MasterMark = QStringLiteral("BR1");
    r.Description = QStringLiteral("Bearer");
    r.Timber = QStringLiteral("Seasoned Hardwood");
    r.Grade = QStringLiteral("F17");
    r.Depth = 200;
    r.Width = 50;
    r.SpanString = QStringLiteral("3000");
    r.BearingString = QStringLiteral("50 100");
    r.MemberCalculated = r.MemberOK = true;
    d.PutDesignDataRecord(r);
    ASSERT_TRUE(d.SaveMark(job.folder.path(), QStringLiteral("J1"), job.folder.path()));
    const QString pdf = job.folder.file(QStringLiteral("marks.pdf"));
    job.printer.SetPDFFileName(pdf);
    ScriptedPrompts prompts;
    TVantreesPrintReportDlg dialog(nullptr, job.context(), true);
    dialog.show();
    dialog.itemBox(QStringLiteral("PrintQDMEmberScheduleSelect"))->setChecked(true);
    dialog.itemBox(QStringLiteral("PrintQDMemberSummarySelect"))->setChecked(true);
    dialog.PrintClick(false);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << prompts.texts().join(u'|').toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bearing lengths = 50 mm"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("not available yet"))) << text.toStdString();
}

TEST(PrintReportDlg, PrintPdfWritesTheBracketsAndTheCertificationPageToTheJobsReport)
{
    ReportJob job;
    job.connections();
    // the user's signature, not shown in this report
    QImage signature(80, 20, QImage::Format_RGB32);
    signature.fill(Qt::blue);
    const QString signatureFile = job.folder.file(QStringLiteral("sig.png"));
    ASSERT_TRUE(signature.save(signatureFile));
    job.settings.PutCurrUserSignatureFile(signatureFile);
    OfferedName chooser;
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    TVantreesPrintReportDlg dialog(nullptr, job.context(), true);
    dialog.show();
    QCheckBox* brackets = dialog.itemBox(QStringLiteral("PrintBracketsSelect"));
    ASSERT_TRUE(brackets->isEnabled());
    brackets->setChecked(true);
    dialog.itemBox(QStringLiteral("PrintCertificationSelect"))->click();
    QCheckBox* showSignature = dialog.itemBox(QStringLiteral("ShowSignatureGraphicSelect"));
    ASSERT_TRUE(showSignature->isChecked() && showSignature->isEnabled());
    showSignature->setChecked(false);
    ScriptedPrompts prompts;
    dialog.PrintClick(true);
    TakeoffDialogServices::install(previous);
    // the run's choice left the settings' signature as it was
    EXPECT_EQ(job.settings.GetCurrUserSignatureFile(), signatureFile);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
    EXPECT_EQ(chooser.offered, job.folder.file(QStringLiteral("J1 Report.pdf")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(job.printer.Printing());
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), chooser.offered});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    const QString text = pdfText(chooser.offered);
    // the brackets numbered 2 and the certification page 1, stating page 2
    EXPECT_TRUE(text.contains(QStringLiteral("FB1,FB2,"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BEAM DESIGN CRITERIA & ASSUMPTIONS")));
    EXPECT_TRUE(text.contains(QStringLiteral("page numbers 2 - 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Acme Homes")));
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.front().contains(QStringLiteral("FB1,FB2,")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("BEAM DESIGN CRITERIA")));
    // and no signature drawn: the report holds no picture
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chooser.offered});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList listed = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(listed.size(), 2) << "only the heading lines: " << listed.join(u'\n').toStdString();
}

// "Print" with no printer queue: the A4 printer is the file printer, and
// the launcher names each document's PDF file through its chooser.
TEST(PrintReportDlg, PrintOnTheFilePrinterAsksTheLaunchersChooserForTheFile)
{
    ReportJob job;
    job.connections();
    job.settings.PutLastFileName(job.folder.path(), QStringLiteral("J1"));
    job.settings.PutCurrentPrinter(PrintToPDFPrinter);
    ASSERT_TRUE(job.settings.Save(job.folder.path(), nullptr));
    MenuMain::TMainForm launcher(job.folder.path());
    OfferedName chooser;
    TakeoffFileChooser* const before = TakeoffDialogServices::install(&chooser);
    TakeoffDialogContext context = job.context();
    context.Printer = nullptr; // the program's own printer object
    ScriptedPrompts prompts;
    TVantreesPrintReportDlg dialog(nullptr, context, true);
    dialog.show();
    dialog.itemBox(QStringLiteral("PrintBracketsSelect"))->setChecked(true);
    dialog.PrintClick(false);
    TakeoffDialogServices::install(before);
    EXPECT_EQ(chooser.offered, QDir(job.folder.path()).filePath(QStringLiteral("J1 Report.pdf")));
    ASSERT_TRUE(QFileInfo::exists(chooser.offered)) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(pdfText(chooser.offered).contains(QStringLiteral("FB1,FB2,")));
    EXPECT_FALSE(KELVRAPrinter()->Printing());
}

// The choices of a takeoff job are taller and wider than a small screen:
// the dialog keeps to the screen and its print buttons stay in view.
TEST(PrintReportDlg, TheDialogKeepsToTheScreenWithItsButtonsInView)
{
    ReportJob job;
    job.designMarks();
    TVantreesPrintReportDlg dialog(nullptr, job.context(), true);
    dialog.show();
    dialog.optionButton(QuickPrintOption::SelectItems)->click();
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    for (QPushButton* button : {dialog.printButton()}) {
        const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        EXPECT_TRUE(dialog.rect().contains(place)) << place.y() << " in " << dialog.height();
        EXPECT_TRUE(button->isVisible());
    }
}

// The launcher's chooser saves the report's PDF: the job's report name is
// offered, and a name typed without ".pdf" gets it.
TEST(PrintReportDlg, TheLaunchersChooserSavesTheReportPdf)
{
    ensureGuiApp();
    TestFolder folder;
    LauncherFileChooser chooser;
    QString offered, caption;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        caption = dialog->windowTitle();
        offered = dialog->selectedFiles().value(0);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(QStringLiteral("Typed"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = chooser.SaveDrawingFile(folder.path(), QStringLiteral("J1 Report.pdf"), QStringLiteral("*.pdf"));
    EXPECT_EQ(caption, QStringLiteral("Save As PDF"));
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("J1 Report.pdf"));
    EXPECT_EQ(chosen, folder.file(QStringLiteral("Typed.pdf")));
}

namespace {

// One supply line of a joist area: its mark, supply length (m) and count.
struct SupplyLine {
    QString mark;
    double metres = 0;
    int count = 0;
    bool operator==(const SupplyLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SupplyLine& line)
{
    return out << line.mark.toStdString() << ' ' << line.metres << " m x " << line.count;
}

// The joist rows of a printed member schedule page: a row names its mark
// and holds joist numbers, a supply length of three decimals and a count;
// a row without a mark goes on the mark above it.
QList<SupplyLine> printedJoistLines(const QString& Page)
{
    static const QRegularExpression row(QStringLiteral(
        R"(^\s*(J\d+)?\s+(?:\S.*?\s)?(\d+(?:,\d+)*)\s+(\d+\.\d{3})\s+(\d+)\s+Butts into)"));
    QList<SupplyLine> lines;
    QString mark;
    for (const QString& line : Page.split(u'\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch())
            continue;
        if (!m.captured(1).isEmpty())
            mark = m.captured(1);
        lines.append({mark, m.captured(3).toDouble(), m.captured(4).toInt()});
    }
    return lines;
}

// The shipped sample job in a program folder, its header read as the
// launcher reads it, and the launcher's report over it.
struct SampleReport {
    TestFolder folder;
    QString jobs = folder.path() + QStringLiteral("Jobs/");
    QString sample = QStringLiteral("Sample House");
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    ScriptedPrompts prompts;

    void SetUp()
    {
        ensureGuiApp();
        EXPECT_EQ(copyShippedData(folder.path()), QString());
        settings.PutLastFileName(jobs, sample);
        settings.PutUserInList(1, QStringLiteral("Bob"));
        settings.PutUserDetailsUserStr(QStringLiteral("Bob"));
        ASSERT_TRUE(client.Load(jobs, sample, folder.path(), settings, 0, false, false));
    }
    TakeoffDialogContext context()
    {
        TakeoffDialogContext c;
        c.SystemPath = folder.path();
        c.DataBaseSystemPath = folder.path();
        c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = jobs;
        c.FName = sample;
        c.SystemData = &settings;
        c.ClientData = &client;
        c.Printer = &printer;
        return c;
    }
    // "Print PDF" of the items Choose ticks on "Select items to print";
    // the pages of the PDF
    QStringList print(const std::function<void(TVantreesPrintReportDlg&)>& Choose)
    {
        OfferedName chooser;
        TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
        {
            TVantreesPrintReportDlg dialog(nullptr, context(), true);
            dialog.show();
            dialog.optionButton(QuickPrintOption::SelectItems)->click();
            Choose(dialog);
            dialog.PrintClick(true);
        }
        TakeoffDialogServices::install(previous);
        EXPECT_EQ(chooser.offered, jobs + QStringLiteral("Sample House Report.pdf"));
        return pdfText(chooser.offered).split(u'\f', Qt::SkipEmptyParts);
    }
    // the job as the takeoff program opens it (its outputs installed from
    // here on)
    std::unique_ptr<TakeoffJobSession> openInTheTakeoff()
    {
        TakeoffProgramSetup::SetUp();
        auto session = std::make_unique<TakeoffJobSession>(folder.path());
        session->MakeFileCurrent(jobs + sample + QStringLiteral(".TCT"));
        EXPECT_EQ(session->LoadJob(jobs, sample, QSize(1000, 800), 25), TakeoffJobSession::JobLoad::Loaded);
        return session;
    }
};

QString pageWith(const QStringList& Pages, const QString& Title)
{
    for (const QString& page : Pages)
        if (page.contains(Title))
            return page;
    return {};
}

} // namespace

// The launcher's "Reports" on the shipped sample job. The launcher installs
// no takeoff outputs of its own (the takeoff and design programs do), and
// the report loads the job's takeoff itself: its joists are laid out and
// its member schedule and order are printed as the takeoff program has
// them, not left empty.
TEST(PrintReportDlg, TheLaunchersReportOfTheSampleJobPrintsItsJoistScheduleAndOrder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // as in the launcher program
    ASSERT_EQ(takeoffOutputs(), nullptr);
    SampleReport report;
    ASSERT_NO_FATAL_FAILURE(report.SetUp());
    // should the report miss the sizes' costs it asks whether to go on
    report.prompts.script(mrYes);
    const QStringList pages = report.print([](TVantreesPrintReportDlg& dialog) {
        // the items a user finds ticked: the floor joist plan, the member
        // schedule and the combined uncosted order
        ASSERT_TRUE(dialog.itemBox(QStringLiteral("PrintTakeoffUnCostedMemberSchedule"))->isChecked());
        ASSERT_TRUE(dialog.itemBox(QStringLiteral("PrintTakeoffUnCostedOrderSchedule"))->isChecked());
    });
    // the dialog left no outputs of its own installed
    EXPECT_EQ(takeoffOutputs(), nullptr);
    const QString schedulePage = pageWith(pages, QStringLiteral("MEMBER SCHEDULE, 1st Floor"));
    ASSERT_FALSE(schedulePage.isEmpty()) << pages.join(QStringLiteral("\n----\n")).toStdString();
    const QList<SupplyLine> printed = printedJoistLines(schedulePage);

    // the takeoff program opens the same job: its member schedule's supply
    // lines are what the report must print
    const std::unique_ptr<TakeoffJobSession> session = report.openInTheTakeoff();
    QList<SupplyLine> expected;
    std::map<int, double> metresOfDepth;   // lineal metres of each joist depth
    for (const TSchedulePointer& e : session->TakeoffData.GetStartMemberSchedule()) {
        if (!e.Mark.startsWith(u'J'))
            continue;
        for (const TSupplyListRecord& s : e.NewSupplyList) {
            const double metres = s.SupplyLength.toDouble();
            expected.append({e.Mark, metres, s.Count});
            metresOfDepth[e.Depth] += metres * s.Count;
        }
    }
    ASSERT_GE(expected.size(), 2);
    EXPECT_EQ(printed, expected);

    // the order lists each joist size with the lineal metres of its lines
    const QString orderPage = pageWith(pages, QStringLiteral("ORDER SCHEDULE, 1st Floor"));
    ASSERT_FALSE(orderPage.isEmpty()) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (const auto& [depth, metres] : metresOfDepth) {
        SCOPED_TRACE(depth);
        const QRegularExpression size(
            QStringLiteral(R"(%1x35 MGP10 Radiata Pine(?:.|\n)*?Total Length\s+(\d+\.\d{2}) lm)").arg(depth));
        const QRegularExpressionMatch m = size.match(orderPage);
        ASSERT_TRUE(m.hasMatch()) << orderPage.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), metres, 0.005);
    }
}

// The sample job's member schedule orders, for each joist area, the joists
// that fit between its walls at the area's spacing, each at the clear span
// between the faces of the walls it bears on: worked out here from the wall
// faces of the plan, not from the layout. The front area J1 bears on the
// front wall and the internal wall; the back area J2 on the internal wall
// and the back walls, its joists past the step out of the back right corner
// short. The joists are set out one spacing from the start of the set-out
// wall's inner face (the front wall for J1, the internal wall for J2), and
// those that run along the side walls are not over a support and not
// ordered as joists.
TEST(PrintReportDlg, TheSampleJobsScheduleOrdersTheJoistsThatFitBetweenItsWalls)
{
    SampleReport report;
    ASSERT_NO_FATAL_FAILURE(report.SetUp());
    const std::unique_ptr<TakeoffJobSession> session = report.openInTheTakeoff();
    const TTakeoffData& job = session->TakeoffData;
    const QList<TWallData>& external = job.GetTakeoffWallData().GetStartExternalWall(1);
    ASSERT_EQ(external.size(), 6);
    ASSERT_EQ(job.GetTakeoffWallData().GetStartInternalWall(1).size(), 1);
    const int internal = job.GetTakeoffWallData().GetStartInternalWall(1).first().SearchMark;
    const auto innerFace = [&job](int Mark) {
        QPoint s, e;
        EXPECT_TRUE(job.GetLineMarkInternalActual(Mark, 1, s, e)) << Mark;
        return QLine(s, e);
    };
    QPoint s, e;
    job.GetLineMarkExternalActual(internal, 1, s, e);
    const QLine internalOther(s, e);
    // the outline runs front, right side, step back, step side, back, left side
    const int front = innerFace(external[0].SearchMark).y1();
    const int right = innerFace(external[1].SearchMark).x1();
    const int stepBack = innerFace(external[2].SearchMark).y1();
    const int stepSide = innerFace(external[3].SearchMark).x1();
    const int back = innerFace(external[4].SearchMark).y1();
    const int left = innerFace(external[5].SearchMark).x1();
    const int internalFront = std::min(innerFace(internal).y1(), internalOther.y1());
    const int internalBack = std::max(innerFace(internal).y1(), internalOther.y1());
    ASSERT_LT(left, stepSide);
    ASSERT_LT(stepSide, right);
    ASSERT_LT(front, internalFront);
    ASSERT_LT(internalBack, stepBack);
    ASSERT_LT(stepBack, back);

    const int spacing = 450;
    // joist lines First + k x spacing strictly between the two faces
    const auto between = [spacing](int First, int From, int To) {
        int n = 0;
        for (int x = First - 100 * spacing; x < To; x += spacing)
            n += x > From ? 1 : 0;
        return n;
    };
    const int j1First = innerFace(external[0].SearchMark).x1() + spacing;
    const int j2First = innerFace(internal).x1() + spacing;
    struct Line {
        QString mark;
        int actual;   // mm
        int count;
        bool operator==(const Line&) const = default;
    };
    const QList<Line> expected = {
        {QStringLiteral("J1"), internalFront - front, between(j1First, left, right)},
        {QStringLiteral("J2"), back - internalBack, between(j2First, left, stepSide)},
        {QStringLiteral("J2"), stepBack - internalBack, between(j2First, stepSide, right)},
    };
    QList<Line> scheduled;
    for (const TSchedulePointer& entry : job.GetStartMemberSchedule()) {
        if (!entry.Mark.startsWith(u'J'))
            continue;
        for (const TSupplyListRecord& line : entry.NewSupplyList)
            scheduled.append({entry.Mark, int(std::lround(line.ActualLength1.toDouble() * 1000)), line.Count});
    }
    const auto show = [](const QList<Line>& Lines) {
        QStringList t;
        for (const Line& l : Lines)
            t.append(QStringLiteral("%1 %2 mm x %3").arg(l.mark).arg(l.actual).arg(l.count));
        return t.join(QStringLiteral(", ")).toStdString();
    };
    EXPECT_EQ(scheduled, expected) << show(scheduled) << "\n  expected " << show(expected);
    // each supply line is long enough for its clear span
    for (const TSchedulePointer& entry : job.GetStartMemberSchedule()) {
        if (!entry.Mark.startsWith(u'J'))
            continue;
        for (const TSupplyListRecord& line : entry.NewSupplyList) {
            EXPECT_GE(line.SupplyLength.toDouble(), line.ActualLength1.toDouble()) << entry.Mark.toStdString();
        }
    }
}

// The launcher's report prices the sample job's order as the takeoff
// program does: the sizes have their unit costs from the job's cost
// profile, so nothing is asked and the costed order holds every line's
// cost.
TEST(PrintReportDlg, TheLaunchersReportOfTheSampleJobPricesItsOrderAsTheTakeoffDoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    SampleReport report;
    ASSERT_NO_FATAL_FAILURE(report.SetUp());
    const QStringList pages = report.print([](TVantreesPrintReportDlg& dialog) {
        dialog.itemBox(QStringLiteral("PrintFloorJoistSelect"))->setChecked(false);
        dialog.itemBox(QStringLiteral("PrintTakeoffUnCostedMemberSchedule"))->setChecked(false);
        dialog.itemBox(QStringLiteral("PrintTakeoffUnCostedOrderSchedule"))->setChecked(false);
        dialog.itemBox(QStringLiteral("PrintTakeoffCostedOrderBuySchedule"))->setChecked(true);
    });
    EXPECT_TRUE(report.prompts.texts().isEmpty()) << report.prompts.texts().join(u'\n').toStdString();
    const QString orderPage = pageWith(pages, QStringLiteral("ORDER SCHEDULE, 1st Floor"));
    ASSERT_FALSE(orderPage.isEmpty()) << pages.join(QStringLiteral("\n----\n")).toStdString();

    // each size at the takeoff's unit cost per lineal metre, over the
    // lineal metres of its supply lines
    const std::unique_ptr<TakeoffJobSession> session = report.openInTheTakeoff();
    std::map<int, std::pair<double, double>> sizes;   // depth: unit cost ($/m), lineal metres
    for (const TSchedulePointer& e : session->TakeoffData.GetStartMemberSchedule()) {
        if (!e.Mark.startsWith(u'J'))
            continue;
        ASSERT_GT(e.UnitCost_, 0) << e.Mark.toStdString();
        sizes[e.Depth].first = e.UnitCost_;
        for (const TSupplyListRecord& s : e.NewSupplyList)
            sizes[e.Depth].second += s.SupplyLength.toDouble() * s.Count;
    }
    ASSERT_EQ(sizes.size(), 2u);
    double total = 0;
    for (const auto& [depth, size] : sizes) {
        SCOPED_TRACE(depth);
        const QRegularExpression line(QStringLiteral(R"(%1x35 MGP10 Radiata Pine(?:.|\n)*?@ Unit Cost of \$(\d+\.\d{2}) )"
                                                     R"(per lm(?:.|\n)*?Total Length\s+(\d+\.\d{2}) lm\s+\$(\d+\.\d{2}))")
                                          .arg(depth));
        const QRegularExpressionMatch m = line.match(orderPage);
        ASSERT_TRUE(m.hasMatch()) << orderPage.toStdString();
        const auto [unit, metres] = size;
        EXPECT_NEAR(m.captured(1).toDouble(), unit, 0.005);
        EXPECT_NEAR(m.captured(2).toDouble(), metres, 0.005);
        EXPECT_NEAR(m.captured(3).toDouble(), unit * metres, 0.005);
        total += unit * metres;
    }
    const QRegularExpression floorTotal(QStringLiteral(R"(Total Cost of 1st Floor = \$(\d+\.\d{2}))"));
    const QRegularExpressionMatch m = floorTotal.match(orderPage);
    ASSERT_TRUE(m.hasMatch()) << orderPage.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), total, 0.005);
}

// "Print" of the site issue plans and the uncosted order with no printer
// queue: the report and each level's sheet are print jobs of their own on
// the file printer, each offered under its own name, so that accepting the
// names offered keeps every document: the A4 report with the order and the
// A3 sheet of the level.
TEST(PrintReportDlg, OnTheFilePrinterTheReportAndEachSheetAreOfferedTheirOwnFiles)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    SampleReport report;
    ASSERT_NO_FATAL_FAILURE(report.SetUp());
    report.settings.PutCurrentPrinter(PrintToPDFPrinter);
    report.settings.PutA3Printer(PrintToPDFPrinter);
    ASSERT_TRUE(report.settings.Save(report.folder.path(), nullptr));
    MenuMain::TMainForm launcher(report.folder.path());
    struct OfferedNames final : TakeoffFileChooser {
        QStringList offered;
        QString OpenJobFile(const QString&) override { return {}; }
        QString SaveJobFile(const QString&, const QString&) override { return {}; }
        QString SaveDrawingFile(const QString& Folder, const QString& Name, const QString&) override
        {
            offered << QDir(Folder).filePath(Name);
            return offered.last();
        }
    } chooser;
    TakeoffFileChooser* const before = TakeoffDialogServices::install(&chooser);
    TakeoffDialogContext context = report.context();
    context.Printer = nullptr; // the program's own printer object
    {
        TVantreesPrintReportDlg dialog(nullptr, context, true);
        dialog.show();
        ASSERT_TRUE(dialog.optionButton(QuickPrintOption::SiteIssuePlansUncSch)->isChecked());
        dialog.PrintClick(false);
    }
    TakeoffDialogServices::install(before);
    EXPECT_TRUE(report.prompts.texts().isEmpty()) << report.prompts.texts().join(u'\n').toStdString();
    ASSERT_EQ(chooser.offered, (QStringList{report.jobs + QStringLiteral("Sample House Report.pdf"),
                                            report.jobs + QStringLiteral("Sample House Site Issue Plan 1st Floor.pdf")}));
    const auto info = [](const QString& File) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {File});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString a4 = info(chooser.offered.at(0));
    const QString a3 = info(chooser.offered.at(1));
    EXPECT_TRUE(a4.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)")))) << a4.toStdString();
    EXPECT_TRUE(a4.contains(QStringLiteral("(A4)"))) << a4.toStdString();
    EXPECT_TRUE(a3.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)")))) << a3.toStdString();
    EXPECT_TRUE(a3.contains(QStringLiteral("(A3)"))) << a3.toStdString();
    EXPECT_TRUE(pdfText(chooser.offered.at(0)).contains(QStringLiteral("ORDER SCHEDULE, 1st Floor")));
    EXPECT_TRUE(pdfText(chooser.offered.at(1)).contains(QStringLiteral("FLOOR JOIST PLAN 1st Floor")));
    EXPECT_FALSE(KELVRAPrinter()->Printing());
}

// Choosing a quick print option keeps the dialog as large as its choices
// (up to the screen) and shows every option whole: the dialog is not shrunk
// to its scroll area's size, which would hide the options behind scroll bars.
TEST(PrintReportDlg, ChoosingAQuickPrintOptionKeepsTheDialogsSize)
{
    ReportJob job;
    job.designMarks();
    TVantreesPrintReportDlg dialog(nullptr, job.context(), true);
    dialog.show();
    QApplication::processEvents();
    const QSize shown = dialog.size();
    const QRect screen = dialog.screen()->availableGeometry();
    for (const QuickPrintOption option : {QuickPrintOption::SiteIssuePlansMemberSchedule,
                                          QuickPrintOption::SiteIssuePlansComCer, QuickPrintOption::CostedReport,
                                          QuickPrintOption::SiteIssuePlansUncSch}) {
        SCOPED_TRACE(int(option));
        QRadioButton* button = dialog.optionButton(option);
        if (!button->isEnabled())
            continue;
        button->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), shown);
        EXPECT_LE(dialog.frameGeometry().width(), screen.width());
        // the quick print group shows whole in the dialog when the screen has room
        QWidget* quick = button->parentWidget();
        const QRect place(quick->mapTo(&dialog, QPoint(0, 0)), quick->size());
        if (quick->sizeHint().width() + 40 < screen.width()) {
            EXPECT_TRUE(dialog.rect().contains(place)) << place.width() << " in " << dialog.width();
        }
    }
}

// A job whose takeoff file is cut short: the reader says it could not be
// read, and the report offers none of the takeoff's plans, schedules or
// levels, so that no part of the takeoff is printed as the whole job; the
// job's other documents still print.
TEST(PrintReportDlg, ATakeoffThatDidNotLoadWholeIsNotOffered)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    SampleReport report;
    ASSERT_NO_FATAL_FAILURE(report.SetUp());
    for (const char* suffix : {".TOFN", ".TOF"}) {
        const QString name = QStringLiteral("Jobs/Sample House") + QLatin1String(suffix);
        const QByteArray whole = report.folder.read(name);
        ASSERT_GT(whole.size(), 400);
        report.folder.write(name, whole.left(whole.size() / 2));
    }
    OfferedName chooser;
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    {
        TVantreesPrintReportDlg dialog(nullptr, report.context(), true);
        dialog.show();
        ASSERT_EQ(report.prompts.texts().size(), 1) << report.prompts.texts().join(u'\n').toStdString();
        EXPECT_TRUE(report.prompts.texts().first().contains(QStringLiteral("Sample House.TOFN could not be read")))
            << report.prompts.texts().first().toStdString();
        EXPECT_EQ(dialog.levelList()->count(), 0);
        EXPECT_TRUE(dialog.optionButton(QuickPrintOption::SelectItems)->isChecked());
        for (const char* field : {"PrintBearerSelect", "PrintFloorJoistSelect", "PrintFloorSheetSelect",
                                  "PrintTakeoffUnCostedMemberSchedule", "PrintTakeoffUnCostedOrderSchedule",
                                  "PrintTakeoffCostedOrderBuySchedule", "PrintA3Plan"}) {
            SCOPED_TRACE(field);
            QCheckBox* box = dialog.itemBox(QString::fromLatin1(field));
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isEnabled());
            EXPECT_FALSE(box->isChecked());
        }
        // the design marks of the job print, and nothing of the takeoff
        QCheckBox* marks = dialog.itemBox(QStringLiteral("PrintQDMEmberScheduleSelect"));
        ASSERT_TRUE(marks->isEnabled());
        marks->setChecked(true);
        dialog.PrintClick(true);
    }
    TakeoffDialogServices::install(previous);
    const QString text = pdfText(chooser.offered);
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER SCHEDULE"))) << text.toStdString();
    for (const char* takeoff : {"ORDER SCHEDULE", "FLOOR JOIST PLAN", "MEMBER SCHEDULE, 1st Floor"})
        EXPECT_FALSE(text.contains(QLatin1String(takeoff))) << takeoff;
}
