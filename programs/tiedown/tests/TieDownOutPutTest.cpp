/*
 * Prints tie-down marks and checks the texts, fonts, columns and pictures that come out. Most
 * tests fill a TTieDowndata, write a small catalogue if they need one, and let printMark run the
 * page start and the mark on a recording canvas, whose texts it sorts into lines. The last test
 * saves seventeen marks, loads them again and prints them to real PDF files by two routes, then
 * reads those with pdftotext and pdftoppm. The print position is handed from call to call and
 * moves down the page, and the unit state of NewKelvraGraf is shared, so it is reset before each
 * printing.
 */
#include "programs/tiedown/TieDownOutPut.h"

#include "core/files/TKXIniFile.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TiedownDataClass.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "core/print/KXPdfDocument.h"
#include <QImage>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

using namespace TiedownConstants;
using namespace TieDownConnectionClass;

namespace {

// A printer system without printers: the lists are empty and the pointers null, so the tests do
// not depend on what is installed on the machine. Each printer made with it is therefore given a
// PDF file name before use.
class NoQueues final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

const QString Job = QStringLiteral("TIE JOB");

// A catalogue in the program folder with one strap at "Floor joists to
// bearers" and its picture.
void writeCatalogue(const TestFolder& dir, const QString& picture, QSize size)
{
    // One strap with two fixing rows. Only JD5 gets capacities, 2.0 in row 0 and 6.375 in row 1,
    // so a printed "6.4 kN" proves that the row was found by its fixing text and that the value
    // was rounded to one decimal.
    TTieDowns t;
    const TTiedownLocations l = joist_to_bearer;
    t.PutNumberTieDowns(l, 1);
    t.PutTieDownName(l, 0, QStringLiteral("Joist strap"));
    t.PutCode(l, 0, QStringLiteral("TD12"));
    t.PutPicture(l, 0, picture);
    t.PutNumberOfConnections(l, 0, 2);
    t.PutFixingDetails(l, 0, QStringLiteral("4/2.8 nails"), 0);
    t.PutFixingDetails(l, 0, QStringLiteral("2/M12 bolts"), 1);
    t.PutTieDownCapacity(l, 0, 6.375, JD5, 1);
    t.PutTieDownCapacity(l, 0, 2.0, JD5, 0);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(t.WriteFile(dir.file(TieDownsFileName)));
    // An empty name means a strap without a picture, so neither the folder nor a file is made.
    if (!picture.isEmpty()) {
        QDir(dir.path()).mkpath(TieDownPicturesFolder);
        QImage image(size, QImage::Format_RGB32);
        // Plain red, so that the picture can be recognised by colour in a rendered page.
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(dir.file(TieDownPicturesFolder + u'/' + picture)));
    }
}

void floorMark(TTieDowndata& d, bool lower)
{
    // The tests refill the same object for several marks, so each filling starts with Init before
    // the values are put.
    d.Init(false, nullptr, QString(), nullptr);
    d.PutDefaultWindSpeed(61.0);
    d.PutMark(QStringLiteral("J1"));
    d.PutDescription(QStringLiteral("Floor joists, grid C"));
    d.PutTieDownLoc(joist_to_bearer);
    d.PutLowerLevel(lower);
    d.PutWindLoadWidth(4500);
    d.PutFloorLoadWidth(1800);
    d.PutFixingSpacing(1200);
    d.PutIsSheetRoof(false);
    d.PutRoofDL(60.0);
    d.PutWallDL(30.0);
    d.PutUpperFloorDL(40.0);
    d.PutLowerFloorDL(35.0);
    // Printed with one decimal as 3.3, which tells rounding from cutting off.
    d.PutTieDownForce(3.26);
    d.PutJointGroup(JD5);
    // The selection is kept as location, code and fixing text, not as an index; printing has to
    // find all three in the catalogue again.
    d.PutSelectedTieDownLocation(joist_to_bearer);
    d.PutSelectedTieDownCode(QStringLiteral("TD12"));
    d.PutSelectedFixingDetails(QStringLiteral("2/M12 bolts"));
}

