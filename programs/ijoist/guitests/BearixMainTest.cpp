/*
 * Drives the real main window and its dialogs through whole user sessions, from the link file that
 * admits the program to the answer files and program starts at closing. Each test builds a fixture
 * that owns a temporary copy of the shipped data, then writes the link or exchange file, installs
 * scripted prompts and only then starts the window, since start-up reads those files and may
 * already raise messages. Program starts, desktop documents, job dialogs and printers are replaced
 * by recording or empty implementations, so results are read from their lists, from the window's
 * state and from files on disk. Modal dialogs are handled by a callback registered before the
 * action that opens them.
 */
#include "programs/ijoist/BearixDeleteSelectionsDlg.h"
#include "programs/ijoist/BearixNewDetailDlg.h"
#include "programs/ijoist/BearixSelectedDetailDlg.h"
#include "programs/ijoist/BearixShowSelectionsDlg.h"
#include "programs/ijoist/Bearixmain_.h"

#include "core/files/TKXIniFile.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps handing out events until Ms milliseconds have passed rather than stopping when the queue
// is empty, so timers and paints that fall due during the wait are handled too. Each round is
// limited to 10 ms, which keeps the overrun small.
void settle(int Ms = 50)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A printer system without queues: the list is empty, the default name is empty, and device mode
// and paint device are null. Printing can then only go to the printer object's PDF file.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Installs itself as the process-wide starter on construction and puts the previous one back on
// destruction. Instances must therefore end in the reverse order of their creation, which block
// scope gives.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        // Only the file name is kept, because the folder in front of it is a temporary one that
        // differs from run to run. Expectations can then be plain names such as "Lumora".
        started.append(QFileInfo(Program).fileName());
        return true;
    }
    bool openDocument(const QString& File) override
    {
        // Unlike program starts, documents keep their full path, so a test can tell that the twin
        // was opened from the right data folder.
        documents.append(File);
        return true;
    }
    QStringList started;
    QStringList documents;

private:
    ProgramStarter* m_previous = nullptr;
};

// Takes the place of the job dialogs by the same install and restore scheme as the starter. No
// window appears, and each request for client data is answered as accepted.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    ScriptedJobDialogs() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        // Only a new job needs data: it gets the name JOB, under Jobs/ in the system folder. For
        // an existing job the context is left as it is.
        if (NewJob) {
            Context.SystemData->PutLastFileName(Context.SystemPath + QStringLiteral("Jobs/"), QStringLiteral("JOB"));
            Context.ClientData->PutJobName(QStringLiteral("JOB"));
        }
        return true;
    }
    bool Available() const override { return true; }

private:
    TakeoffJobDialogs* m_previous = nullptr;
};

// The fixture of every test. Members are destroyed from the last to the first, so the window goes
// while the printer it points to, the installed starter and the job dialogs, and the data folder
// still exist. Keep window as the last member.
struct Spanza {
    TestFolder folder;
    RecordingStarter starter;
    ScriptedJobDialogs jobs;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    std::unique_ptr<Bearixmain_::TMainForm> window;

