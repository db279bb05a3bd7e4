/*
 * Draws details and prints schedules through BearixResults1, then judges the result by pixels or
 * by the content of the finished PDF. Picture tests paint into a QImage and compare what lies
 * inside and outside the target rectangle. Printing tests write a PDF through TKELVRAPrinter and
 * read it back with the command line tools pdftotext and pdfimages, which the machine must have.
 * Each test builds its own Shipped, so changes to files, settings or selections do not reach the
 * next one; the metafile renderer is set through static calls and has to be cleared by the test
 * that sets it.
 */
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// QGuiApplication keeps references to argc and argv for its whole life, so they are static. An
// application that already exists is reused, and the one made here is never deleted.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "ijoist_outputs_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Answers like a system with no printer installed, so results do not depend on the machine; the
// tests give the printer a PDF file name instead.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// A program that is missing or runs longer than 60 seconds fails the expectation here, but the
// test goes on with whatever output there is.
QString run(const QString& Program, const QStringList& Arguments)
{
    QProcess p;
    p.start(Program, Arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ink (non-white pixels) inside and outside a box of an image.
std::pair<int, int> ink(const QImage& img, const QRect& box)
{
    // Only exact white counts as empty. A faint grey pixel from smoothing is ink too, which makes
    // an expected count of 0 outside the box a strict check.
    int in = 0, out = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                (box.contains(x, y) ? in : out)++;
    return {in, out};
}

struct Shipped {
    // Has to stay above settings: members are initialised in the order of declaration, and
    // settings is built from this folder's path.
    TestFolder folder;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    TDetailsData details;
    TSelectedData selected;
    Shipped()
    {
        // Qt needs the application object before fonts can be used, and both pdf() and the tests
        // set fonts.
        ensureApp();
        EXPECT_TRUE(copyShippedData(folder.path()).isEmpty());
        details.Init();
        client.PutJobName(QStringLiteral("Hillside Duplex"));
    }
    // Runs body between BeginDoc and EndDoc with the settings' font at 8 points, and returns the
    // path of the PDF. The file may be read only after this returns, since EndDoc completes it.
    QString pdf(const std::function<void(TKELVRAPrinter&)>& body, const QString& name = "details.pdf")
    {
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        const QString file = folder.file(name);
        printer.SetPDFFileName(file);
        printer.BeginDoc();
        KXFont font;
        settings.GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        f.setPointSize(8);
        printer.GetCanvas().setFont(f);
        body(printer);
        printer.EndDoc();
        // The variable is a bare prefix, not a folder: "out/" gives "out/details.pdf", while "out"
        // gives "outdetails.pdf".
        const QByteArray keep = qgetenv("IJOIST_PDF");
        if (!keep.isEmpty()) {
            // QFile::copy does not overwrite, so a copy kept from an earlier run has to go first.
            QFile::remove(QString::fromLocal8Bit(keep) + name);
            QFile::copy(file, QString::fromLocal8Bit(keep) + name);
        }
        return file;
    }
};

} // namespace

TEST(BearixDrawPicture, DxfAndPngInsideTheirRectangleOnly)
{
    Shipped s;
    for (const char* name : {"F1.DXF", "F5.png"}) {
        QImage img(300, 240, QImage::Format_RGB32);
        img.fill(Qt::white);
        const QRect box(40, 30, 200, 160);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&img);
            KXPainterCanvas canvas(&img, &painter);
            // The far edges are left plus width and top plus height, here 240 and 190.
            // QRect::right() and bottom() would give 239 and 189, one pixel less.
            PrintLocRec r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), 0};
            BearixResults1::DrawPicture(canvas, nullptr, r, s.folder.file(QStringLiteral("DXF/")) + name, true);
            // A file that does not exist must leave the picture as it is. If this call cleared the
            // rectangle, the ink count below would fall to 0.
            BearixResults1::DrawPicture(canvas, nullptr, r, s.folder.file("DXF/missing.DXF"), true);
        }
        const auto [in, out] = ink(img, box);
        EXPECT_GT(in, 200) << name;
        EXPECT_EQ(out, 0) << name;
        const QByteArray keep = qgetenv("IJOIST_PDF");
        if (!keep.isEmpty())
            img.save(QString::fromLocal8Bit(keep) + name + QStringLiteral(".png"));
    }
}