struct Printed {
    QStringList lines;                     // the texts of each line, joined in x order
    // Keyed by y, so walking the map gives the lines from top to bottom, in the same order as the
    // list above.
    std::map<int, QList<PrintoutRecordingCanvas::Text>> byLine;
    QList<QRect> pictures;
    PrintLocRec area;
    // After printing, TopY is below the mark's last line and BotX at the right end of its widest
    // text.
    PrintLocRec loc;
    int top = 0;
};

// The mark printed below a page border on a recording canvas, line by line.
Printed printMark(const TestFolder& dir, const TTieDowndata& d, TKELVRAPrinter& printer)
{
    NewKelvraGraf::ResetUnitState();
    PrintoutRecordingCanvas canvas;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    canvas.setFont(f);
    Printed p;
    TieDownOutPut::StartTieDownPage(canvas, nullptr, p.loc, nullptr, nullptr, dir.path(), 0, &printer, p.area);
    // Drops what the page start drew, such as the border, so that only the mark's own texts and
    // pictures are counted.
    canvas.clear();
    // Has to be read here: StartTieDownPage has just set the position, and PrintTieDownMark moves
    // it down.
    p.top = p.loc.TopY;
    TieDownOutPut::PrintTieDownMark(canvas, nullptr, d, p.loc, p.area, &printer, 0, nullptr, nullptr, dir.path(),
                                    false);
    for (const auto& t : canvas.texts)
        p.byLine[t.y].append(t);
    // A label and its "= value" can be separate texts at the same y. Sorted by x and joined they
    // give one line, such as "Fixing spacing = 1200 mm", in whatever order they were drawn.
    for (auto& [y, texts] : p.byLine) {
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        QString line;
        for (const auto& t : texts)
            line += t.text;
        p.lines << line;
    }
    p.pictures = canvas.pictures;
    return p;
}

// Returns the tool's standard output cut at form feeds, which pdftotext writes after each page, so
// the list has one entry per page and an empty one at the end. A tool that does not start gives a
// list with one empty string. The wait ends after 60 seconds.
QStringList runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
}

bool toolsThere()
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

// The x of the "=" piece of a line.
int equalsAt(const Printed& p, int line)
{
    // The line number counts as in Printed::lines and has to be below their number, since advance
    // does not stop at the end. Only a text that begins with "=" is found; -1 means the line has
    // none.
    auto it = p.byLine.begin();
    std::advance(it, line);
    for (const auto& t : it->second)
        if (t.text.startsWith(u'='))
            return t.x;
    return -1;
}

} // namespace


