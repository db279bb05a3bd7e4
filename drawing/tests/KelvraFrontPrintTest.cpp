// Front pages printed into one PDF in the order the whole-job report uses.
#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/kit/KXScene2d.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Runs an outside tool to its end and returns its standard output decoded as UTF-8. The text of
// standard error is not returned, so a caller that needs the tool's verdict passes `exitCode`.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    // Blocks for at most 30 seconds (the argument is in milliseconds); the output is read after
    // this wait, so it holds what the tool has written by then.
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Saves an otherwise empty template of the given size, in points, as `name`.PLF. It goes through
// the same edit box that later loads the template, so the tests need no stored sample files. The
// function returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
void writeLayout(const TestFolder& folder, const QString& name, double width, double height, bool border)
{
    TKelvraFrontData data;
    TKelvraFrontEditBox host(folder.path(), &data);
    host.EditFormBox.SetPageWidth(width);
    host.EditFormBox.SetPageHeight(height);
    host.SetDrawBorder(border);
    ASSERT_TRUE(host.SavePageLayout(folder.file(name + QStringLiteral(".PLF"))));
}

// A bordered template with one field showing `line` (references filled in print).
void writeFieldLayout(const TestFolder& folder, const QString& name, double width, double height, const QString& line)
{
    TKelvraFrontData data;
    TKelvraFrontEditBox host(folder.path(), &data);
    host.EditFormBox.SetPageWidth(width);
    host.EditFormBox.SetPageHeight(height);
    auto* field = new TKXEditFormField;
    field->Text = QStringList{line};
    field->SetRect(20, 120, 400, 20);
    // Called once both the text and the rectangle are set, so the node is brought up to date from
    // the final values.
    field->UpdateTextNode();
    host.EditFormBox.ActiveLayer()->AddChild(field);
    host.SetDrawBorder(true);
    ASSERT_TRUE(host.SavePageLayout(folder.file(name + QStringLiteral(".PLF"))));
}

// Writes by hand the start of a template whose version number is too high to load. The tests use
// it to see that such a template is reported and that the print run carries on past it.
void writeNewerLayout(const TestFolder& folder, const QString& name)
{
    QByteArray newer;
    {
        TKXWriter w(&newer);
        w.WriteInteger(0);
        w.WriteInteger(1000);  // far beyond any version written so far
        // The bytes must be flushed out of the writer's buffer before `newer` is written to disk;
        // the inner scope also ends the writer before the array is read.
        w.FlushBuffer();
    }
    folder.write(name + QStringLiteral(".PLF"), newer);
}

// The text of each page of a PDF.
QStringList pageTexts(const QString& pdf, int pages)
{
    QStringList texts;
    // PDF tools count pages from 1 while the list counts from 0, so the text of page p is at
    // texts[p - 1]. Giving the same number to -f and -l limits pdftotext to that page, and the
    // final "-" sends the text to standard output.
    for (int p = 1; p <= pages; ++p)
        texts << run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                                   QStringLiteral("-l"), QString::number(p), pdf, QStringLiteral("-")});
    return texts;
}

// Top-left corner of the first word `word` on page `page`, in points.
QPointF wordCorner(const QString& pdf, int page, const QString& word)
{
    const QString xml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // Looks for the word's start tag in the -bbox output and captures its first two attributes;
    // `[^>]*>` skips the other two. The closing `<` demands that the element ends with `word`. The
    // word goes into the pattern unescaped, so pass plain letters.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1<").arg(word)).match(xml);
    // No word on the page gives (-1, -1), a place no match can yield since the pattern has no
    // minus sign. Callers can therefore tell a missing word from one at the page's corner.
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

int pdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(run(QStringLiteral("pdfinfo"), {pdf}));
    // Without a "Pages:" line in the output the result is -1, which cannot equal an expected page
    // count.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A printing system without printers: the suite printer then prints into
// the PDF file it is given.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

} // namespace