    // The application object must exist before the first widget. The window is not created here
    // but in start(), which leaves a test room to write link files or remove data first.
    Spanza()
    {
        ensureGuiApp();
        const QString failed = copyShippedData(folder.path());
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        for (const char* exe : {"Lumora", "VELTRUM", "LumoraTakeoff"}) {
            // The content does not matter, since the recording starter runs nothing. The files
            // only have to be present under these names with the owner's execute right.
            folder.write(QString::fromLatin1(exe), "program");
            QFile::setPermissions(folder.file(QString::fromLatin1(exe)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    // Writes the launcher's hand-over: a program number and the name of the host program. It must
    // come before start(), and the pair decides both whether the window is admitted and which
    // program is started at closing.
    void link(int Number, const QString& Host)
    {
        TKXIniFile ini(folder.file(QStringLiteral("LumoraLink.Dta")));
        ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
        ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
    }
    // The presence of this file puts the window in exchange mode. It too must be written before
    // start().
    void exchange() { folder.write(QStringLiteral("ConnectionLink.Dta"), "[Program]\r\nTakeOff=1\r\n"); }
    // Creates and shows the window, then waits for its first paint in at most 100 rounds of 10 ms,
    // about one second. The limit matters because a window that does not paint would otherwise
    // hang the test. Messages can come up in here, so the prompts have to be installed beforehand.
    Bearixmain_::TMainForm& start()
    {
        window = std::make_unique<Bearixmain_::TMainForm>(folder.path(), &printer);
        window->show();
        for (int i = 0; i < 100 && !window->firstPaintDone(); ++i)
            settle(10);
        settle();
        return *window;
    }
    QWidget* canvas() { return window->findChild<QWidget*>(QStringLiteral("DetailCanvas")); }
    // Gives the middle of a hot spot in canvas pixels: 10,20 .. 170,220 yields 90,120. An unknown
    // number records a failure and returns 0,0, so the test runs on and its later expectations may
    // fail as a consequence.
    QPoint centreOf(int SearchNum)
    {
        for (const TselectRect& r : window->hotSpots())
            if (r.Id == SearchNum)
                return QPoint((r.R.Left + r.R.Right) / 2, (r.R.Top + r.R.Bottom) / 2);
        ADD_FAILURE() << "no hot spot " << SearchNum;
        return {};
    }
    // Closing only hides the window. The object lives until the fixture ends, so its state can
    // still be read afterwards.
    void closeWindow()
    {
        window->close();
        settle();
    }
};

// Reads the answer file with Python's own INI parser instead of the program's, so that the format
// is checked by an independent reader. The values of the Selected section come back in file order,
// joined by a bar. If python3 cannot be run the result is empty.
QString answerByConfigParser(const QString& File)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
            {QStringLiteral("-c"), QStringLiteral("import configparser,sys\n"
                                                  "c=configparser.ConfigParser()\n"
                                                  "c.read(sys.argv[1])\n"
                                                  "print('|'.join(c['Selected'][k] for k in c['Selected']))"),
             File});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// Three refusals, each in a block of its own so that the prompts, starter and folder of one are
// gone before the next begins. The texts are compared whole, including the double space in the
// first.
TEST(BearixMain, LinkMessagesWordForWord)
{
    {
        Spanza s;
        ScriptedPrompts prompts;
        s.start();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("This program must be run from the  program.")});
        EXPECT_FALSE(s.window->isVisible());
        EXPECT_TRUE(s.starter.started.isEmpty());
    }
    {
        Spanza s;
        // The host name is written in lower case with its extension, while the message shows it as
        // VELTRUM. Number 5 is refused here and nothing is started.
        s.link(5, QStringLiteral("veltrum.exe"));
        ScriptedPrompts prompts;
        s.start();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("\"VELTRUM\" is already running.")});
        EXPECT_TRUE(s.starter.started.isEmpty());
    }
    {
        Spanza s;
        s.link(3, QStringLiteral("LUMORA.EXE"));
        // The file is taken away after the fixture has copied the shipped data and before the
        // window looks for it. Of the three refusals this is the one after which the host program
        // is started again.
        QFile::remove(s.folder.file("flordata.sys"));
        ScriptedPrompts prompts;
        s.start();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("File not found : flordata.sys\nRe-install \"LUMORA\".")});
        EXPECT_EQ(s.starter.started, QStringList{QStringLiteral("Lumora")});
    }
}

TEST(BearixMain, ProgramStartedAtClose)
{
    // One link and the program expected at closing. Number and host count together: 3 leads to
    // VELTRUM or to Lumora depending on the host, while under LUMORA.EXE a 1 leads to
    // LumoraTakeoff.
    struct Case {
        int number;
        const char* host;
        const char* started;
    };
    for (const Case& c : {Case{3, "veltrum.exe", "VELTRUM"}, Case{1, "LUMORA.EXE", "LumoraTakeoff"},
                          Case{3, "LUMORA.EXE", "Lumora"}}) {
        Spanza s;
        s.link(c.number, QString::fromLatin1(c.host));
        ScriptedPrompts prompts;
        s.start();
        // A refused window is hidden, so visibility shows that the link was accepted. The prompts
        // are printed on failure because they hold the reason.
        ASSERT_TRUE(s.window->isVisible()) << prompts.texts().join('|').toStdString();
        EXPECT_FALSE(s.window->ExchangeMode());
        s.closeWindow();
        // Comparing the whole list also proves that exactly one program was started.
        EXPECT_EQ(s.starter.started, QStringList{QString::fromLatin1(c.started)}) << c.number << c.host;
        EXPECT_TRUE(QFileInfo::exists(s.folder.file("Bearix.sys")));
    }
}

