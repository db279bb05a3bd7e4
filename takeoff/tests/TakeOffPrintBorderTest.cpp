/*
 * Draws the page border, title block and stamps of the takeoff printouts and checks what ends up
 * on the page. PrintOutBorder takes a printer, a PDF document or a canvas, with null for those not
 * in use, and returns the area left for the drawing inside the frame. Most tests use a recording
 * canvas and look up texts by content, position and font; the others draw into a real PDF or image
 * and read that back. The GUI application must exist before any font is used, and the supplier
 * file must be in the folder before the border is drawn.
 */
#include "printouts/TakeOffPrintUnit.h"

#include "core/files/SuitePaths.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// Stands in for the supplier settings. Its values appear in none of the job's or user's details,
// so finding one in the output shows where the text came from.
void writeSupplier(const TestFolder& folder)
{
    folder.write(SupplierDetailsFileName, "[Supplier]\nCompany=Supplier Pty\nPhone=111\nFax=222\n"
                                          "Email=a@b.c\nCopyright=Supplier copyright line\n");
}

TLumoraClientdata job()
{
    TLumoraClientdata c;
    c.PutReference(QStringLiteral("REF-7"));
    c.PutBuilderName(QStringLiteral("Acme Homes"));
    c.PutJobName(QStringLiteral("Lot 5"));
    c.PutDetailerName(QStringLiteral("Dee"));
    // Day and month differ, so a date printed in the wrong order would show.
    c.PutPrintDate(DateTimeValue::fromDate(QDate(2026, 3, 4)));
    return c;
}

} // namespace

TEST(PrintOutBorder, PageNumberOfAPrintingPrinterTakesTheOffset)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    TKELVRAPrinter printer(std::make_unique<ScheduleFixture::PdfPrinters>(folder.file(QStringLiteral("out.pdf")),
                                                                          TDeviceMode::DMORIENT_PORTRAIT));
    printer.SetPrinterIndex(0);
    printer.BeginDoc();
    // BeginDoc opens page 1 and the two calls make it page 3. With the offset of 10 passed below,
    // the border must print 13.
    printer.NewPage();
    printer.NewPage();
    ASSERT_EQ(printer.PageNumber(), 3);
    // Remembered because the border may swap the program-wide printer while it works and has to
    // restore it.
    TKELVRAPrinter* before = KELVRAPrinter();

    PlanRecordingCanvas canvas;
    const TLumoraClientdata client = job();
    PrintOutBorder(&printer, nullptr, &canvas, 3508, 2480, 10, folder.path(), &client, nullptr);
    // the page line is aligned at its colon
    const QStringList lines = canvas.textLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Page : 13"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Date : 4/3/2026"))) << "d/m/yyyy whatever the locale";
    EXPECT_EQ(KELVRAPrinter(), before) << "the program-wide printer object is put back";
    printer.EndDoc();
}

TEST(PrintOutBorder, PreviewShowsTheLabelAloneAndUsesTheFullWidth)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    PlanRecordingCanvas canvas;
    // No printer and no PDF means a preview. The arguments 3508 and 2480 are height and then
    // width, and the offset of 10 must not show up in any text, which the loop below checks.
    const PrintLocRec area = PrintOutBorder(nullptr, nullptr, &canvas, 3508, 2480, 10, folder.path(), nullptr, nullptr);
    const QStringList texts = canvas.allTexts();
    EXPECT_TRUE(canvas.textLines().contains(QStringLiteral("Page :"))) << "nothing after the page label";
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QStringLiteral("10"))) << t.toStdString();
    // preview: frame from 10 dots to the page width; content right edge is the frame's
    EXPECT_EQ(area.BotX, 2480);
    // The frame starts at 10 and the usable area another 10 dots inside it.
    EXPECT_EQ(area.TopX, 10 + 10);
    // a canvas draws the rounded frame as four edges and four corner arcs
    EXPECT_EQ(canvas.arcs, 4);
    EXPECT_TRUE(canvas.roundRects.isEmpty());
    // without settings the supplier's details from the settings file are shown
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Supplier Pty")).isEmpty());
    // Phone and fax are drawn as one text, so the spaces between them count.
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Phone : 111    Fax : 222")).isEmpty());
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Supplier copyright line")).isEmpty());
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Specifier")).isEmpty());
}