// Prints four chosen names as a job of the host's own, starting from page 4, so the labels run
// from C5 to C8. The names include one with no file and one with a file that is too new, and both
// still take up a page.
TEST(KelvraFrontPrint, TemplatesListedAndPrintedIntoOnePdfWithRunningPageNumbers)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    writeLayout(folder, QStringLiteral("A1Cover"), 595, 842, true);
    writeLayout(folder, QStringLiteral("C3Cert"), 842, 595, true);
    {
        QByteArray newer;
        TKXWriter w(&newer);
        w.WriteInteger(0);
        w.WriteInteger(1000);  // far beyond any version written so far
        w.FlushBuffer();
        folder.write(QStringLiteral("B2Newer.PLF"), newer);
    }

    // the launcher lists the templates and tells take-off ones apart
    QStringList names;
    TKELVRAPageLayout::GetAllTemplates(folder.path(), names);
    // Sorted so that the comparison does not rest on the order in which the folder was read.
    names.sort();
    EXPECT_EQ(names, (QStringList{"A1Cover", "B2Newer", "C3Cert"}));
    TKelvraFrontData data;
    {
        // One edit box loads the templates in turn, and the take-off question is about the
        // template loaded last. The newer template cannot be loaded, counts as having no take-off
        // references and is kept, hence the three names expected below. Loading it here gives the
        // first of the two prompts.
        TKelvraFrontEditBox probe(folder.path(), &data);
        for (const QString& n : names) {
            probe.LoadPageLayout(folder.file(n + QStringLiteral(".PLF")), QString());
            if (!probe.GetTakeOffVariableExists())
                data.PutTemplatesToPrint(n);
        }
    }
    EXPECT_EQ(data.GetNumberOfTemplatesToPrint(), 3);
    // a missing template in the middle too
    data.ClearTemplatesToPrint();
    for (const char* n : {"A1Cover", "Missing", "B2Newer", "C3Cert"})
        data.PutTemplatesToPrint(QString::fromLatin1(n));
    // Text that is no number must not disturb the run: the page labels come from the start page
    // and the page being printed, not from this total.
    data.PutTotalNumberOfPages(QStringLiteral("not a number"));

    TKelvraSystemData settings(folder.path());
    settings.PutPageNumbers(true);
    settings.PutPageLetter(QStringLiteral("C"));
    settings.PutCompany(QStringLiteral("Acme Framing"));
    settings.PutUser(QStringLiteral("Sam"));
    TClientData client;
    client.PutRefNo(QStringLiteral("J123"));
    // The first path is the program's folder, which is handed on to the supplier border, and the
    // second is the one the templates are loaded from. They are the same here; other tests set
    // them apart.
    TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client);
    host.SetShowPageRef(true);
    const QString pdf = folder.file(QStringLiteral("front.pdf"));
    {
        // The document lives in its own scope so that it is finished and the file complete before
        // the PDF tools open it.
        KXPdfDocument doc(pdf, 72);
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 4, QString()));
    }
    // the newer template was reported when listed and when printed, and
    // the run went on
    ASSERT_EQ(prompts.asked().size(), 2);
    for (const PromptRequest& r : prompts.asked())
        EXPECT_EQ(r.text, KXEditFormBoxRules::NewerVersionMessage);

    // Starts at -1 so that a zero can only have come from the run. qpdf ends with 0 when it finds
    // neither errors nor warnings in the file's structure.
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    EXPECT_EQ(code, 0);
    // With a page range, pdfinfo prints a size line for each page in it, which the "Page 1 size"
    // and "Page 4 size" checks rely on.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("4"), pdf});
    // The host gives the document this title when it runs the job itself. The launcher test below
    // continues a document of the caller's and expects the caller's title to stay.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+KELVRAFront Printout"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595 x 842"))));
    // The last template is landscape, so this shows that a page takes the size of its own template
    // and not that of the first.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+4 size:\\s+842 x 595"))));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The label is the start page plus the page's place in the document: 4 + 1 = 5 for the first
    // page and 4 + 4 = 8 for the last.
    for (int page = 5; page <= 8; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page : C%1").arg(page))) << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Reference : J123")));
}