TEST(TieDownOutPut, AFloorMarkLineByLineOnBothLevels)
{
    // Qt needs the application object before fonts are used.
    ensureGuiApp();
    TestFolder dir;
    writeCatalogue(dir, QString(), QSize());
    TKELVRAPrinter printer(std::make_unique<NoQueues>());
    // There is no printer to open, so a PDF name is set; the mark itself goes to the recording
    // canvas.
    printer.SetPDFFileName(dir.file(QStringLiteral("unused.pdf")));
    TTieDowndata d;
    floorMark(d, true);
    const QStringList head{"J1", "Floor joists, grid C", "", "Tiedown Location : Floor joists to bearers or top plates"};
    // These lines are the same on both levels. Wind speed 61 without the cyclonic flag prints as
    // N4.
    const QStringList tail{"Wind Speed = N4",
                           "",
                           "Tiedown Force = 3.3 kN",
                           "",
                           "Joint Group : JD5",
                           "Selected Tiedown",
                           "TD12 : Joist strap",
                           "2/M12 bolts",
                           "Tiedown Capacity = 6.4 kN"};
    Printed p = printMark(dir, d, printer);
    QStringList expected = head;
    // The run of blanks before the "=" is part of the expected text, so a change of the padding
    // fails here.
    expected << QStringList{"Lower Lever",
                                         "Wind Uplift Load Width, \"ULW\"        = 4500 mm",
                                         "Floor Load Width Resisting Uplift = 1800 mm",
                                         "Fixing spacing = 1200 mm",
                                         "Roof DL = 60.0 kg/m2",
                                         "Roof is not a sheet roof",
                                         "Wall DL = 30.0 kg/m2",
                                         "Single/Upper Floor DL = 40.0 kg/m2",
                                         "Lower Floor DL = 35.0 kg/m2"}
             << tail;
    EXPECT_EQ(p.lines, expected);
    // the "=" of every line from the floor load width on stands in one column
    const int column = equalsAt(p, 6);
    // Also fails on -1, which would otherwise be compared as if it were a column.
    ASSERT_GT(column, p.loc.TopX);
    for (const int line : {7, 8, 10, 11, 12, 13})
        EXPECT_EQ(equalsAt(p, line), column) << p.lines.at(line).toStdString();
    // fonts: the name 14 bold, the description 10 bold, the heading of the connection 10 bold, the force bold
    EXPECT_EQ(p.byLine.begin()->second.front().pointSize, 14);
    EXPECT_TRUE(p.byLine.begin()->second.front().bold);
    EXPECT_EQ(std::next(p.byLine.begin())->second.front().pointSize, 10);
    // Each line is judged by its leftmost text. The first two, name and description, were checked
    // above and are kept out of the last branch by their y.
    for (const auto& [y, texts] : p.byLine) {
        const QString first = texts.front().text;
        if (first.startsWith(QStringLiteral("Tiedown Force")) || first == QStringLiteral("Selected Tiedown")) {
            EXPECT_TRUE(texts.front().bold) << first.toStdString();
        } else if (y > std::next(p.byLine.begin())->first) {
            EXPECT_FALSE(texts.front().bold) << first.toStdString();
        }
    }

    // The same mark on the upper level loses the "Lower Lever" and "Lower Floor DL" lines. The
    // roof flag is put afterwards because floorMark sets it to false.
    floorMark(d, false);
    d.PutIsSheetRoof(true);
    p = printMark(dir, d, printer);
    expected = head;
    expected << QStringList{"Wind Uplift Load Width, \"ULW\"        = 4500 mm",
                                         "Floor Load Width Resisting Uplift = 1800 mm",
                                         "Fixing spacing = 1200 mm",
                                         "Roof DL = 60.0 kg/m2",
                                         "Roof is a sheet roof",
                                         "Wall DL = 30.0 kg/m2",
                                         "Single/Upper Floor DL = 40.0 kg/m2"}
             << tail;
    EXPECT_EQ(p.lines, expected);
}