// A detail drawn over a coloured picture: its rectangle turns white with the
// detail's lines on it, every pixel outside it stays as it was.
TEST(BearixDrawPicture, DxfDetailOnAWhiteGroundOfItsRectangle)
{
    Shipped s;
    QImage before(320, 260, QImage::Format_RGB32);
    // A chequerboard of 8 pixel squares in two colours: (0,0) gets the second, (8,0) the first,
    // (8,8) the second again. Neither is white, so ground that was not painted over can be told
    // from the white one.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            before.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(200, 40, 170) : qRgb(40, 190, 70));
    const QRect box(37, 29, 211, 173);
    for (const bool proportional : {true, false}) {
        // Each mode starts from the untouched board. The copy detaches when it is painted on, so
        // before keeps the original pixels for the comparison.
        QImage img = before;
        {
            QPainter painter(&img);
            KXPainterCanvas canvas(&img, &painter);
            PrintLocRec r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), 0};
            BearixResults1::DrawPicture(canvas, nullptr, r, s.folder.file(QStringLiteral("DXF/F1.DXF")),
                                        proportional);
        }
        // A pixel outside the box is only compared with its old colour. Inside, it counts as
        // white, as leftover board or, for any other colour, as part of a line, smoothed edges
        // included.
        int changedOutside = 0, groundLeft = 0, white = 0, lines = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (!box.contains(x, y)) {
                    changedOutside += p != before.pixel(x, y);
                    continue;
                }
                if (p == qRgb(255, 255, 255))
                    ++white;
                else if (p == qRgb(200, 40, 170) || p == qRgb(40, 190, 70))
                    ++groundLeft;
                else
                    ++lines;
            }
        const int area = box.width() * box.height();
        EXPECT_EQ(changedOutside, 0) << proportional;
        // Holds for both modes: even where a proportional drawing does not fill the rectangle, the
        // white ground must cover all of it.
        EXPECT_EQ(groundLeft, 0) << proportional;
        // The area is 211 * 173 = 36503, so more than 18251 pixels must be white.
        EXPECT_GT(white, area / 2) << proportional;
        EXPECT_GT(lines, 200) << proportional;
        // the corners of the rectangle are the white ground
        for (const QPoint& c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_EQ(img.pixel(c), qRgb(255, 255, 255)) << proportional;
    }
}

TEST(BearixDrawPicture, MetafileTwinsDrawThroughTheConverterInsideTheirRectangle)
{
    Shipped s;
    const QString twin = s.folder.file(QStringLiteral("DXF/R1.WMF"));
    ASSERT_TRUE(QFileInfo(twin).isFile());
    // Clearing the renderer first shows that the ability to draw metafiles comes from
    // UseConvertedMetafiles and not from an earlier call.
    BearixResults1::setMetafileRenderer({});
    EXPECT_FALSE(BearixResults1::CanDrawMetafiles());
    BearixResults1::UseConvertedMetafiles();
    ASSERT_TRUE(BearixResults1::CanDrawMetafiles());
    QImage img(300, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRect box(40, 30, 200, 160);
    {
        QPainter painter(&img);
        KXPainterCanvas canvas(&img, &painter);
        PrintLocRec r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), 0};
        BearixResults1::DrawPicture(canvas, nullptr, r, twin, false);
    }
    // The renderer outlives this test's objects, so it is cleared again to keep later tests in the
    // same process independent of this one.
    BearixResults1::setMetafileRenderer({});
    const auto [in, out] = ink(img, box);
    EXPECT_GT(in, 200);
    EXPECT_EQ(out, 0);
}