// Replaces the routine that draws the supplier border with one that records its arguments, then
// checks what the PDF form of printing hands over. In this form the page number passed is the
// job's total from the front data, not the number of the page being drawn.
TEST(KelvraFrontPrint, SupplierBorderGetsTheDocumentAndTheTotalOfPages)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraFrontData data;
    {
        TKelvraFrontEditBox author(folder.path(), &data);
        author.SetDrawVantreesBorder(true);
        ASSERT_TRUE(author.SavePageLayout(folder.file(QStringLiteral("Supplier.PLF"))));
    }
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    // The same name twice is not merged: it prints two pages and so calls the border twice.
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    QList<PrintOutBorderCall> calls;
    // The call returns the routine that was set before, which is put back at the end. The
    // recording lambda refers to the local `calls`, so it must not stay installed after this test.
    const auto before = KXStdBorder::setPrintOutBorder([&](const PrintOutBorderCall& c) { calls.append(c); });
    struct Case { const char* total; int page; };
    // The total is kept as text. "12" reaches the border as 12, while "twelve" cannot be converted
    // and reaches it as 0.
    for (const Case& c : {Case{"12", 12}, Case{"twelve", 0}}) {
        SCOPED_TRACE(c.total);
        // Empties the record of the case before; otherwise the second case would find four calls
        // instead of two.
        calls.clear();
        data.PutTotalNumberOfPages(QString::fromLatin1(c.total));
        // Neither settings nor client data is given, so printing has to manage with null for both.
        // The program folder is a made-up path, unlike the template folder, to show which of the
        // two arrives as SystemPath.
        TKelvraFrontEditBox host(QStringLiteral("/prog/"), folder.path(), nullptr, &data, nullptr);
        KXPdfDocument doc(folder.file(QStringLiteral("supplier.pdf")), 72);
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 0, QString()));
        ASSERT_EQ(calls.size(), 2);
        for (const PrintOutBorderCall& call : calls) {
            EXPECT_EQ(call.PdfDocument, &doc);
            // the page's canvas, to draw the border on
            EXPECT_NE(call.Canvas, nullptr);
            EXPECT_EQ(call.Printer, nullptr);
            // Width and height are 0 when a document is passed along; the form for a plain
            // printer, tested further down, fills them in instead.
            EXPECT_EQ(call.Height, 0);
            EXPECT_EQ(call.Width, 0);
            EXPECT_EQ(call.PageNumber, c.page);
            EXPECT_EQ(call.SystemPath, QStringLiteral("/prog/"));
        }
    }
    KXStdBorder::setPrintOutBorder(before);
}