TEST(PrintOutBorder, TitleBlockOfTheJob)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutUserDetailsCompany(QStringLiteral("User Co"));
    // The same name as the detailer in job(). This match is what brings in the registration
    // number, as the second half of the test shows with another detailer.
    system.PutUserDetailsUserStr(QStringLiteral("Dee"));
    system.PutUserDetailsRegNo(QStringLiteral("R99"));
    PlanRecordingCanvas canvas;
    TLumoraClientdata client = job();
    PrintOutBorder(nullptr, nullptr, &canvas, 3508, 2480, 0, folder.path(), &client, &system);
    const QStringList texts = canvas.allTexts();
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("User Co")).isEmpty());
    // With user details present, the user's company takes the supplier's place instead of being
    // added to it.
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Supplier Pty")).isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral(": Dee")));
    EXPECT_TRUE(texts.contains(QStringLiteral(": R99"))) << "the detailer is the user";
    const auto reference = canvas.textsWith(QStringLiteral("REF-7"));
    ASSERT_EQ(reference.size(), 1);
    EXPECT_TRUE(reference.front().bold);
    // builder and job on one line, labels regular and values bold
    const auto builder = canvas.textsWith(QStringLiteral("Acme Homes"));
    ASSERT_EQ(builder.size(), 1);
    EXPECT_TRUE(builder.front().bold);
    // The comma and spaces belong to the bold builder text, because the job follows on the same
    // line.
    EXPECT_EQ(builder.front().text, QStringLiteral("Acme Homes,   "));
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Builder  :  ")).front().bold);

    // another detailer: no registration number
    client.PutDetailerName(QStringLiteral("Else"));
    // A new canvas, since the first still holds the texts of the earlier drawing, R99 among them.
    PlanRecordingCanvas other;
    PrintOutBorder(nullptr, nullptr, &other, 3508, 2480, 0, folder.path(), &client, &system);
    EXPECT_TRUE(other.textsWith(QStringLiteral("R99")).isEmpty());
    EXPECT_TRUE(other.textsWith(QStringLiteral("Reg. No.")).isEmpty());
}

TEST(PrintOutBorder, LongBuilderAndJobSplitsInTwoCentredLines)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    TLumoraClientdata client = job();
    client.PutBuilderName(QStringLiteral("Very Long Builder Name Constructions International Pty Ltd"));
    client.PutJobName(QStringLiteral("Residential Development Stage Four Lot Seventeen"));
    client.PutJobAddress(QStringLiteral("1234 Extremely Long Boulevard Parade Heights"));
    PlanRecordingCanvas canvas;
    PrintOutBorder(nullptr, nullptr, &canvas, 3508, 2480, 0, folder.path(), &client, nullptr);
    // too long for one line, and each of builder and job alone too: split at " at "
    const auto builder = canvas.textsWith(QStringLiteral("Very Long Builder"));
    const auto address = canvas.textsWith(QStringLiteral("at 1234 Extremely"));
    ASSERT_EQ(builder.size(), 1);
    ASSERT_EQ(address.size(), 1);
    // Y grows downwards, so the smaller value is the upper line.
    EXPECT_LT(builder.front().y, address.front().y) << "two lines";
    EXPECT_TRUE(builder.front().bold);
    EXPECT_TRUE(address.front().bold);
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Job : ")).front().bold);

    // builder and job each fit alone: one centred line each
    client.PutJobAddress(QString());
    // Shorter than the first name, so that builder and job fit on a line each once the address is
    // gone. The split then falls between the two labels and not at " at ".
    client.PutBuilderName(QStringLiteral("Very Long Builder Name Constructions Pty Ltd"));
    PlanRecordingCanvas two;
    PrintOutBorder(nullptr, nullptr, &two, 3508, 2480, 0, folder.path(), &client, nullptr);
    const QStringList lines = two.textLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Builder : Very Long Builder Name Constructions Pty Ltd")))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Job : Residential Development Stage Four Lot Seventeen")));

    // A text with " at " is cut there, the word "at" opening the second line, even if a Job label
    // comes earlier.
    EXPECT_EQ(SplitBuilderAndJob(QStringLiteral("Builder : B,  Job : J at 1 Road")),
              (QStringList{QStringLiteral("Builder : B,  Job : J"), QStringLiteral("at 1 Road")}));
    // Without " at " the cut is at the middle space: "aa bb cc dd" has 11 characters and the space
    // at index 5 is dropped.
    EXPECT_EQ(SplitBuilderAndJob(QStringLiteral("aa bb cc dd")),
              (QStringList{QStringLiteral("aa bb"), QStringLiteral("cc dd")}));
    // With no space to cut at, the list has one entry, so a caller cannot count on two.
    EXPECT_EQ(SplitBuilderAndJob(QStringLiteral("single")), QStringList{QStringLiteral("single")});
}