// Hot spot 4 is accepted before hot spot 1 on purpose: an answer sorted by number would put F1
// first, and only the order of choosing gives F8 first.
TEST(BearixMain, ExchangeModeAnswersInSelectionOrder)
{
    Spanza s;
    // The same link makes the window start LumoraTakeoff at closing in the test above. With the
    // exchange file beside it nothing may be started.
    s.link(1, QStringLiteral("LUMORA.EXE"));
    s.exchange();
    ScriptedPrompts prompts;
    s.start();
    ASSERT_TRUE(s.window->ExchangeMode());
    // accept hot spot 4 (F8) then hot spot 1 (F1) through the dialog
    for (int spot : {4, 1}) {
        // Has to be registered before the click, because the click opens a modal dialog and the
        // test cannot go on until that is closed.
        whenModal<TSelectedDetailDlg>([](TSelectedDetailDlg* d) { d->OKBtn->click(); });
        QTest::mouseClick(s.canvas(), Qt::LeftButton, {}, s.centreOf(spot));
        settle();
    }
    // both chosen details are outlined 2 pixels outside their hot spots, F8
    // although its drawing has a metafile twin
    for (const TselectRect& r : s.window->hotSpots()) {
        // Samples the outline at half height, 2 pixels left of the hot spot: for 10,20 .. 170,220
        // that is pixel 8,120. Every hot spot is looked at, so a red line around one that was not
        // chosen fails as well.
        const QRgb outline = s.window->canvasImage().pixel(r.R.Left - 2, (r.R.Top + r.R.Bottom) / 2);
        const bool chosen = r.Id == 4 || r.Id == 1;
        EXPECT_EQ(outline == qRgb(255, 0, 0), chosen) << r.Id;
    }
    s.closeWindow();
    EXPECT_TRUE(s.starter.started.isEmpty());
    // The exchange file must be used up by the session; left behind, it would put the next start
    // in exchange mode again.
    EXPECT_FALSE(QFileInfo::exists(s.folder.file("ConnectionLink.Dta")));
    // F8 has a metafile twin, which the composer places
    EXPECT_EQ(answerByConfigParser(s.folder.file("SelectedConnection.DTA")), QStringLiteral("F8.DXF|F1.DXF"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

// There is no link file here, so the exchange file alone admits the window. An answer is written
// even without a choice, and its bytes are fixed: the section, key 1 with an empty value, and CR
// LF line ends.
TEST(BearixMain, ExchangeModeWithNothingChosen)
{
    Spanza s;
    s.exchange();
    ScriptedPrompts prompts;
    s.start();
    s.closeWindow();
    EXPECT_EQ(s.folder.read("SelectedConnection.DTA"), QByteArray("[Selected]\r\n1=\r\n"));
    EXPECT_TRUE(s.starter.started.isEmpty());
}

TEST(BearixMain, HoverInvertsAndRestoresThePixelsExactly)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    ScriptedPrompts prompts;
    s.start();
    // The window returns a reference to its live canvas, so a deep copy is taken to compare with
    // later.
    const QImage before = s.window->canvasImage().copy();
    const QPoint inside = s.centreOf(2);
    QTest::mouseMove(s.canvas(), inside);
    // The direct call makes sure of the hover even where the simulated pointer move is not
    // delivered. If both arrive, the second must leave the hot spot as it is, since inverting
    // twice would bring the old pixels back.
    s.window->DetailMouseMove(inside);
    const QImage hovered = s.window->canvasImage().copy();
    EXPECT_NE(hovered, before);
    // every pixel of the hot spot inverted, none outside it
    for (const QPoint p : {inside, inside + QPoint(5, 7), QPoint(2, 2)}) {
        const bool in = p != QPoint(2, 2);
        // The complement flips the alpha byte too, so only the three colour bytes are compared:
        // white FFFFFF must become 000000. At 2,2, outside the hot spots, the pixel must be
        // unchanged.
        EXPECT_EQ(hovered.pixel(p) & 0x00FFFFFF, (in ? ~before.pixel(p) : before.pixel(p)) & 0x00FFFFFF);
    }
    s.window->DetailMouseMove(QPoint(2, 2)); // over no hot spot
    EXPECT_EQ(s.window->canvasImage(), before);
}

// Delete Selections removes the checked detail of its own group, and the
// picture's hot spots belong to the group shown afterwards.
TEST(BearixMain, DeleteSelectionsTakesTheCheckedGroupsRecord)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    // The No answers the question about saving that the close at the end of the test brings up.
    ScriptedPrompts prompts({mrNo});
    s.start();
    TSelectedData& sel = s.window->selections();
    // The four flags are roof, floor, special and Ivarta, in that order, and exactly one of them
    // is set. A choice is identified by file name and group together, so R1.DXF can stand in the
    // list twice.
    sel.AddConnection("R1.DXF", "roof", true, false, false, false);
    sel.AddConnection("R1.DXF", "ivarta", false, false, false, true); // a name the Ivarta group does not hold
    sel.AddConnection("F2.DXF", "floor", false, true, false, false);
    sel.AddConnection("F1.DXF", "floor one", false, true, false, false);
    whenModal<TDeleteSelectionsDlg>([](TDeleteSelectionsDlg* d) {
        // Four records but three lines: the Ivarta one has no detail to take a name from and is
        // not offered.
        ASSERT_EQ(d->CheckListBox1->count(), 3);
        for (int i = 0; i < d->CheckListBox1->count(); ++i)
            if (d->CheckListBox1->item(i)->text() == QStringLiteral("Rim board at external wall,F2.DXF"))
                d->CheckListBox1->item(i)->setCheckState(Qt::Checked);
        d->DeleteBtn->click();
    });
    s.window->DeleteSelectionsClick();
    settle();
    EXPECT_TRUE(s.window->Changed());
    QStringList left;
    for (const auto& r : sel.records())
        left.append(r.ConnectFName + "/" + r.Notes);
    // The record that was not offered must survive. A deletion that took the line's position in
    // the list for the record's index would remove the wrong one, because the two counts differ
    // from the second record on.
    EXPECT_EQ(left, (QStringList{"R1.DXF/roof", "R1.DXF/ivarta", "F1.DXF/floor one"}));
    // the floor group is back in the details, under the floor picture's hot spots
    EXPECT_TRUE(s.window->details().GetFloorPict());
    EXPECT_EQ(s.window->details().GetNumRectangles(), static_cast<int>(s.window->hotSpots().size()));
    // Moves the details to search number 2, so the file name read next belongs to that record.
    // F2.DXF shows that floor details are loaded, not merely that the number of rectangles fits.
    ASSERT_TRUE(s.window->details().SetSearchNum(2));
    EXPECT_EQ(s.window->details().GetDXFFile(false, s.folder.path()), QStringLiteral("F2.DXF"));

    // a changed job asks before the close box closes it
    s.window->close();
    settle();
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Do you wish to save changes?")));
}

// A new hot spot drawn with the rubber band is refused when it crosses or
// touches one of the group, and taken through the new-detail dialog when
// it is clear of them all.
TEST(BearixMain, RubberBandOverlapAndNewDetail)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    ScriptedPrompts prompts;
    s.start();
    const int before = s.window->details().GetNumRectangles();
    // Taken as a copy, because adding a hot spot later may change the list it comes from.
    const TRect first = s.window->hotSpots().front().R; // 10,20 .. 170,220 on the shipped picture
    struct Case {
        QPoint from, to;
        bool refused;
    };
    // The band lies 16 pixels right of and below the pointer, hence each -16. The first drag,
    // 34,-11 to 54,209, gives the band 50,5 .. 70,225: it crosses the tile 10,20 .. 170,220 though
    // neither has a corner inside the other, so testing corners would not find it. The second
    // gives 170,20 .. 175,30, which shares only the line x = 170.
    const Case cases[] = {
        // a plus sign across the first tile: narrower and taller than it
        {QPoint(first.Left + 40 - 16, first.Top - 15 - 16), QPoint(first.Left + 60 - 16, first.Bottom + 5 - 16), true},
        // its left edge on the first tile's right edge (the band starts 16 px right of and below the press)
        {QPoint(first.Right - 16, first.Top - 16), QPoint(first.Right + 5 - 16, first.Top + 10 - 16), true},
    };
    for (const Case& c : cases) {
        s.window->SetHotSpotsClick();
        s.window->RubberBandPress(c.from);
        s.window->RubberBandMove(c.to);
        s.window->RubberBandRelease(c.to);
        settle();
    }
    // One message for each refused drag, and no dialog in between.
    ASSERT_EQ(prompts.texts().size(), 2) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("Current Rectangle overlaps detail 1, search number 1. Rectangle not added."));
    EXPECT_EQ(s.window->details().GetNumRectangles(), before);

    // clear space below the second row: the dialog's checks, then the new hot spot
    whenModal<TNewDetailDlg>([](TNewDetailDlg* d) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click(); // no file chosen
        // Set directly, which spares the test a file dialog.
        d->ChosenFile = QStringLiteral("F2.DXF");
        d->DetailNameEdit->setText(QStringLiteral("Second rim"));
        // The number is taken, so this OK must leave the dialog open with its second message. The
        // next one, with the free number 40, closes it.
        d->DetailNumberEdit->setValue(8); // F8's number
        d->OKClick();
        d->DetailNumberEdit->setValue(40);
        d->OKClick();
    });
    s.window->SetHotSpotsClick();
    s.window->RubberBandPress(QPoint(500, 400));
    s.window->RubberBandMove(QPoint(560, 420));
    s.window->RubberBandRelease(QPoint(560, 420));
    settle();
    EXPECT_EQ(prompts.texts().mid(2), (QStringList{QStringLiteral("No Detail File has been selected"),
                                                   QStringLiteral("The Detail Number is already assigned to another detail")}));
    ASSERT_EQ(s.window->details().GetNumRectangles(), before + 1);
    const TRectangleData added = s.window->details().records().last();
    // The drag from 500,400 to 560,420 moved by 16 both ways. The record keeps the band's place,
    // not the pointer's.
    EXPECT_EQ(added.CoOrd, (TRect{516, 416, 576, 436}));
    EXPECT_EQ(added.SearchNum, before + 1);
    EXPECT_EQ(added.DetailNum, 40);
    EXPECT_EQ(added.DXFFile, QStringLiteral("F2.DXF"));
    ASSERT_TRUE(s.window->SaveHotSpotsClick());
    TDetailsData reread;
    TselectRectList rects;
    // A second object reads the floor group back from disk, so equal records prove that the new
    // hot spot was saved and not just held in memory.
    ASSERT_TRUE(reread.Load(false, true, false, false, rects, s.folder.path()));
    EXPECT_EQ(reread.records(), s.window->details().records());
}