TEST(TieDownOutPut, RoofBattenAndLowerStudLines)
{
    ensureGuiApp();
    TestFolder dir;
    TKELVRAPrinter printer(std::make_unique<NoQueues>());
    printer.SetPDFFileName(dir.file(QStringLiteral("unused.pdf")));
    // Name, description, joint group and connection are left as they are in a new object: one
    // blank line stands above the location, the group prints as J2 and no connection is selected,
    // so no catalogue is needed.
    TTieDowndata d;
    d.PutDefaultWindSpeed(74.0); // N5: no class name
    d.PutTieDownLoc(Batt);
    d.PutBattenAtEdgeOfBuilding(true);
    d.PutReducedInternalPressure(true);
    d.PutRafterTrussSpacing(900);
    d.PutBattenSpacing(330);
    d.PutBattenDL(10.0);
    d.PutTieDownForce(0.04);
    Printed p = printMark(dir, d, printer);
    EXPECT_EQ(p.lines, (QStringList{"", "Tiedown Location : Roof battens to rafter/trusses",
                                    "Batten located within 1200mm of edge of building", "Reduced Internal Pressure used.",
                                    "Rafter/Truss spacing = 900 mm", "Batten spacing = 330 mm", "Batten DL = 10.0 kg/m2",
                                    "Wind Speed = ", "", "Tiedown Force = 0.0 kN", "", "Joint Group : J2",
                                    "No Tiedown connection selected"}));

    d.Init(false, nullptr, QString(), nullptr);
    // With the flag set, 61 prints as C2 where the floor mark's 61 printed as N4.
    d.PutDefaultCyclonic(true);
    d.PutDefaultWindSpeed(61.0);
    d.PutTieDownLoc(Raft_to_beam);
    d.PutWindLoadWidth(2400);
    d.PutFixingSpacing(600);
    d.PutRoofDL(20.5);
    d.PutIsSheetRoof(true);
    d.PutTieDownForce(12.26);
    p = printMark(dir, d, printer);
    EXPECT_EQ(p.lines.mid(1, 7),
              (QStringList{"Tiedown Location : Rafter to beams, lintels, verandah beams",
                           "Wind Uplift Load Width, \"ULW\" = 2400 mm", "Fixing spacing = 600 mm", "Roof DL = 20.5 kg/m2",
                           "Roof is a sheet roof", "Wind Speed = C2", ""}));
    EXPECT_EQ(p.lines.at(8), QStringLiteral("Tiedown Force = 12.3 kN"));

    d.PutTieDownLoc(stud_to_plate);
    d.PutLowerLevel(true);
    d.PutFloorLoadWidth(1500);
    p = printMark(dir, d, printer);
    EXPECT_EQ(p.lines.mid(1, 4), (QStringList{"Tiedown Location : Studs to plates", "Lower Lever",
                                              "Wind Uplift Load Width, \"ULW\"      = 2400 mm",
                                              "Floor Load Width Resisting Uplift = 1500 mm"}));
    // The lower floor load was not put after Init; it is printed as zero and not left out.
    EXPECT_TRUE(p.lines.contains(QStringLiteral("Lower Floor DL = 0.0 kg/m2")));
    // one column for every "=" of the lines (the load width's sets it)
    const int column = equalsAt(p, 3);
    // Lines without "=", such as the one about the sheet roof, are passed over.
    for (int line = 4; line <= 11; ++line)
        if (p.lines.at(line).contains(u'=')) {
            EXPECT_EQ(equalsAt(p, line), column) << p.lines.at(line).toStdString();
        }
}

TEST(TieDownOutPut, AConnectionNoLongerInTheCatalogueIsPrintedAsStored)
{
    ensureGuiApp();
    TestFolder dir;
    // The catalogue has a picture here, so an empty picture list below means that the failed
    // lookup held it back.
    writeCatalogue(dir, QStringLiteral("strap.png"), QSize(200, 100));
    TKELVRAPrinter printer(std::make_unique<NoQueues>());
    printer.SetPDFFileName(dir.file(QStringLiteral("unused.pdf")));
    struct Case {
        QString code;
        QString fixing;
        TTiedownLocations location;
    };
    // Each case spoils one of the three parts of the selection while the other two still fit the
    // catalogue.
    const Case cases[] = {
        {QStringLiteral("TD99"), QStringLiteral("2/M12 bolts"), joist_to_bearer}, // code gone
        {QStringLiteral("TD12"), QStringLiteral("3/M16 bolts"), joist_to_bearer}, // fixing row gone
        {QStringLiteral("TD12"), QStringLiteral("2/M12 bolts"), bearer_to_stumps}, // another location's list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.code + u' ' + c.fixing).toStdString());
        TTieDowndata d;
        floorMark(d, true);
        d.PutSelectedTieDownCode(c.code);
        d.PutSelectedFixingDetails(c.fixing);
        d.PutSelectedTieDownLocation(c.location);
        const Printed p = printMark(dir, d, printer);
        // The code stands alone without " : Joist strap", and no capacity line follows the fixing.
        EXPECT_EQ(p.lines.mid(p.lines.size() - 3), (QStringList{"Selected Tiedown", c.code, c.fixing}));
        EXPECT_TRUE(p.pictures.isEmpty());
    }
}