TEST(PrintPreliminary, StampsByTheJobsFlags)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    struct Case {
        bool preliminary;
        bool amendment;
        QStringList expected;
    };
    // Preliminary wins when both flags are set. The whole list of texts is compared, so the order
    // of the stamps matters and an extra text fails the case.
    const Case cases[] = {
        {true, true, {QStringLiteral("PRELIMINARY"), QStringLiteral("NOT FOR CONSTRUCTION")}},
        {false, true, {QStringLiteral("AMENDMENT")}},
        {false, false, {}},
    };
    PrintLocRec area;
    area.TopX = 100;
    area.TopY = 400;
    area.BotX = 2400;
    area.BotY = 3300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join(u',').toStdString());
        TLumoraClientdata client;
        client.PutPreliminary(c.preliminary);
        client.PutAmmendment(c.amendment);
        PlanRecordingCanvas canvas;
        PrintPreliminary(nullptr, nullptr, &canvas, false, area, nullptr, &client);
        EXPECT_EQ(canvas.allTexts(), c.expected);
        // Has nothing to visit in the case without flags, which rests on the empty list above.
        for (const auto& t : canvas.texts) {
            EXPECT_EQ(t.angle, -30.0);
            EXPECT_EQ(t.colour, QColor(220, 220, 220));
            EXPECT_EQ(t.family, QStringLiteral("ARIAL NARROW"));
            // grown up to the limit of a paper page at most
            EXPECT_LE(t.pointSize, 80);
            // The lower bound shows that the stamp grew with the area of 2300 by 2900 dots.
            EXPECT_GT(t.pointSize, 20);
        }
    }
}

TEST(PrintPreliminary, CopyrightNotesOnceOrRepeated)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    TLumoraClientdata client;
    // The one flag set here, so the notes are tested without the preliminary and amendment stamps.
    client.PutCopyright(true);
    PrintLocRec area;
    area.TopX = 100;
    area.TopY = 400;
    area.BotX = 2400;
    area.BotY = 3300;
    PlanRecordingCanvas once;
    PrintPreliminary(nullptr, nullptr, &once, false, area, nullptr, &client);
    EXPECT_EQ(once.textsWith(QStringLiteral("Layout copyright of Supplier Pty")).size(), 2);
    // The fourth argument repeats the notes over the area: 6 texts against 2 without it.
    PlanRecordingCanvas repeated;
    PrintPreliminary(nullptr, nullptr, &repeated, true, area, nullptr, &client);
    EXPECT_EQ(repeated.textsWith(QStringLiteral("Layout copyright of ")).size(), 6);
}

TEST(PrintOutBorder, DrawsToImageAndPdf)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    TLumoraClientdata client = job();
    client.PutPreliminary(true);
    client.PutCopyright(true);
    const QString pdfName = folder.file(QStringLiteral("border.pdf"));
    {
        KXPdfDocument pdf(pdfName);
        ASSERT_TRUE(pdf.newPage());
        // Height and width are 0 here, yet the area must have a real height, so a PDF page
        // supplies its own size.
        const PrintLocRec area = PrintOutBorder(nullptr, &pdf, nullptr, 0, 0, 0, folder.path(), &client, nullptr);
        EXPECT_GT(area.BotY, area.TopY);
        // A second page of another shape. The numbers 1 and 2 looked for below come from the
        // document, as the offset is 0.
        ASSERT_TRUE(pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape));
        PrintOutBorder(nullptr, &pdf, nullptr, 0, 0, 0, folder.path(), &client, nullptr);
        ASSERT_TRUE(pdf.close());
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // GTEST_SKIP leaves the test at once, so the text checks and the image part below run where
    // pdftotext is found.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps label and number of a
    // page line together.
    p.start(pdftotext, {QStringLiteral("-layout"), pdfName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 2")));
    // the rotated stamps come apart in the text extraction; the recording
    // canvas tests check them
    EXPECT_TRUE(text.contains(QStringLiteral("Acme Homes")));
    // The variable names a folder to keep the result in. QFile::copy does not overwrite, so a
    // border.pdf already there stays as it is.
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        QFile::copy(pdfName, qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/border.pdf"));

    QImage image(2480, 3508, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the canvas and then the painter before the pixels are read and the
        // image is saved.
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        PrintOutBorder(nullptr, nullptr, &canvas, image.height(), image.width(), 0, folder.path(), &client, nullptr);
    }
    // the frame is drawn in black on the left edge of the preview
    bool frame = false;
    // Looks at the leftmost 60 columns over 1000 rows at mid-height, clear of the title block, and
    // stops after the first row with a black pixel.
    for (int y = 1000; y < 2000 && !frame; ++y)
        for (int x = 0; x < 60; ++x)
            frame = frame || image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(frame);
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        image.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/border.png"));
}

TEST(PrintOutBorder, LogoFromTheSystemFolderOrLeftOut)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    PlanRecordingCanvas none;
    PrintOutBorder(nullptr, nullptr, &none, 3508, 2480, 0, folder.path(), nullptr, nullptr);
    EXPECT_TRUE(none.pictures.isEmpty()) << "a missing logo is left out";

    // a damaged metafile (and no converter for it) falls back to the JPEG
    folder.write(LogoMetafile, "not a metafile");
    // Twice as wide as high, which the last check uses to show that the logo keeps its
    // proportions.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.file(LogoJpeg), "JPG"));
    PlanRecordingCanvas canvas;
    PrintOutBorder(nullptr, nullptr, &canvas, 3508, 2480, 0, folder.path(), nullptr, nullptr);
    // Exactly one picture, so the failed metafile must not leave an entry of its own.
    ASSERT_EQ(canvas.pictures.size(), 1);
    const QRect box = canvas.pictures.front();
    // preview frame: Left 10 dots, Top 10 dots + 2 pen widths of 5 dots
    EXPECT_EQ(box.left(), 10 + 15);
    // 10 + 10 + 30 + 2 = 52 dots from the top, with the left edge at 25.
    EXPECT_EQ(box.top(), 10 + 2 * 5 + 30 + 2);
    EXPECT_EQ(box.width(), 2 * box.height());
}

TEST(PrintOutBorder, IsTheSuitesBorderOnceInstalled)
{
    ensureGuiApp();
    TestFolder folder;
    writeSupplier(folder);
    // Returns the border installed until now. It is put back as soon as the drawing is done,
    // before the check, so other tests do not inherit this one.
    const auto before = InstallSuitePageBorder();
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TVANRStdBorder border(folder.path(), nullptr, nullptr);
        border.Draw(&painter, image.height(), image.width(), 0);
    }
    KXStdBorder::setPrintOutBorder(before);
    int dark = 0;
    // Counts dark pixels in the top 200 rows. The image starts out white, so they can only come
    // from the border.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    EXPECT_GT(dark, 200) << "the title block is drawn";
}