// Print > "List Of All Details" without a printer queue: the catalogue of
// every group into the printer object's PDF file, the special group left
// out of an installation outside the office, and the group on screen loaded
// again afterwards.
TEST(BearixMain, ListOfAllDetailsToThePdfTarget)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    ScriptedPrompts prompts;
    s.start();
    // The window starts with floor, and Ivarta is printed last. Choosing roof makes it visible
    // whether the group on screen was really loaded again after printing.
    s.window->ChooseGroup(1); // roof on screen
    const QString pdf = s.folder.file("list.pdf");
    s.printer.SetPDFFileName(pdf);
    s.window->ListOfAllDetailsClick();
    settle();
    QProcess p;
    // The dash sends the text to standard output, where pdftotext ends each page with a form feed.
    // Splitting there gives one string per page.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList pages = text.split(QChar(u'\f'), Qt::SkipEmptyParts);
    // each group from a page of its own, in the order roof, floor, Ivarta
    QList<int> first;
    for (const char* heading : {"ROOF DETAILS", "FLOOR DETAILS", "IVARTA DETAILS"}) {
        // Finds the first page with the heading, and stays -1 when there is none, which then fails
        // the comparisons of page order below.
        int at = -1;
        for (int i = 0; i < pages.size() && at < 0; ++i)
            if (pages[i].contains(QLatin1String(heading)))
                at = i;
        first.append(at);
    }
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0], 0);
    EXPECT_GT(first[1], first[0]);
    EXPECT_GT(first[2], first[1]);
    // Rising page numbers alone would still allow the end of the roof list on the floor's first
    // page; this rules that out.
    EXPECT_FALSE(pages[first[1]].contains("ROOF DETAILS"));
    EXPECT_TRUE(pages[0].contains("Rafter to ridge beam hanger"));
    EXPECT_TRUE(text.contains("Ivarta LVL trimmer to I-joist"));
    EXPECT_FALSE(text.contains("SPECIAL DETAILS"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(s.window->details().GetRoofPict());
    EXPECT_EQ(s.window->details().GetNumRectangles(), static_cast<int>(s.window->hotSpots().size()));
}

// The selected-detail dialog: notes typed on three lines kept as one, a
// second Accept updating the same choice, Delete, and the twins opened with
// the desktop's viewer or reported missing.
TEST(BearixMain, SelectedDetailDialogSteps)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    // Only a PDF twin is supplied for F1, so in one visit to the dialog one button opens a
    // document and the other reports a missing file.
    s.folder.write("DXF/F1.pdf", "%PDF-1.4");
    ScriptedPrompts prompts;
    s.start();
    whenModal<TSelectedDetailDlg>([](TSelectedDetailDlg* d) {
        // Nothing has been chosen yet, so there is nothing to delete. After the first Accept the
        // same button must be enabled.
        EXPECT_FALSE(d->DeleteBtn->isEnabled());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Detail number 1, Joist bearing on wall plate"));
        d->LoadPDFBtn->click();
        d->LoadDWGBtn->click();
        d->NotesEdit->setPlainText("two nails\nper side\nmin 30 mm");
        d->OKBtn->click();
    });
    QTest::mouseClick(s.canvas(), Qt::LeftButton, {}, s.centreOf(1));
    settle();
    EXPECT_EQ(s.starter.documents, QStringList{s.folder.file("DXF/F1.pdf")});
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No DWG file of the current detail was found.")});
    ASSERT_EQ(s.window->selections().count(), 1);
    // The line breaks are dropped without a space in their place: "two nails" and "per side"
    // become "two nailsper side". The record carries the floor flag of the group on screen.
    EXPECT_EQ(s.window->selections().records()[0],
              (TSelectedRecord{"F1.DXF", "two nailsper sidemin 30 mm", false, true, false, false}));
    EXPECT_TRUE(s.window->Changed());

    whenModal<TSelectedDetailDlg>([](TSelectedDetailDlg* d) {
        EXPECT_TRUE(d->DeleteBtn->isEnabled());
        EXPECT_EQ(d->NotesEdit->toPlainText(), QStringLiteral("two nailsper sidemin 30 mm"));
        d->NotesEdit->setPlainText("glued");
        d->OKBtn->click();
    });
    QTest::mouseClick(s.canvas(), Qt::LeftButton, {}, s.centreOf(1));
    settle();
    // Still one record: accepting a detail already chosen replaces its notes instead of adding it
    // again.
    ASSERT_EQ(s.window->selections().count(), 1);
    EXPECT_EQ(s.window->selections().records()[0].Notes, QStringLiteral("glued"));

    whenModal<TSelectedDetailDlg>([](TSelectedDetailDlg* d) { d->DeleteBtn->click(); });
    QTest::mouseClick(s.canvas(), Qt::LeftButton, {}, s.centreOf(1));
    settle();
    EXPECT_EQ(s.window->selections().count(), 0);
    // Adding and deleting leaves the job marked as changed, so closing asks about saving. This
    // second script supplies the No and ends before the outer one, which keeps their order of
    // removal right.
    ScriptedPrompts answers({mrNo});
    s.closeWindow();
}