// The whole-job report's order: the chosen templates are tested, those
// with take-off references kept apart and printed once per floor after
// the others, all into the one document the caller opened.
TEST(KelvraFrontPrint, LauncherTellsTakeOffTemplatesApartAndPrintsThemPerFloor)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    writeFieldLayout(folder, QStringLiteral("A1Cover"), 595, 842, QStringLiteral("Cover $(FrontPageData.ReferenceNumber)"));
    writeFieldLayout(folder, QStringLiteral("B2Floor"), 595, 842,
                     QStringLiteral("Floor $(Lumora Takeoff Data.Floor_Level_String) total $(Lumora Takeoff Data.Total_Cost)"));
    writeNewerLayout(folder, QStringLiteral("C3Newer"));
    writeFieldLayout(folder, QStringLiteral("D4Cert"), 842, 595, QStringLiteral("Certified by $(FrontPageData.CertifiedBy.Qualifications)"));
    // Written in lower case on purpose: the reference must still be recognised as a take-off one
    // and be filled in, so names are matched without regard to case.
    writeFieldLayout(folder, QStringLiteral("E5Gst"), 612, 792, QStringLiteral("GST $(lumora takeoff data.gst)"));

    QStringList chosen;
    TKELVRAPageLayout::GetAllTemplates(folder.path(), chosen);
    chosen.sort();
    ASSERT_EQ(chosen, (QStringList{"A1Cover", "B2Floor", "C3Newer", "D4Cert", "E5Gst"}));
    // a missing template right after a take-off one
    chosen.insert(2, QStringLiteral("Missing"));

    TKelvraFrontData data;
    QStringList takeOff;
    {
        TKelvraFrontEditBox probe(folder.path(), &data);
        for (const QString& n : chosen) {
            // The missing template comes straight after B2Floor, which has take-off references. If
            // a failed load left the answer from the template before in place, "Missing" would end
            // up in `takeOff`.
            probe.LoadPageLayout(folder.file(n + QStringLiteral(".PLF")), QString());
            if (probe.GetTakeOffVariableExists())
                takeOff << n;
            else
                data.PutTemplatesToPrint(n);
        }
    }
    EXPECT_EQ(takeOff, (QStringList{"B2Floor", "E5Gst"}));
    QStringList plain;
    for (int i = 0; i < data.GetNumberOfTemplatesToPrint(); ++i)
        plain << data.GetTemplatestoPrint(i);
    EXPECT_EQ(plain, (QStringList{"A1Cover", "Missing", "C3Newer", "D4Cert"}));
    data.PutTotalNumberOfPages(QStringLiteral("0"));

    TKelvraSystemData settings(folder.path());
    settings.PutPageNumbers(true);
    settings.PutPageLetter(QStringLiteral("C"));
    TClientData client;
    client.PutRefNo(QStringLiteral("J123"));
    TLumoraClientdata header;
    TLumoraSystemData supplier(folder.path(), nullptr);
    // The lists run side by side, one entry per floor: index 0 is Ground with a cost of 1000 and
    // shipping of 200, index 1 is Upper with 500 and 0. The last argument of the edit box picks
    // the index.
    TTakeOffdataVariables floors;
    floors.OrderScheduleCost = {1000.0, 500.0};
    floors.OrderScheduleShippingCost = {200.0, 0.0};
    floors.FloorLabel_ = QStringList{QStringLiteral("Ground"), QStringLiteral("Upper")};
    floors.JoistSpacings = QStringList{QStringLiteral("450"), QStringLiteral("600")};
    floors.JoistSizes = QStringList{QStringLiteral("240x45"), QStringLiteral("200x45")};

    const QString pdf = folder.file(QStringLiteral("job.pdf"));
    // Passed unchanged to each print call. The labels still run on, because the document's own
    // page number is added: the first page of the Ground floor is page 5 of the file and is
    // labelled C9.
    const int start = 4;
    {
        KXPdfDocument doc(pdf, 72);
        doc.setTitle(QStringLiteral("Job J123"));
        {
            TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client, {}, true, &header,
                                     &supplier, &floors, 0);
            host.SetShowPageRef(true);
            // The first `false` says that the job is the caller's: the host neither retitles nor
            // finishes the document. Its four templates take pages 1 to 4, the first of them using
            // the page the new document already has.
            ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, false, false, start, QString()));
        }
        // The list must be emptied before the take-off names go in, or the plain templates would
        // be printed again for each floor.
        data.ClearTemplatesToPrint();
        for (const QString& n : takeOff)
            data.PutTemplatesToPrint(n);
        // Each round adds two pages: the Letter page opened by the caller, on which B2Floor is
        // drawn, and one that the host starts for E5Gst. B2Floor was saved as 595 x 842 but is
        // expected on 612 x 792, since an open page is not resized.
        for (int level = 0; level < floors.FloorLabel_.size(); ++level) {
            // each floor goes on from a page of the caller's, which keeps its size
            ASSERT_TRUE(doc.newPage(QPageSize(QPageSize::Letter)));
            // A new edit box for each floor, because the floor index is given when it is made.
            TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client, {}, true, &header,
                                     &supplier, &floors, level);
            host.SetShowPageRef(true);
            ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, false, false, start, QString()));
        }
        // Closed explicitly so that a failure to write the file shows here rather than as odd
        // output from the tools below.
        ASSERT_TRUE(doc.close());
    }
    // the newer template reported when tested and when printed; the run went on
    ASSERT_EQ(prompts.asked().size(), 2);
    for (const PromptRequest& r : prompts.asked())
        EXPECT_EQ(r.text, KXEditFormBoxRules::NewerVersionMessage);

    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    EXPECT_EQ(code, 0);
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("8"), pdf});
    // The caller's title survives the three print calls; the line break in the pattern makes sure
    // nothing was added after it.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Job J123\\n")))) << info.toStdString();
    // Four plain pages and two for each of the two floors.
    ASSERT_EQ(pdfPages(pdf), 8);

    auto money = [](double v) { return QString::number(v, 'f', 2); };
    // Cost plus shipping gives 1200 for Ground and 500 for Upper. The totals with a tenth added
    // are then 1320.00 and 550.00, and the GST lines read 120.00 and 50.00.
    const double ground = 1000.0 + 200.0, upper = 500.0 + 0.0;
    struct Page { const char* size; QString text; };
    // One entry per page in printing order. An empty text means that no field text is checked on
    // that page, though its size and label still are.
    const Page pages[] = {
        {"595 x 842", QStringLiteral("Cover J123")},
        {"595 x 842", QString()},  // missing: the size and border of the page before
        {"595 x 842", QString()},  // newer: left empty
        {"842 x 595", QStringLiteral("Certified by")},
        {"612 x 792", QStringLiteral("Floor Ground total ") + money(ground * 1.1)},
        {"612 x 792", QStringLiteral("GST ") + money(ground * 10 / 100)},
        {"612 x 792", QStringLiteral("Floor Upper total ") + money(upper * 1.1)},
        {"612 x 792", QStringLiteral("GST ") + money(upper * 10 / 100)},
    };
    const QStringList texts = pageTexts(pdf, 8);
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Page\\s+%1 size:\\s+%2").arg(p + 1).arg(QString::fromLatin1(pages[p].size)))));
        EXPECT_TRUE(texts[p].contains(QStringLiteral("Page : C%1").arg(start + p + 1))) << texts[p].toStdString();
        if (!pages[p].text.isEmpty()) {
            EXPECT_TRUE(texts[p].contains(pages[p].text)) << texts[p].toStdString();
        }
    }
    // drawn in points on the caller's page too: the field sits where it
    // sits on a page the host started
    const QPointF cover = wordCorner(pdf, 1, QStringLiteral("Cover"));
    // A word that is not found gives -1 for both coordinates. Without this check, words missing
    // from all the pages would compare as equal and the test would pass.
    ASSERT_GT(cover.y(), 0);
    // The pages on which each floor starts, both opened by the caller.
    for (int p : {5, 7}) {
        SCOPED_TRACE(p);
        const QPointF floor = wordCorner(pdf, p, QStringLiteral("Floor"));
        EXPECT_NEAR(floor.x(), cover.x(), 0.05);
        EXPECT_NEAR(floor.y(), cover.y(), 0.05);
    }
}

