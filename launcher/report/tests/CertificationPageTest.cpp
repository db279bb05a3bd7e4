/*
 * Draws the certification page from made-up job data and checks the texts, positions and pictures
 * that come out. The recording tests build a client with header, wrap it with the settings in a
 * job through jobIn, and let print draw it into a Page, whose search methods the checks then use.
 * NewKelvraGraf keeps state outside the canvases, so it is reset before a drawing or a text
 * measurement; otherwise results would depend on what ran earlier. The last test sends the page
 * through the printer object into PDF files and reads them back with two command line tools.
 */
#include "launcher/report/CertificationPage.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"
#include "printouts/TakeOffPrintUnit.h"

#include "core/print/TKELVRAPrinter.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The border and the page are both laid out with this size, so the area that Page filters by
// matches the page that was drawn.
constexpr int PageHeight = 3508;
constexpr int PageWidth = 2480;

// The values are fixed because the tests search for them literally. The state decides which lines
// the page carries, and structure type 2 is the category expected when the job has no marks file.
TLumoraClientdata header(TState state)
{
    TLumoraClientdata c;
    c.PutState(state);
    c.PutReference(QStringLiteral("REF-7"));
    c.PutClientName(QStringLiteral("Acme Homes"));
    c.PutJobPropertyTitle(QStringLiteral("CT 5512/301"));
    c.PutJobAddress(QStringLiteral("12 High St"));
    c.PutBuildingClassification(QStringLiteral("1a"));
    c.PutBuildingType(QStringLiteral("Dwelling"));
    c.PutJobName(QStringLiteral("Lot 5"));
    c.PutStructureType(2);
    c.PutPrintDate(DateTimeValue::fromDate(QDate(2021, 3, 5)));
    return c;
}

// A design file holding one mark per category given (raw values).
void writeMarks(const TestFolder& folder, std::initializer_list<int> categories)
{
    // One record object serves all marks, so it is initialised again before each is filled. The
    // names count up (B1, B2, B3), which keeps {2, 2, 2} three separate marks. A failed save ends
    // this function, but not the test that called it.
    TDesignData d;
    int n = 0;
    for (int c : categories) {
        d.InitDesignRecord();
        d.PutMark(QStringLiteral("B%1").arg(++n));
        d.PutStructuralCategory(c);
        ASSERT_TRUE(d.SaveMark(folder.path(), QStringLiteral("JOB"), folder.path())) << d.lastError().toStdString();
    }
}

// The page's own texts: those inside the area the border leaves (the
// title block has labels and values of its own).
struct Page {
    // Filled by print; the searches below depend on area, so they have a meaning only after it has
    // run.
    PrintoutRecordingCanvas canvas;
    PrintLocRec area;
    PrintLocRec end;

    QList<PrintoutRecordingCanvas::Text> content() const
    {
        // The top and left edges belong to the area, the bottom and right ones do not, so a text
        // starting exactly at BotY is left out. Only the point where a text starts counts, not its
        // width.
        QList<PrintoutRecordingCanvas::Text> inside;
        for (const auto& t : canvas.texts)
            if (t.y >= area.TopY && t.y < area.BotY && t.x >= area.TopX && t.x < area.BotX)
                inside << t;
        return inside;
    }
    QStringList texts() const
    {
        QStringList all;
        for (const auto& t : content())
            all << t.text;
        return all;
    }
    // Matches the whole text and gives the first hit, or null. Only the height is checked here,
    // not the left and right edges as in content. The pointer leads into canvas.texts, so it must
    // not be kept past the Page or a further drawing on its canvas.
    const PrintoutRecordingCanvas::Text* find(const QString& text) const
    {
        for (const auto& t : canvas.texts)
            if (t.text == text && t.y >= area.TopY && t.y < area.BotY)
                return &t;
        return nullptr;
    }
    bool has(const QString& text) const { return find(text) != nullptr; }
    // For values drawn as part of a longer text, where the exact match of has would fail.
    bool hasPart(const QString& part) const
    {
        for (const auto& t : content())
            if (t.text.contains(part))
                return true;
        return false;
    }
};

// The job keeps pointers to client and system, so both must outlive it. JobName and the folder are
// the ones writeMarks saves under, which is how the page finds those marks.
CertificationPageJob jobIn(const TestFolder& folder, const TLumoraClientdata& client, const TLumoraSystemData& system)
{
    CertificationPageJob job;
    job.ClientData = &client;
    job.SystemData = &system;
    job.SystemPath = folder.path();
    job.JobPath = folder.path();
    job.JobName = QStringLiteral("JOB");
    job.VersionNumber = 6.4;
    job.PageHeight = PageHeight;
    job.PageWidth = PageWidth;
    return job;
}