// The overview: floor and roof only (special in the office alone), the
// chosen group's pictures drawn, and the picture's group loaded again after.
TEST(BearixMain, ViewSelectionsOffersTheGroupsAndReloadsThePicturesGroup)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    ScriptedPrompts prompts;
    s.start();
    s.window->selections().AddConnection("R2.DXF", "", true, false, false, false);
    int drawnRoof = 0, drawnFloor = 0;
    whenModal<TShowSelectionsDlg>([&](TShowSelectionsDlg* d) {
        QStringList items;
        for (QAbstractButton* b : d->DetailSelect->buttons())
            items.append(b->text());
        EXPECT_EQ(items, (QStringList{"Floor Details", "Roof Details"}));
        // Counts the pixels that are not white, looking at every second one in both directions. A
        // quarter of the picture is enough to tell a line of text from a framed drawing.
        auto ink = [](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 2)
                    n += img.pixel(x, y) != qRgb(255, 255, 255);
            return n;
        };
        drawnFloor = ink(d->ScreenBitMap()); // "No Floor Details have been selected."
        // Button 1 is roof, the numbering the main window uses for its groups. The picture is
        // redrawn within the click, so it can be measured at once.
        d->DetailSelect->button(1)->click();
        drawnRoof = ink(d->ScreenBitMap());
        d->accept();
    });
    s.window->ViewSelectionsClick();
    settle();
    EXPECT_GT(drawnFloor, 20);
    EXPECT_GT(drawnRoof, drawnFloor); // a framed picture and its name
    EXPECT_TRUE(s.window->details().GetFloorPict());
    EXPECT_EQ(s.window->details().GetNumRectangles(), static_cast<int>(s.window->hotSpots().size()));
}