// The suite printer and a plain printer print the same pages as the PDF
// form, page numbers running on from the start page; without a job of
// their own they print on the caller's page.
TEST(KelvraFrontPrint, SuiteAndPlainPrintersNumberPagesLikeThePdf)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    writeFieldLayout(folder, QStringLiteral("One"), 595, 842, QStringLiteral("First sheet"));
    writeFieldLayout(folder, QStringLiteral("Three"), 595, 842, QStringLiteral("Third sheet"));
    TKelvraFrontData data;
    for (const char* n : {"One", "Missing", "Three"})
        data.PutTemplatesToPrint(QString::fromLatin1(n));
    TKelvraSystemData settings(folder.path());
    settings.PutPageNumbers(true);
    settings.PutPageLetter(QStringLiteral("P"));
    TClientData client;

    enum class Device { Suite, Plain };
    // Each case pairs a kind of printer with who owns the job. The caller's job has one page
    // before the templates, which makes four pages in the file and puts the first template on page
    // 2.
    struct Case {
        const char* name;
        Device device;
        bool newJob;
        int pages;      // in the file
        int firstPage;  // the printer's page the templates start on
    };
    const Case cases[] = {
        {"suite printer, own job", Device::Suite, true, 3, 1},
        {"suite printer, caller's job", Device::Suite, false, 4, 2},
        {"plain printer, own job", Device::Plain, true, 3, 1},
        {"plain printer, caller's job", Device::Plain, false, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = folder.file(QStringLiteral("printed.pdf"));
        // Each case writes to the same name, so the old file is removed first; a case that prints
        // nothing cannot then pass on the pages of the one before.
        QFile::remove(pdf);
        TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client);
        host.SetShowPageRef(true);
        if (c.device == Device::Suite) {
            TKELVRAPrinter printer(std::make_unique<NoPrinters>());
            printer.SetPDFFileName(pdf);
            if (!c.newJob) {
                // the caller's own first page
                printer.BeginDoc();
                printer.NewPage();
            }
            ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, c.newJob, false, 4, QString()));
            // The host ends a job it started itself, but leaves the caller's job running so that
            // the caller can add more pages and end it.
            EXPECT_EQ(printer.Printing(), !c.newJob);
            if (!c.newJob)
                printer.EndDoc();
        } else {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            if (c.newJob) {
                ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, true, false, 4, QString()));
            } else {
                // On a plain printer the job is begun by opening a painter on it, and this one
                // stays the caller's. It is declared after the printer and so destroyed first,
                // which ends the job before the file is read.
                QPainter painter(&printer);
                printer.newPage();
                // A plain printer is told which page it is on through this variable, and the host
                // moves it on as it starts pages. The three templates take pages 2, 3 and 4, so it
                // comes back as 4.
                int page = 2;
                ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, false, false, 4, QString(), &page));
                EXPECT_EQ(page, 4);
                // The host must draw with the painter already open on the printer and not end it,
                // or the caller could not go on drawing.
                EXPECT_TRUE(painter.isActive());
            }
        }
        int code = -1;
        run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
        EXPECT_EQ(code, 0);
        ASSERT_EQ(pdfPages(pdf), c.pages);
        const QStringList texts = pageTexts(pdf, c.pages);
        // The index of the first template page: 0 when the host runs the job, 1 when the caller's
        // page comes before it.
        const int first = c.pages - 3;
        // The middle sheet is the missing template: it has a page and a label but no text of its
        // own to look for.
        const char* const sheets[] = {"First sheet", nullptr, "Third sheet"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QString& text = texts[first + i];
            // For a job of the host's own the labels are P5, P6 and P7; after the caller's page
            // they are P6, P7 and P8.
            EXPECT_TRUE(text.contains(QStringLiteral("Page : P%1").arg(4 + c.firstPage + i))) << text.toStdString();
            if (sheets[i]) {
                EXPECT_TRUE(text.contains(QString::fromLatin1(sheets[i]))) << text.toStdString();
            }
        }
    }
    // A template with no file is passed over silently, unlike one that is too new.
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// Checks the supplier border on both kinds of printer first, then the ways a print call can fail.
// One edit box serves throughout, so a failed run follows successful ones on the same host.
TEST(KelvraFrontPrint, PrintersNotPrintingAreReportedAndTheSupplierBorderGetsTheSuitePrinter)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraFrontData data;
    {
        TKelvraFrontEditBox author(folder.path(), &data);
        author.SetDrawVantreesBorder(true);
        ASSERT_TRUE(author.SavePageLayout(folder.file(QStringLiteral("Supplier.PLF"))));
    }
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    data.PutTemplatesToPrint(QStringLiteral("Supplier"));
    data.PutTotalNumberOfPages(QStringLiteral("9"));
    QList<PrintOutBorderCall> calls;
    const auto before = KXStdBorder::setPrintOutBorder([&](const PrintOutBorderCall& c) { calls.append(c); });
    TKelvraFrontEditBox host(QStringLiteral("/prog/"), folder.path(), nullptr, &data, nullptr);
    {
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        printer.SetPDFFileName(folder.file(QStringLiteral("suite.pdf")));
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, true, false, 0, QString()));
        ASSERT_EQ(calls.size(), 2);
        for (const PrintOutBorderCall& call : calls) {
            // The suite printer is passed on itself, with a canvas and the total of 9 pages, while
            // the document pointer stays null.
            EXPECT_EQ(call.Printer, &printer);
            EXPECT_EQ(call.PdfDocument, nullptr);
            EXPECT_NE(call.Canvas, nullptr);
            EXPECT_EQ(call.Height, 0);
            EXPECT_EQ(call.Width, 0);
            EXPECT_EQ(call.PageNumber, 9);
        }
    }
    {
        // a plain printer has no page size to give: the canvas form, page number 0
        calls.clear();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.file(QStringLiteral("plain.pdf")));
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, true, false, 0, QString()));
        ASSERT_EQ(calls.size(), 2);
        // With a plain printer the border is given the area inside the margins, taken from the
        // template's page and rounded to whole numbers.
        const double w = host.EditFormBox.PageWidth - host.EditFormBox.PageMarginLeft - host.EditFormBox.PageMarginRight;
        const double h = host.EditFormBox.PageHeight - host.EditFormBox.PageMarginTop - host.EditFormBox.PageMarginBottom;
        for (const PrintOutBorderCall& call : calls) {
            EXPECT_EQ(call.Printer, nullptr);
            EXPECT_EQ(call.PdfDocument, nullptr);
            EXPECT_EQ(call.Width, int(std::lround(w)));
            EXPECT_EQ(call.Height, int(std::lround(h)));
            EXPECT_EQ(call.PageNumber, 0);
        }
    }
    // Put back before the failure cases below, which print the same supplier template without
    // recording anything.
    KXStdBorder::setPrintOutBorder(before);

    // continuing a job that is not printing, or a document that cannot be
    // written: told, false, and the suite printer left ready for the next job
    const QString unwritable = folder.file(QStringLiteral("no such folder/out.pdf"));
    struct Case { const char* name; bool newJob; QString file; };
    const Case cases[] = {
        {"not printing", false, folder.file(QStringLiteral("never.pdf"))},
        {"cannot be written", true, unwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case so that the count below covers that case alone.
        ScriptedPrompts prompts;
        TKELVRAPrinter suite(std::make_unique<NoPrinters>());
        suite.SetPDFFileName(c.file);
        EXPECT_FALSE(host.PrintKelvraFrontSelectedPages(suite, c.newJob, false, 0, QString()));
        EXPECT_FALSE(suite.Printing());
        // The same failure is tried on a plain printer, so each case asks twice: first for the
        // suite printer, then for this one.
        QPrinter plain(QPrinter::HighResolution);
        plain.setOutputFormat(QPrinter::PdfFormat);
        plain.setOutputFileName(c.file);
        EXPECT_FALSE(host.PrintKelvraFrontSelectedPages(plain, c.newJob, false, 0, QString()));
        ASSERT_EQ(prompts.asked().size(), 2);
        // A new job that cannot open its file reports NotValid, and a continued job with nothing
        // running reports NotPrinting. The wording is checked on the suite printer's prompt; the
        // loop below checks the kind of both.
        EXPECT_EQ(prompts.asked()[0].text, c.newJob ? PrinterMessages::NotValid : PrinterMessages::NotPrinting);
        for (const PromptRequest& r : prompts.asked())
            EXPECT_EQ(r.type, mtError);
        EXPECT_FALSE(QFile::exists(c.file));
    }
}