// Draws the border on a scratch canvas first, just to learn the area it leaves, then resets the
// unit state so that the page itself starts afresh. The scratch texts are dropped and cannot be
// mistaken for the page's own. Each call also checks that the page ends above the bottom of its
// area.
void print(Page& page, const CertificationPageJob& job, int lastPage, bool signature)
{
    ensureGuiApp();
    NewKelvraGraf::ResetUnitState();
    PrintoutRecordingCanvas scratch;
    page.area = TakeOffPrintUnit::PrintOutBorder(nullptr, nullptr, &scratch, job.PageHeight, job.PageWidth, 1,
                                                 job.SystemPath, job.ClientData, job.SystemData);
    NewKelvraGraf::ResetUnitState();
    page.end = PrintCertificationPage(page.canvas, 1, lastPage, signature, nullptr, job);
    EXPECT_LT(page.end.TopY, page.area.BotY) << "the page runs past its area";
}

} // namespace

TEST(CertificationPage, CategoriesOfTheMarksInOneLine)
{
    struct Case {
        std::initializer_list<int> marks;
        bool marksFile;
        QString line; // empty: no category line
    };
    // Repeated categories appear once and in rising order, whatever the order of the marks: {3, 1,
    // 2} gives "1 2 & 3". The marks 0 and 7 give no line at all, although the header has structure
    // type 2, so the header counts only when there is no marks file.
    const Case cases[] = {
        {{1, 3}, true, QStringLiteral("Structural Category : 1 & 3")},
        {{2, 2, 2}, true, QStringLiteral("Structural Category : 2")},
        {{3, 1, 2}, true, QStringLiteral("Structural Category : 1 2 & 3")},
        {{2, 3}, true, QStringLiteral("Structural Category : 2 & 3")},
        {{0, 7}, true, QString()},
        // no marks file: the job header's structure type
        {{}, false, QStringLiteral("Structural Category : 2")},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        if (c.marksFile)
            writeMarks(folder, c.marks);
        TLumoraClientdata client = header(VIC);
        TLumoraSystemData system(folder.path(), nullptr);
        const CertificationPageJob job = jobIn(folder, client, system);
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(CertificationPage::StructuralCategoryLine(job), c.line);
        Page page;
        print(page, job, 9, false);
        EXPECT_EQ(page.hasPart(QStringLiteral("Structural Category")), !c.line.isEmpty());
        if (!c.line.isEmpty()) {
            // Label and value are drawn as two texts, so the full line is never found in one. The
            // search takes the part from the colon on, for example ": 1 & 3".
            EXPECT_TRUE(page.hasPart(c.line.mid(c.line.indexOf(u':')))) << page.texts().join(u'\n').toStdString();
        }
    }
}

TEST(CertificationPage, SouthAustralianJobsOnlyGetTheirTitleClassificationAndScope)
{
    // The same header values are set for all three states, so a line missing for VIC or NSW is
    // left out because of the state and not for want of data.
    for (TState state : {SA, VIC, NSW}) {
        TestFolder folder;
        TLumoraClientdata client = header(state);
        TLumoraSystemData system(folder.path(), nullptr);
        Page page;
        print(page, jobIn(folder, client, system), 9, false);
        const bool sa = state == SA;
        SCOPED_TRACE(int(state));
        EXPECT_EQ(page.hasPart(QStringLiteral("CT 5512/301")), sa);
        EXPECT_EQ(page.hasPart(QStringLiteral("1a")), sa);
        EXPECT_EQ(page.hasPart(QStringLiteral("Dwelling")), sa);
        EXPECT_EQ(page.hasPart(QStringLiteral("Scope of software")), sa);
        // the lines every job has
        EXPECT_TRUE(page.hasPart(QStringLiteral("REF-7")));
        EXPECT_TRUE(page.hasPart(QStringLiteral("Acme Homes")));
        EXPECT_TRUE(page.hasPart(QStringLiteral("12 High St")));
        EXPECT_TRUE(page.hasPart(QStringLiteral("Lot 5")));
    }
}