// The overview opens maximised and draws at the width it is shown at: the
// three floor details stand in rows of whole framed cells, none cut at the
// picture's right edge; in a narrow window they stand one under another,
// each cell whole.
TEST(BearixMain, ViewSelectionsDrawsWholeCellsAtTheShownWidth)
{
    Spanza s;
    s.link(3, QStringLiteral("LUMORA.EXE"));
    ScriptedPrompts prompts;
    s.start();
    for (const char* name : {"F1.DXF", "F2.DXF", "F5.png"})
        s.window->selections().AddConnection(name, "", false, true, false, false);
    auto inkInColumn = [](const QImage& img, int x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    // the lowest line drawn: the foot of the last row of cells
    auto lowestInk = [](const QImage& img) {
        // Searches from the bottom row upwards and stops at the first pixel that is not white. A
        // blank picture gives 0, which the caller's check for a value above 0 catches.
        for (int y = img.height() - 1; y > 0; --y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return y;
        return 0;
    };
    // The expectations inside the callback count only if the dialog opens. Without this flag the
    // test would pass when it did not.
    bool ran = false;
    whenModal<TShowSelectionsDlg>([&](TShowSelectionsDlg* d) {
        ran = true;
        settle(100);
        auto* scroll = d->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const QImage wide = d->ScreenBitMap();
        // The picture may be narrower than the viewport by up to one scroll bar, as room may be
        // kept for a bar that is not shown. With a viewport of 1000 and a bar of 16, widths from
        // 984 to 1000 pass.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        EXPECT_GT(scroll->viewport()->width(), 600);
        EXPECT_LE(wide.width(), scroll->viewport()->width());
        EXPECT_GE(wide.width(), scroll->viewport()->width() - bar);
        // A white last column means that no cell's frame or drawing runs into the right edge.
        EXPECT_EQ(inkInColumn(wide, wide.width() - 1), 0);
        const int rowBottom = lowestInk(wide);
        EXPECT_GT(rowBottom, 0);
        // Narrow enough for one cell to a row. The wait lets the resize and the redrawing it
        // causes take place before the picture is fetched again.
        d->resize(160, 300);
        settle(100);
        const QImage narrow = d->ScreenBitMap();
        // Here the picture may be wider than the viewport: a cell stays whole and is scrolled to,
        // not squeezed or cut.
        EXPECT_GE(narrow.width(), scroll->viewport()->width());
        EXPECT_EQ(inkInColumn(narrow, narrow.width() - 1), 0);
        // one cell to a row now: the foot of the cells lies lower
        EXPECT_GT(lowestInk(narrow), rowBottom);
        d->accept();
    });
    s.window->ViewSelectionsClick();
    settle();
    EXPECT_TRUE(ran);
}