TEST(BearixSchedules, SelectedDetailsPrintedGroupByGroupToPdf)
{
    Shipped s;
    s.settings.PutNumConnectCol(3);
    // No columns and one column give the same cell size, so a count of 0 is a valid setting.
    EXPECT_EQ(BearixResults1::CellSize(100, 1000, 50, 0), BearixResults1::CellSize(100, 1000, 50, 1));
    // The pair pins down the rounding: always rounding halves up would make 302.5 into 303 and
    // fail here, and cutting off the fraction would make 303.5 into 303 and fail on the next line.
    EXPECT_EQ(BearixResults1::CellSize(0, 905, 50, 2), 302); // 302.5 to the even neighbour
    EXPECT_EQ(BearixResults1::CellSize(0, 907, 50, 2), 304); // 303.5
    // The flags put a choice into its group: the first is roof, the second floor, and the last the
    // group headed "IVARTA DETAILS".
    s.selected.AddConnection("R1.DXF", "", true, false, false, false);
    s.selected.AddConnection("F5.png", "", false, true, false, false);
    s.selected.AddConnection("F1.DXF", "", false, true, false, false);
    s.selected.AddConnection("NOTINGROUP.DXF", "", false, false, false, true);
    PrintLocRec layout, page;
    // layout and page are captured by reference, so the extent that the print stores in page can
    // be checked after the PDF is closed.
    const QString file = s.pdf([&](TKELVRAPrinter& printer) {
        BearixResults1::PrintSelectedSchedule(true, false, false, false, false, false, printer.GetCanvas(), layout,
                                              u'P', s.folder.path(), s.selected, s.settings, s.details, &printer,
                                              nullptr, 0, &s.client, page);
    });
    // The final "-" sends the text to standard output, where run() collects it.
    const QString text = run("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(text.contains("ROOF DETAILS")) << text.toStdString();
    EXPECT_TRUE(text.contains("FLOOR DETAILS"));
    EXPECT_TRUE(text.contains("Rafter bearing on top plate"));
    EXPECT_TRUE(text.contains("Web stiffeners at face-mount hanger"));
    EXPECT_TRUE(text.contains("Joist bearing on wall plate"));
    // its one choice is not a detail of the group: the heading without a cell or a message
    EXPECT_TRUE(text.contains("IVARTA DETAILS"));
    EXPECT_FALSE(text.contains("have been selected"));
    // page starts out as the caller's own record, so a real width shows that the print filled it
    // in.
    EXPECT_GT(page.BotX, page.TopX);
    // the floor group starts a page of its own: roof 1, floor 2 and more (one cell a row)
    const QStringList pages = text.split(QChar(u'\f'), Qt::SkipEmptyParts);
    // An ASSERT, because pages[1] is read below and must exist.
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("ROOF DETAILS"));
    EXPECT_FALSE(pages[0].contains("FLOOR DETAILS"));
    EXPECT_TRUE(pages[1].contains("FLOOR DETAILS"));

    // the PNG went in as a 300 ppi Flate bitmap
    const QString images = run("pdfimages", {"-list", file});
    bool found = false;
    for (const QString& line : images.split('\n')) {
        const QStringList f = line.simplified().split(' ');
        // Columns of the listing, counted from 0: 2 is the type, 3 the width, 8 the encoding, 12
        // and 13 the horizontal and vertical ppi. The size check keeps f[13] in range, and the
        // type check passes over the heading lines and soft masks.
        if (f.size() > 13 && f[2] == "image" && f[3] != "288") { // not the border's logo
            found = true;
            EXPECT_EQ(f[12], "300") << line.toStdString();
            EXPECT_EQ(f[13], "300") << line.toStdString();
        }
        if (f.size() > 13 && f[2] == "image" && f[3] != "288") {
            // In this column "image" stands for a raster without an image codec of its own; a JPEG
            // would be listed as "jpeg".
            EXPECT_EQ(f[8], "image") << line.toStdString(); // Flate
        }
    }
    // Without this the test would pass on a PDF with no picture at all, as the loop would have
    // checked nothing.
    EXPECT_TRUE(found) << images.toStdString();
}