TEST(PrintOutBorder, CopyrightLineStaysInsideTheFrameOnEveryPageShape)
{
    ensureGuiApp();
    TestFolder folder;
    // Long enough to need wrapping, which the checks on the pieces allow for on any page shape.
    const QString copyright = QStringLiteral("Copyright Lumora Timber Systems. Layouts are for Lumora products only.");
    folder.write(SupplierDetailsFileName, "[Supplier]\nCompany=Supplier Pty\nCopyright=" + copyright.toLatin1() + "\n");
    const TLumoraClientdata client = job();
    struct Shape {
        const char* name;
        qint16 orientation; // of the printer
        bool printer;
        int height;
        int width;
    };
    const Shape shapes[] = {
        {"preview, portrait", TDeviceMode::DMORIENT_PORTRAIT, false, 3508, 2480},
        {"preview, landscape", TDeviceMode::DMORIENT_PORTRAIT, false, 2480, 3508},
        {"printer, portrait", TDeviceMode::DMORIENT_PORTRAIT, true, 0, 0},
        {"printer, landscape", TDeviceMode::DMORIENT_LANDSCAPE, true, 0, 0},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Built for the previews as well, but started and handed over for the printer shapes
        // alone.
        TKELVRAPrinter printer(std::make_unique<ScheduleFixture::PdfPrinters>(folder.file(QStringLiteral("out.pdf")),
                                                                              shape.orientation));
        printer.SetPrinterIndex(0);
        if (shape.printer) {
            printer.BeginDoc();
            printer.NewPage();
        }
        PlanRecordingCanvas canvas;
        const PrintLocRec area = PrintOutBorder(shape.printer ? &printer : nullptr, nullptr, &canvas, shape.height,
                                                shape.width, 0, folder.path(), &client, nullptr);
        // the frame's right edge: the rule under the title block runs to it
        int frameRight = area.BotX;
        // The widest line end counts when it lies further right than the drawing area.
        for (const PlanRecordingCanvas::Line& line : canvas.lines)
            frameRight = std::max({frameRight, line.from.x(), line.to.x()});
        QStringList pieces;
        int bottom = 0;
        for (const PlanRecordingCanvas::Text& t : canvas.texts) {
            if (t.pointSize != 6)
                continue;
            // Measured in the canvas font at the size the piece was drawn with, as the width
            // depends on the font set at that moment.
            QFont f = canvas.font();
            f.setPointSize(6);
            canvas.setFont(f);
            EXPECT_LE(t.x + NewKelvraGraf::GetMyTextWidth(canvas, t.text), frameRight) << t.text.toStdString();
            EXPECT_GT(t.y, bottom) << "each piece on a line of its own, downwards";
            bottom = t.y;
            pieces.append(t.text);
        }
        // Joining with single spaces must give the line back, so it may break at spaces but not
        // inside a word.
        EXPECT_EQ(pieces.join(u' '), copyright) << "nothing of it lost";
        EXPECT_LT(bottom, area.TopY) << "all of it in the title block";
        // Ends the document begun above before the printer goes out of scope; the previews began
        // none.
        if (shape.printer)
            printer.EndDoc();
    }
}