TEST(TieDownOutPut, ThePictureFillsTheHeightOfTheTextOrTheWidthBesideIt)
{
    ensureGuiApp();
    TKELVRAPrinter printer(std::make_unique<NoQueues>());
    QList<QRect> boxes;
    Printed p;
    // Four to one and one to four, so that the width limits the first picture and the height the
    // second.
    for (const QSize size : {QSize(400, 100), QSize(100, 400)}) {
        TestFolder dir;
        writeCatalogue(dir, QStringLiteral("strap.png"), size);
        printer.SetPDFFileName(dir.file(QStringLiteral("unused.pdf")));
        TTieDowndata d;
        floorMark(d, true);
        p = printMark(dir, d, printer);
        ASSERT_EQ(p.pictures.size(), 1);
        boxes << p.pictures.front();
    }
    // Measures "W" in the 8 point font that printMark sets, as the margins are multiples of that
    // width. The values of p come from the second printing but hold for both, since the text of
    // the mark is the same.
    PrintoutRecordingCanvas measure;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    measure.setFont(f);
    const int W = NewKelvraGraf::GetMyTextWidth(measure, QStringLiteral("W"));
    const int right = p.area.BotX - 2 * W; // the box's right edge
    const int top = p.top;                 // the first line of the mark
    const int bottom = p.loc.TopY;         // below the capacity line
    // wide: the width to the right of the text, centred in the height
    const QRect wide = boxes.at(0);
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself; the same goes for
    // bottom().
    EXPECT_NEAR(wide.right() + 1, right, 1);
    EXPECT_NEAR(double(wide.width()) / wide.height(), 4.0, 0.02);
    EXPECT_NEAR(wide.center().y(), top + (bottom - top) / 2, 1);
    // Lower than the text block, so it was the width that stopped the picture from growing.
    EXPECT_LT(wide.height(), bottom - top);
    // tall: the height of the text block, centred in the same width
    const QRect tall = boxes.at(1);
    EXPECT_EQ(tall.top(), top);
    EXPECT_NEAR(tall.bottom() + 1, bottom, 1);
    EXPECT_NEAR(double(tall.height()) / tall.width(), 4.0, 0.02);
    EXPECT_NEAR(tall.center().x(), wide.center().x(), 1);
    // beside the text: three widths of "W" right of the widest line
    EXPECT_NEAR(wide.left(), p.loc.BotX + 3 * W, 1);
    for (const auto& [y, texts] : p.byLine)
        for (const auto& t : texts)
            EXPECT_LT(t.x, wide.left());
}