TEST(CertificationPage, JobLinesAlignOnTheirColonsAndBlankOnesAreLeftOut)
{
    TestFolder folder;
    TLumoraClientdata client = header(SA);
    // A reference of blanks counts as none: its label must not appear, which leaves eight lines
    // instead of nine.
    client.PutReference(QStringLiteral("   "));
    TLumoraSystemData system(folder.path(), nullptr);
    Page page;
    print(page, jobIn(folder, client, system), 9, false);
    EXPECT_FALSE(page.hasPart(QStringLiteral("Reference")));
    // each job line is drawn as its label and its value: the values start
    // in one column, at the colon the date line set
    int colon = -1;
    int labels = 0;
    for (const auto& t : page.content()) {
        if (!t.text.startsWith(u':'))
            continue;
        // The first value found fixes the column, and the later ones are compared with it, so no
        // pixel position is written into the test.
        if (colon < 0)
            colon = t.x;
        EXPECT_EQ(t.x, colon) << t.text.toStdString();
        ++labels;
    }
    // date, client, title, address, classification, type, category, job
    EXPECT_EQ(labels, 8);
}

TEST(CertificationPage, CoverageDatesAndVersion)
{
    TestFolder folder;
    TLumoraClientdata client = header(VIC);
    TLumoraSystemData system(folder.path(), nullptr);
    Page page;
    print(page, jobIn(folder, client, system), 14, false);
    // The coverage sentence may be wrapped over several texts; joined with spaces it can be
    // searched as one. The last page 14 gives "2 - 14", and version 6.4 is shown with two decimals
    // as 6.40.
    const QString all = page.texts().join(u' ');
    EXPECT_TRUE(all.contains(QStringLiteral("page numbers 2 - 14 have been designed using LUMORA Version 6.40")))
        << all.toStdString();
    EXPECT_TRUE(page.hasPart(QStringLiteral(": 5/3/2021")));
    // Without a signature picture the dotted line and the date are a single text, so the exact
    // match covers the spacing too. Day and month carry no leading zero.
    EXPECT_TRUE(page.has(QStringLiteral("Signature : ....................................................       Date : 5/3/2021")));
    EXPECT_EQ(CertificationPage::DateText(DateTimeValue::fromDate(QDate(2021, 12, 25))), QStringLiteral("25/12/2021"));
}

TEST(CertificationPage, DocumentsTableOnlyWithTheFirstTitle)
{
    TestFolder folder;
    TLumoraClientdata client = header(VIC);
    // Only entry 2 is filled at first. With the first title blank the whole table stays away, even
    // though another entry has data.
    client.PutSupportingDocumentsTitle(2, QStringLiteral("Architectural plans"));
    client.PutSupportingDocumentsReference(2, QStringLiteral("A-101 p3"));
    client.PutSupportingDocumentsDate(2, QStringLiteral("1/2/2021"));
    TLumoraSystemData system(folder.path(), nullptr);
    {
        Page page;
        print(page, jobIn(folder, client, system), 9, false);
        EXPECT_FALSE(page.hasPart(QStringLiteral("documents listed below")));
        EXPECT_FALSE(page.has(QStringLiteral("Reference & Page No.")));
    }
    client.PutSupportingDocumentsTitle(1, QStringLiteral("Soil report with a long title"));
    client.PutSupportingDocumentsReference(1, QStringLiteral("SR-9"));
    client.PutSupportingDocumentsDate(1, QStringLiteral("3/1/2021"));
    Page page;
    print(page, jobIn(folder, client, system), 9, false);
    ASSERT_TRUE(page.hasPart(QStringLiteral("documents listed below")));
    const auto* title = page.find(QStringLiteral("Title"));
    const auto* reference = page.find(QStringLiteral("Reference & Page No."));
    const auto* date = page.find(QStringLiteral("Date"));
    // The checks below use these pointers, so a missing head has to end the test here.
    ASSERT_TRUE(title && reference && date);
    EXPECT_TRUE(title->bold && reference->bold && date->bold);
    EXPECT_EQ(title->y, reference->y);
    EXPECT_EQ(title->y, date->y);
    // each column 2 W right of the widest text of the one before
    NewKelvraGraf::ResetUnitState();
    PrintoutRecordingCanvas measure;
    QFont f = measure.font();
    f.setPointSize(10);
    measure.setFont(f);
    // W is measured in the normal weight and serves for both gaps. The first column is as wide as
    // its longest entry, which is in normal weight too.
    const int W = NewKelvraGraf::GetMyTextWidth(measure, QStringLiteral("W"));
    const int widestTitle = NewKelvraGraf::GetMyTextWidth(measure, QStringLiteral("Soil report with a long title"));
    EXPECT_EQ(reference->x, title->x + widestTitle + 2 * W);
    // In the second column the bold head is wider than the entries "SR-9" and "A-101 p3", so the
    // width has to be measured in bold.
    f.setBold(true);
    measure.setFont(f);
    const int head = NewKelvraGraf::GetMyTextWidth(measure, QStringLiteral("Reference & Page No."));
    EXPECT_EQ(date->x, reference->x + head + 2 * W);
    // the two entries under their heads, in order
    const auto* second = page.find(QStringLiteral("Architectural plans"));
    const auto* first = page.find(QStringLiteral("Soil report with a long title"));
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->y, second->y);
    EXPECT_EQ(first->x, title->x);
}