// A template name of the front-data file that leads out of its folder
// names no template: nothing of the file it points at is printed.
TEST(KelvraFrontPrint, TemplateNamesLeadingOutOfTheFolderPrintNothingOfIt)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    // The folder has to exist before the second layout is saved into it. Secret.PLF lies one level
    // above, where "../Secret" would lead if the name were simply joined to the template folder.
    QDir().mkpath(folder.file(QStringLiteral("db")));
    writeFieldLayout(folder, QStringLiteral("Secret"), 595, 842, QStringLiteral("OUTSIDE TEXT"));
    writeFieldLayout(folder, QStringLiteral("db/Inside"), 595, 842, QStringLiteral("INSIDE TEXT"));
    TKelvraFrontData data;
    // One ordinary name, then the ways of leaving the folder: a parent step with a slash, one with
    // a backslash, and an absolute path with a step up in it.
    for (const char* n : {"Inside", "../Secret", "..\\Secret", "/tmp/../Secret"})
        data.PutTemplatesToPrint(QString::fromLatin1(n));
    TKelvraSystemData settings(folder.path());
    TClientData client;
    TKelvraFrontEditBox host(folder.path(), folder.file(QStringLiteral("db/")), &settings, &data, &client);
    const QString pdf = folder.file(QStringLiteral("front.pdf"));
    {
        KXPdfDocument doc(pdf, 72);
        // The bad names do not make the run fail; they are treated like templates that are not
        // there.
        ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 1, QString()));
    }
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Finding the ordinary template's text shows that the folder was used and the text can be
    // read, which gives the absence checked next its meaning.
    EXPECT_TRUE(text.contains(QStringLiteral("INSIDE TEXT"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("OUTSIDE TEXT"))) << text.toStdString();
}