TEST(BearixSchedules, ScreenPictureBottomAndEmptyGroupMessage)
{
    Shipped s;
    QImage img(1200, 900, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    KXPainterCanvas canvas(&img, &painter);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    canvas.setFont(f);
    const int W = canvas.textExtent("W").width();
    const int cell = 30 * W;
    // room for exactly two cells a row
    PrintLocRec layout;
    // With W = 10 a cell is 300 wide and the row 3 * 10 + 600 + 1 = 631, too narrow for a third
    // cell.
    layout.BotX = 3 * W + 2 * cell + 1;
    PrintLocRec page;
    s.selected.AddConnection("F1.DXF", "", false, true, false, false);
    s.selected.AddConnection("F2.DXF", "", false, true, false, false);
    BearixResults1::PrintSelectedSchedule(false, false, true, false, false, false, canvas, layout, u'S',
                                          s.folder.path(), s.selected, s.settings, s.details, nullptr, nullptr, 0,
                                          nullptr, page);
    // Kept now because the next call writes layout.BotY again.
    const int twoInARow = layout.BotY;
    s.selected.AddConnection("F3.DXF", "", false, true, false, false);
    BearixResults1::PrintSelectedSchedule(false, false, true, false, false, false, canvas, layout, u'S',
                                          s.folder.path(), s.selected, s.settings, s.details, nullptr, nullptr, 0,
                                          nullptr, page);
    // Exactly one cell more also shows that the second call measures afresh and does not add to
    // the bottom left by the first.
    EXPECT_EQ(layout.BotY, twoInARow + cell); // the third wraps one row lower

    // no roof choices: the message on screen
    TSelectedData none;
    QImage blank(800, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QPainter p2(&blank);
    KXPainterCanvas c2(&blank, &p2);
    c2.setFont(f);
    PrintLocRec l2;
    l2.BotX = 800;
    BearixResults1::PrintSelectedSchedule(false, true, false, false, false, false, c2, l2, u'S', s.folder.path(),
                                          none, s.settings, s.details, nullptr, nullptr, 0, nullptr, page);
    // The box is the whole image, so first holds all the ink there is; with nothing selected, it
    // can only come from what the call writes for an empty group.
    EXPECT_GT(ink(blank, QRect(0, 0, 800, 400)).first, 50);
}

TEST(BearixSchedules, CatalogueByNumberLeavesOutMissingDrawings)
{
    Shipped s;
    // Removed before the details are loaded and printed; the entry "Cantilever over" must then be
    // absent from the catalogue.
    QFile::remove(s.folder.file("DXF/F3.DXF"));
    TselectRectList rects;
    ASSERT_TRUE(s.details.Load(false, true, false, false, rects, s.folder.path()));
    const QString file = s.pdf([&](TKELVRAPrinter& printer) {
        BearixResults1::PrintPZJoistSchedule(printer.GetCanvas(), nullptr, &printer, nullptr, "FLOOR DETAILS",
                                             s.folder.path(), s.details, &s.client, s.settings);
    }, "catalogue.pdf");
    const QString text = run("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(text.contains("FLOOR DETAILS"));
    EXPECT_TRUE(text.contains("DIRECTORY"));
    EXPECT_FALSE(text.contains("Cantilever over")) << text.toStdString();
    // the remaining numbers in ascending order
    const QStringList order = {"Joist bearing on wall plate", "Rim board at external wall",
                               "Web stiffeners at face-mount", "Compression blocks under", "Rafter cut onto I-joist"};
    // Each search starts where the previous name was found, so a name that stands only further up
    // is not found again. indexOf then gives -1, which fails the comparison: with at = 0 it would
    // need to be greater than -1.
    qsizetype at = 0;
    for (const QString& name : order) {
        const qsizetype next = text.indexOf(name, at);
        EXPECT_GT(next, at - 1) << name.toStdString();
        at = next;
    }
}

#include "programs/ijoist/BearixTakeoffPrint.h"

// Goes through the service that the takeoff uses, which is handed nothing but a context. The
// context holds plain pointers to the settings, client and printer, so these must live until the
// print is done.
TEST(BearixSchedules, TakeoffConnectionDetailsPrintOnTheContextsPrinter)
{
    Shipped s;
    s.selected.AddConnection("F8.DXF", "", false, true, false, false);
    // The selection has to be on disk under this folder and job name, since the context carries
    // only the path and the name and not the selection itself.
    ASSERT_TRUE(s.selected.Save(s.folder.path(), "JOB"));
    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    printer.SetPDFFileName(s.folder.file("takeoff.pdf"));
    TakeoffDialogContext context;
    context.SystemPath = s.folder.path();
    context.FPath = s.folder.path();
    context.FName = "JOB";
    context.SystemData = &s.settings;
    context.ClientData = &s.client;
    context.Printer = &printer;
    TBearixJoistDetailsPrint service;
    ASSERT_TRUE(TBearixJoistDetailsPrint::JoistDetailsAvailable(context));
    // No BeginDoc or EndDoc is called here, unlike in pdf(). The file is read straight afterwards,
    // so the service must have completed the document when it returns.
    ASSERT_TRUE(service.PrintSelectedSchedule(context));
    const QString text = run("pdftotext", {"-layout", s.folder.file("takeoff.pdf"), "-"});
    EXPECT_TRUE(text.contains("FLOOR DETAILS")) << text.toStdString();
    EXPECT_TRUE(text.contains("Compression blocks under point load"));
    // No selection was saved under this name, so the same context must now report that there is
    // nothing to print.
    context.FName = "NOJOB";
    EXPECT_FALSE(TBearixJoistDetailsPrint::JoistDetailsAvailable(context));
}