TEST(CertificationPage, SignaturePictureKeepsItsAspectInItsBox)
{
    ensureGuiApp();
    TestFolder folder;
    TLumoraClientdata client = header(VIC);
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutUserDetailsCompany(QStringLiteral("Frame Co"));
    // One picture far wider than high and one far higher than wide, so that each side of the box
    // gets to be the limit. The aspects are 4 and 0.125; the tolerance of 2 percent leaves room
    // for rounding to whole pixels.
    for (const QSize size : {QSize(400, 100), QSize(50, 400)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = folder.file(QStringLiteral("sig.png"));
        ASSERT_TRUE(picture.save(file));
        system.PutCurrUserSignatureFile(file);
        Page page;
        print(page, jobIn(folder, client, system), 9, true);
        // Must hold before front is called, which is undefined on an empty list.
        ASSERT_EQ(page.canvas.pictures.size(), 1);
        const QRect box = page.canvas.pictures.front();
        const double aspect = double(box.width()) / double(box.height());
        EXPECT_NEAR(aspect, double(size.width()) / double(size.height()), 0.02 * aspect) << size.width();
        const auto* label = page.find(QStringLiteral("Signature :"));
        const auto* dated = page.find(QStringLiteral("Date : 5/3/2021"));
        ASSERT_TRUE(label && dated);
        EXPECT_EQ(label->y, dated->y);
        // With a picture, label and date are separate texts on one line, and the date has to start
        // right of the picture.
        EXPECT_GT(dated->x, box.right());
        EXPECT_TRUE(page.hasPart(QStringLiteral("Specifier : Frame Co")));
    }
    // without the flag no picture, the dotted line instead
    Page plain;
    // The signature file is still set in system, so the flag alone keeps the picture away.
    print(plain, jobIn(folder, client, system), 9, false);
    EXPECT_TRUE(plain.canvas.pictures.isEmpty());
}

// The user details' company names the specifier; without one (no dialog of
// the suite sets it) the line names the job's detailer, the designer every
// other page of the run names as "Specifier : ".
TEST(CertificationPage, TheSpecifierIsTheCompanyOrElseTheJobsDetailer)
{
    TestFolder folder;
    TLumoraClientdata client = header(VIC);
    client.PutDetailerName(QStringLiteral("Dee Signer"));
    TLumoraSystemData system(folder.path(), nullptr);
    for (const QString& company : {QString(), QStringLiteral("   "), QStringLiteral("Frame Co")}) {
        SCOPED_TRACE(company.toStdString());
        system.PutUserDetailsCompany(company);
        Page page;
        print(page, jobIn(folder, client, system), 9, false);
        // An empty company and one of blanks both fall back to the detailer "Dee Signer"; "Frame
        // Co" is used as it stands.
        const QString named = company.trimmed().isEmpty() ? QStringLiteral("Dee Signer") : company;
        EXPECT_TRUE(page.has(QStringLiteral("Specifier : ") + named)) << page.texts().join(u'|').toStdString();
        // An exact match on the bare label would mean that the line was printed without a name.
        EXPECT_FALSE(page.has(QStringLiteral("Specifier : ")));
    }
}

TEST(CertificationPage, CategoryListsAndTheEngineerLines)
{
    EXPECT_EQ(CertificationPage::CategoryList(false, false, false), QString());
    EXPECT_EQ(CertificationPage::CategoryList(true, true, false), QStringLiteral("1 & 2"));
    EXPECT_EQ(CertificationPage::CategoryList(true, false, true), QStringLiteral("1 & 3"));
    // Just the two engineer fields are filled; they come out as the last two of the 20 lines, name
    // before position.
    CertificationPageJob job;
    job.CertifyingEngineer = QStringLiteral("J Citizen BE MIEAust CPEng");
    job.CertifyingEngineerPosition = QStringLiteral("Chief Engineer");
    const QStringList lines = CertificationPage::CertificationLines(job);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.at(18), job.CertifyingEngineer);
    EXPECT_EQ(lines.at(19), job.CertifyingEngineerPosition);
}