TEST(TieDownOutPut, AllMarksToPdfWithPageBreaksReadByPdftotext)
{
    if (!toolsThere())
        GTEST_SKIP() << "pdftotext and pdftoppm are needed";
    ensureGuiApp();
    TestFolder dir;
    writeCatalogue(dir, QStringLiteral("strap.png"), QSize(300, 200));
    // seventeen marks, stored one by one as the program saves them
    TTieDowndata job;
    job.PutDefaultWindSpeed(50.0);
    QStringList names;
    for (int i = 1; i <= 17; ++i) {
        floorMark(job, i % 2 == 0);
        // floorMark puts 61, so 50 is put again for every mark; it is printed as N3.
        job.PutDefaultWindSpeed(50.0);
        job.PutMark(QStringLiteral("TD%1").arg(i));
        job.PutDescription(QStringLiteral("Mark number %1").arg(i));
        job.PutTieDownForce(i * 0.5);
        // Each call adds one mark to the job file, as the count of 17 after loading confirms.
        ASSERT_TRUE(job.Save(dir.path(), Job, dir.path(), nullptr, nullptr)) << job.lastError().toStdString();
        names << QStringLiteral("TD%1").arg(i);
    }
    TLumoraSystemData system(dir.path(), nullptr);
    system.PutLastFileName(dir.path(), Job);
    TLumoraClientdata client;
    TTieDowndata d;
    ASSERT_TRUE(d.LoadAllMArks(dir.path(), Job, dir.path(), &system, &client, false));
    QStringList listed;
    d.GetAllMarks(listed);
    ASSERT_EQ(listed.size(), 17);

    for (const bool pdfDocument : {false, true}) {
        SCOPED_TRACE(pdfDocument);
        NewKelvraGraf::ResetUnitState();
        const QString pdf = dir.file(pdfDocument ? QStringLiteral("doc.pdf") : QStringLiteral("printer.pdf"));
        TKELVRAPrinter printer(std::make_unique<NoQueues>());
        std::unique_ptr<KXPdfDocument> document;
        // The measuring canvas needs a device with the printer's resolution: 11811 dots per metre
        // times 0.0254 is 300 dots per inch, the value checked on the printer's canvas below.
        QImage dummy(1, 1, QImage::Format_RGB32);
        dummy.setDotsPerMeterX(11811);
        dummy.setDotsPerMeterY(11811);
        KXPainterCanvas measuring(&dummy);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        measuring.setFont(font);
        PrintLocRec area;
        if (pdfDocument) {
            document = std::make_unique<KXPdfDocument>(pdf);
            document->canvas().setFont(font);
            TieDownOutPut::PrintAllTieDownMarks(document->canvas(), measuring, document.get(), area, nullptr, 0,
                                                &system, &client, dir.path(), d);
            // The document has to be closed, like EndDoc on the other route, before the tools read
            // the file.
            ASSERT_TRUE(document->close());
        } else {
            printer.SetPDFFileName(pdf);
            printer.BeginDoc();
            printer.GetCanvas().setFont(font);
            ASSERT_EQ(printer.GetCanvas().logicalDpiY(), 300);
            TieDownOutPut::PrintAllTieDownMarks(printer.GetCanvas(), measuring, nullptr, area, &printer, 0, &system,
                                                &client, dir.path(), d);
            printer.EndDoc();
        }
        // With this variable set to a directory, the PDFs are kept there as tiedowns-printer.pdf
        // and tiedowns-doc.pdf. QFile::copy does not replace a file that already exists.
        if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
            QFile::copy(pdf, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/tiedowns-")
                                 + QFileInfo(pdf).fileName());
        QStringList pages = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The form feed after the last page leaves an empty entry that is not a page.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        ASSERT_GE(pages.size(), 3);
        // every mark once, whole on one page, in the list's order, each page with its border
        int page = 0;
        int last = -1;
        for (const QString& entry : listed) {
            // The entry's first word is the mark's name: "TD3" gives the title "Mark number 3".
            // The word boundaries in the search keep "Mark number 1" from matching "Mark number
            // 17".
            const QString name = entry.section(u' ', 0, 0);
            const QString title = QStringLiteral("Mark number ") + name.mid(2);
            int found = -1;
            for (int i = 0; i < pages.size(); ++i)
                if (pages.at(i).contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(title))))
                    found = i;
            ASSERT_GE(found, 0) << title.toStdString();
            // Page numbers may repeat or grow but not fall back, so the marks are printed in the
            // order of the list.
            EXPECT_GE(found, last);
            last = found;
            const QString& text = pages.at(found);
            const qsizetype at = text.indexOf(title);
            const qsizetype next = text.indexOf(QStringLiteral("Mark number "), at + 1);
            // Runs to the next title or, with -1, to the end of the page. A mark broken over two
            // pages would miss some of the lines looked for.
            const QString block = text.mid(at, next < 0 ? -1 : next - at);
            for (const char* line : {"Tiedown Location : Floor joists to bearers or top plates", "Tiedown Force = ",
                                     "Joint Group : JD5", "TD12 : Joist strap", "Tiedown Capacity = 6.4 kN",
                                     "Wind Speed = N3"})
                EXPECT_TRUE(block.contains(QLatin1String(line))) << title.toStdString() << ": " << line;
            ++page;
        }
        for (const QString& text : pages)
            EXPECT_TRUE(text.contains(QStringLiteral("Tiedown Location"))) << "no empty page";
        EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Tiedown Force = 0.5 kN")));
        // the picture is drawn on the printer's pages only, not into a PDF document
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                             pdf, dir.file(QStringLiteral("page"))});
        // With -singlefile the output is named page.png without a page number; 30 dots per inch is
        // enough to find a red area.
        const QImage image(dir.file(QStringLiteral("page.png")));
        ASSERT_FALSE(image.isNull());
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison counts as 1 or 0. White paper fails on green and blue, black text
                // on red.
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        if (pdfDocument)
            EXPECT_EQ(red, 0);
        else
            EXPECT_GT(red, 0);
    }
}