// A front page drawn into a PDF document of any resolution lands where it
// does at 72 dots an inch: the field's text at the same place in points.
TEST(KelvraFrontPrint, PagesDrawAtTheirSizeAtAnyPdfResolution)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    writeFieldLayout(folder, QStringLiteral("Field"), 595, 842, QStringLiteral("PLACEDTEXT"));
    // Prints the template at the given resolution and returns the word's box in points. It uses
    // EXPECT rather than ASSERT because it returns a value; on a failed match it returns a null
    // rectangle.
    auto placed = [&](int resolution) {
        TKelvraFrontData data;
        data.PutTemplatesToPrint(QStringLiteral("Field"));
        TKelvraSystemData settings(folder.path());
        TClientData client;
        TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client);
        // The resolution is part of the name, so each run has its own file and cannot measure an
        // older one.
        const QString pdf = folder.file(QStringLiteral("front%1.pdf").arg(resolution));
        {
            KXPdfDocument doc(pdf, resolution);
            EXPECT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 1, QString()));
        }
        const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">PLACEDTEXT</word>"));
        const QRegularExpressionMatch m = word.match(html);
        EXPECT_TRUE(m.hasMatch()) << resolution << html.left(2000).toStdString();
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF at72 = placed(72);
    // Stops here when the word was not found, since the other resolutions are compared with this
    // box.
    ASSERT_FALSE(at72.isNull());
    EXPECT_GT(at72.left(), 15);   // the field starts 20 points in, inside the page
    EXPECT_LT(at72.right(), 595);
    for (int resolution : {150, 300, 600}) {
        SCOPED_TRACE(resolution);
        const QRectF at = placed(resolution);
        // Two points of slack leave room for rounding and for font sizes that differ slightly
        // between resolutions, yet a page drawn at the wrong scale would miss by far more.
        EXPECT_NEAR(at.left(), at72.left(), 2.0);
        EXPECT_NEAR(at.top(), at72.top(), 2.0);
        EXPECT_NEAR(at.height(), at72.height(), 2.0);
    }
}