namespace {

// Reports no printers, no default and no device, so the test does not depend on the printers of
// the machine it runs on. The output goes to the PDF file name set on the printer.
class NoQueues final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Waits up to 60 seconds and returns the standard output. A program that cannot start gives an
// empty string rather than an error, so the test looks for the tools beforehand.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The bounding box of the page's red pixels, rendered at 50 dpi.
QRect redBox(const QString& pdf, const QString& folder)
{
    // With -singlefile the name gets no page number, so the result is render.png, replaced at each
    // call. Folder and name are joined without a separator, so the folder has to bring its own
    // closing slash.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("render")});
    const QImage image(folder + QStringLiteral("render.png"));
    // An unreadable image has no pixels and would give the same empty box as a page without a
    // picture; this check tells the two apart.
    EXPECT_FALSE(image.isNull());
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits pass strong red and drop the paler pixels blended at the edges. The box
            // starts null, and uniting it with the first pixel gives just that pixel; without red
            // it stays empty.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

// The page printed by the printer object into a PDF, read back and
// rendered: its words, and the signature picture in its place and shape.
TEST(CertificationPage, PrintedToPdfWithTheSignatureShownInItsShape)
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    ensureGuiApp();
    TestFolder folder;
    writeMarks(folder, {1, 3});
    TLumoraClientdata client = header(VIC);
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutUserDetailsCompany(QStringLiteral("Frame Co"));
    // a red signature four times as wide as high
    QImage signature(800, 200, QImage::Format_RGB32);
    signature.fill(Qt::red);
    ASSERT_TRUE(signature.save(folder.file(QStringLiteral("sig.png"))));
    system.PutCurrUserSignatureFile(folder.file(QStringLiteral("sig.png")));
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        const QString pdf = folder.file(shown ? QStringLiteral("signed.pdf") : QStringLiteral("unsigned.pdf"));
        TKELVRAPrinter printer(std::make_unique<NoQueues>());
        printer.SetPDFFileName(pdf);
        CertificationPageJob job = jobIn(folder, client, system);
        job.PageHeight = job.PageWidth = 0; // the printer's page
        // The unit state outlives a printer, so the second pass would otherwise start with what
        // the first left behind.
        NewKelvraGraf::ResetUnitState();
        printer.BeginDoc();
        PrintCertificationPage(printer.GetCanvas(), 0, 6, shown, &printer, job);
        // The job has to be ended before the file is read, as the PDF is completed here.
        printer.EndDoc();
        // The "-" sends the text to standard output, where runTool picks it up. With -layout,
        // label and value drawn apart on one line come out side by side, so "Structural Category :
        // 1 & 3" can be found whole.
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* line : {"BEAM DESIGN CRITERIA & ASSUMPTIONS", "page numbers 2 - 6", "Structural Category : 1 & 3",
                                 "Acme Homes", "Specifier : Frame Co", "Date : 5/3/2021", "Page : 1"})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
        const QRect red = redBox(pdf, folder.path());
        if (!shown) {
            EXPECT_TRUE(red.isEmpty()) << "no picture without the flag";
            EXPECT_TRUE(text.contains(QStringLiteral("Signature : ....")));
            continue;
        }
        ASSERT_FALSE(red.isEmpty()) << "the signature is drawn";
        // 800 by 200 gives 4. The tolerance is wide because at 50 dpi the picture is few pixels
        // high, and one pixel shifts the ratio noticeably. The check for an empty box above also
        // keeps the height from being zero.
        EXPECT_NEAR(double(red.width()) / red.height(), 4.0, 0.4) << red.width() << "x" << red.height();
        // on the signature line, in the lower half of the A4 page (50 dpi: 413 x 585)
        EXPECT_GT(red.top(), 585 / 2);
        EXPECT_LT(red.bottom(), 585);
        // Keeps the rendered page for viewing when the variable names a folder. QFile::copy does
        // not overwrite, so a picture from an earlier run stays.
        if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
            QFile::copy(folder.file(QStringLiteral("render.png")),
                        qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/certification-signed.png"));
    }
}