// A rectangle of the template drawn with a thin pen, printed on each kind
// of device: its outline is on the page, its top and bottom edges each a
// band of dark pixel rows as thick as the pen (none filled).
TEST(KelvraFrontPrint, ARectangleDrawsItsOutlineWithAThinPen)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    enum class Device { Pdf, Suite, Plain };
    // The template is saved again for each pen width and then printed on the three kinds of
    // device, which makes nine runs.
    for (double pen : {1.0, 0.5, 2.0}) {
        {
            TKelvraFrontData data;
            TKelvraFrontEditBox host(folder.path(), &data);
            host.EditFormBox.SetPageWidth(595);
            host.EditFormBox.SetPageHeight(842);
            auto* rect = new TKXEditFormRect;
            rect->SetRect(100, 200, 300, 150);
            rect->GetRectNode()->setPenWidth(pen);
            host.EditFormBox.ActiveLayer()->AddChild(rect);
            // Without the page border, the long horizontal lines on the page are those of the
            // rectangle, which the row count below depends on.
            host.SetDrawBorder(false);
            ASSERT_TRUE(host.SavePageLayout(folder.file(QStringLiteral("Box.PLF"))));
        }
        for (Device device : {Device::Pdf, Device::Suite, Device::Plain}) {
            SCOPED_TRACE(QStringLiteral("pen %1, device %2").arg(pen).arg(int(device)).toStdString());
            TKelvraFrontData data;
            data.PutTemplatesToPrint(QStringLiteral("Box"));
            TKelvraSystemData settings(folder.path());
            TClientData client;
            TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client);
            const QString pdf = folder.file(QStringLiteral("box.pdf"));
            QFile::remove(pdf);
            if (device == Device::Pdf) {
                KXPdfDocument doc(pdf, 300);
                ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(doc, true, false, 1, QString()));
            } else if (device == Device::Suite) {
                TKELVRAPrinter printer(std::make_unique<NoPrinters>());
                printer.SetPDFFileName(pdf);
                ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, true, false, 1, QString()));
            } else {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                printer.setPageSize(QPageSize(QPageSize::A4));
                ASSERT_TRUE(host.PrintKelvraFrontSelectedPages(printer, true, false, 1, QString()));
            }
            // Renders the page at 300 dots an inch. With -singlefile the image is named box.png,
            // with no page number added to the name.
            run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, folder.file(QStringLiteral("box"))});
            QImage page(folder.file(QStringLiteral("box.png")));
            ASSERT_FALSE(page.isNull());
            // rows of the page holding a run of dark pixels about as long as
            // the rectangle's width: its top and bottom edges
            int rows = 0;
            for (int y = 0; y < page.height(); ++y) {
                int dark = 0;
                for (int x = 0; x < page.width(); ++x)
                    if (qGray(page.pixel(x, y)) < 160)
                        ++dark;
                // The rectangle is 300 points wide, which is 1250 pixels at 300 dpi, so an edge
                // row passes the limit of 1000 easily. Rows between the edges hold just the two
                // upright sides, a few pixels each.
                if (dark >= 1000)
                    ++rows;
            }
            // at 300 dpi a pen of w points is w x 300 / 72 pixel rows an edge
            const int perEdge = std::max(1, int(pen * 300.0 / 72.0));
            // A pen of 1 point gives 4 rows an edge, so 6 to 12 rows are accepted; 0.5 gives 2 to
            // 8, and 2 gives 14 to 20. The slack covers edges that fall between pixel rows. A
            // filled rectangle 150 points high would give about 625.
            EXPECT_GE(rows, 2 * perEdge - 2) << "edges of the rectangle";
            EXPECT_LE(rows, 2 * (perEdge + 2)) << "no filled rectangle";
        }
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}
