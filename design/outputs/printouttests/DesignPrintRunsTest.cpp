#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/printouttests/PrintoutFixture.h"

#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "engine/mark/VanrCalculateMark.h"
#include "dialogs/KXImageInput.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"

#include <QPagedPaintDevice>
#include <QProcess>
#include <QRegularExpression>

using namespace DesignOutPut1;

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& file, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
}

bool pdfChecks(const QString& file)
{
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    return code == 0;
}

int pdfPages(const QString& file)
{
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A job in the program folder (a copy of the shipped data) with its design
// marks, each a bearer of the shipped model designed by the engine.
struct Job {
    MarkOnModel base{QStringLiteral("BR1")};
    QString folder;
    QString jobPath;
    QString jobName = QStringLiteral("J100");

    Job()
    {
        folder = copyOfShippedData(base.folder.path());
        jobPath = folder + QStringLiteral("Jobs/");
        QDir().mkpath(jobPath);
        base.systemPath = folder;
        base.system->PutLastFileName(jobPath, jobName);
    }

    // A mark of the model, calculated, saved to the job's design file.
    void addMark(const QString& mark, const QString& notes = QString())
    {
        TDesignData D;
        TKelvracompData K;
        D.InitDesignRecord();
        D.PutMark(mark);
        D.PutMasterMark(QStringLiteral("BR1"));
        ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, folder, QStringLiteral("BR1"), K, true, D));
        TDesignRecord R = D.GetDesignDataRecord();
        const TTimberRecord& t = K.GetTimberRecord();
        R.Timber = t.Timber;
        R.Grade = t.Grade;
        R.Depth = t.Depth;
        R.Width = t.Width;
        R.NumberOf = t.NumberOf;
        R.Spacing = K.GetSpacing();
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
        R.Notes = notes;
        D.PutDesignDataRecord(R);
        DesignCalc::VanrCalculateInputs in;
        in.SystemPath = folder;
        bool tooMany = false;
        ASSERT_TRUE(DesignCalc::VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
        ASSERT_TRUE(D.SaveMark(jobPath, jobName, folder));
    }
};

KXCanvas& firstPdfPage(KXPdfDocument& pdf, const TLumoraSystemData& system, bool landscape = false)
{
    KXFont font;
    system.GetFontRec(font);
    return NewKelvraGraf::SetPDFNewPage(pdf, landscape, font);
}

} // namespace

// The first real use: a new job, a mark on a shipped model with its loads,
// designed by the engine, printed on its own page into a PDF with the
// model's picture.
TEST(PrintDesignMarkPage, NewJobMarkDesignedAndPrintedToPdf)
{
    Job job;
    job.addMark(QStringLiteral("B1"));
    TDesignData D;
    TKelvracompData K;
    ASSERT_TRUE(D.LoadMark(mct_Australia, job.jobPath, job.jobName, job.folder, QStringLiteral("B1")));
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, job.folder, D.GetMasterMark(), K, false, D));
    ASSERT_TRUE(D.GetMemberOK());
    TKXImageInput picture;
    ASSERT_TRUE(picture.Load(job.folder + QStringLiteral("BMP/BR1.PCT")));
    SetImageInputFromDesignData(picture, D, K, true);

    const QString file = job.folder + QStringLiteral("B1.pdf");
    PrintLocRec page;
    {
        KXPdfDocument pdf(file);
        KXCanvas& canvas = firstPdfPage(pdf, *job.base.system);
        ScriptedPrompts prompts;
        ASSERT_TRUE(PrintDesignMarkPage(canvas, nullptr, false, nullptr, job.base.client, true, page, D, K, &picture,
                                        &pdf, nullptr, *job.base.system, job.folder));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_GT(page.BotY, page.TopY);
    EXPECT_TRUE(pdfChecks(file));
    EXPECT_EQ(pdfPages(file), 1);
    const QString text = pdfText(file).simplified();
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("B1, ") + K.GetDescription()));
    EXPECT_TRUE(text.contains(QStringLiteral("Load Details")));
    EXPECT_TRUE(text.contains(K.GetLoadVariableArrayDescription(1) + QStringLiteral(" =")));
    EXPECT_TRUE(text.contains(QStringLiteral("ADOPT : ")
                              + GetDesignSizeString(mct_Australia, job.folder, D.GetTimber(), D.GetNumberOf(),
                                                    D.GetWidth(), D.GetDepth(), D.GetGrade())
                              + QStringLiteral(" for Mark B1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Member is loaded to %1% of its capacity")
                                  .arg(std::lround(D.GetStressRatio() * 100))));
}

// Six marks: each printed once, in the job's order, several to a page with
// a width-2 rule one line below the block above and the next block two
// lines below it; a page break puts the mark at the top without a rule.
TEST(PrintDesignMarksOfTakeoff, SixMarksInOrderWithRulesBetween)
{
    Job job;
    const QStringList marks = {"B1", "B2", "B3", "B4", "B5", "B10"};
    for (const QString& m : marks)
        job.addMark(m);
    const QString file = job.folder + QStringLiteral("all.pdf");
    PrintoutRecordingCanvas print(KXCanvas::Target::Pdf), measure(KXCanvas::Target::Pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    print.setFont(font);
    TKXImageInput picture;
    {
        KXPdfDocument pdf(file);
        firstPdfPage(pdf, *job.base.system);
        ScriptedPrompts prompts;
        ASSERT_TRUE(PrintDesignMarksOfTakeoff(print, measure, false, nullptr, job.base.client, true, &picture, &pdf,
                                              nullptr, *job.base.system, job.folder));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_TRUE(pdfChecks(file));
    // the heads in the order of the job's marks (natural order)
    QList<int> heads;
    QStringList order;
    for (const auto& t : print.texts)
        if (t.text.startsWith(u'B') && t.text.contains(QStringLiteral(", ")) && t.bold) {
            order << t.text.section(u',', 0, 0);
            heads << t.y;
        }
    EXPECT_EQ(order, marks);
    // the pictures were loaded and drawn, one per mark
    EXPECT_EQ(print.pictures.size(), marks.size());

    const int h = 38;   // the recording canvas's line height
    QList<int> rules;
    for (const auto& l : print.lines)
        if (l.pen.width() == 2)
            rules << l.from.y();
    const int pages = pdfPages(file);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(rules.size(), marks.size() - pages);
    int pageBreaks = 0;
    for (int i = 1; i < heads.size(); ++i) {
        if (heads[i] < heads[i - 1]) {
            ++pageBreaks;
            continue;
        }
        // the rule above the head: two lines above it
        EXPECT_TRUE(rules.contains(heads[i] - h)) << i;
    }
    EXPECT_EQ(pageBreaks, pages - 1);

    // the same run on the PDF's own page canvas: every mark's result, in order
    const QString real = job.folder + QStringLiteral("real.pdf");
    {
        KXPdfDocument pdf(real);
        KXCanvas& canvas = firstPdfPage(pdf, *job.base.system);
        PrintoutRecordingCanvas hidden(KXCanvas::Target::Pdf);
        ASSERT_TRUE(PrintDesignMarksOfTakeoff(canvas, hidden, false, nullptr, job.base.client, true, &picture, &pdf,
                                              nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_TRUE(pdfChecks(real));
    const QString text = pdfText(real).simplified();
    int at = -1;
    for (const QString& m : marks) {
        const int next = text.indexOf(QRegularExpression(QStringLiteral("ADOPT : [^:]* for Mark %1\\b").arg(m)));
        EXPECT_GT(next, at) << m.toStdString();
        at = next;
    }
}

// A job whose every mark belongs to a floor beam not to be designed prints
// the border of the first page only.
TEST(PrintDesignMarksOfTakeoff, SkippedMarksLeaveOneBorderedPage)
{
    Job job;
    job.addMark(QStringLiteral("B1"));
    job.addMark(QStringLiteral("B2"));
    TTakeoffData takeoff;
    takeoff.PutNumberOfFloors_(1);
    for (const char* m : {"B1", "B2"}) {
        TElemenData e;
        e.Mark = QString::fromLatin1(m);
        e.DesignBeam = false;
        takeoff.GetElementData().GetFloorBeamstartPtr(1)->push_back(e);
    }
    const QString file = job.folder + QStringLiteral("none.pdf");
    PrintoutRecordingCanvas measure;
    {
        KXPdfDocument pdf(file);
        KXCanvas& canvas = firstPdfPage(pdf, *job.base.system);
        ASSERT_TRUE(PrintDesignMarksOfTakeoff(canvas, measure, false, &takeoff, job.base.client, true, nullptr, &pdf,
                                              nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_TRUE(pdfChecks(file));
    EXPECT_EQ(pdfPages(file), 1);
    const QString text = pdfText(file);
    EXPECT_FALSE(text.contains(QStringLiteral("ADOPT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page :"))) << text.toStdString();
}

// A mark taller than an empty page is printed at the largest font size,
// down to 5 points, at which it fits: nothing below the inner bottom.
TEST(PrintDesignMarkPage, TallMarkPrintedSmallerToFitThePage)
{
    Job job;
    QStringList notes;
    for (int i = 1; i <= 75; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    job.addMark(QStringLiteral("B1"), notes.join(QStringLiteral("\r\n")));
    TDesignData D;
    TKelvracompData K;
    ASSERT_TRUE(D.LoadMark(mct_Australia, job.jobPath, job.jobName, job.folder, QStringLiteral("B1")));
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, job.folder, D.GetMasterMark(), K, false, D));
    PrintoutRecordingCanvas print(KXCanvas::Target::Pdf), measure(KXCanvas::Target::Pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    print.setFont(font);
    PrintLocRec page;
    {
        KXPdfDocument pdf(job.folder + QStringLiteral("tall.pdf"));
        firstPdfPage(pdf, *job.base.system);
        ASSERT_TRUE(PrintDesignMarkPage(print, &measure, false, nullptr, job.base.client, true, page, D, K, nullptr,
                                        &pdf, nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    // the recording canvas's line height scales with the size: the block
    // of about 105 lines fits at 6 points, not at 7; every line is printed
    // and none below the inner bottom
    const auto* last = print.firstText(QStringLiteral("Note line 75"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pointSize, 6);
    EXPECT_EQ(print.firstText(QStringLiteral("Note line 1"))->pointSize, 6);
    for (const auto& t : print.texts)
        EXPECT_LT(t.y, page.BotY) << t.text.toStdString();

    // far too tall for any size: printed at 5 points
    for (int i = 76; i <= 400; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    TDesignRecord R = D.GetDesignDataRecord();
    R.Notes = notes.join(QStringLiteral("\r\n"));
    D.PutDesignDataRecord(R);
    print.clear();
    {
        KXPdfDocument pdf(job.folder + QStringLiteral("taller.pdf"));
        firstPdfPage(pdf, *job.base.system);
        ASSERT_TRUE(PrintDesignMarkPage(print, &measure, false, nullptr, job.base.client, true, page, D, K, nullptr,
                                        &pdf, nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_EQ(print.firstText(QStringLiteral("Note line 400"))->pointSize, 5);
    // the canvas's font is the caller's again
    EXPECT_EQ(print.font().pointSize(), 8);
}

// The same on a real PDF page, measured by the run itself: every word of
// the block lies above the inner bottom of the page.
TEST(PrintDesignMarkPage, TallMarkFitsAPdfPage)
{
    Job job;
    QStringList notes;
    for (int i = 1; i <= 75; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    job.addMark(QStringLiteral("B1"), notes.join(QStringLiteral("\r\n")));
    TDesignData D;
    TKelvracompData K;
    ASSERT_TRUE(D.LoadMark(mct_Australia, job.jobPath, job.jobName, job.folder, QStringLiteral("B1")));
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, job.folder, D.GetMasterMark(), K, false, D));
    const QString file = job.folder + QStringLiteral("tall.pdf");
    PrintLocRec page;
    int dpi = 0;
    {
        KXPdfDocument pdf(file);
        KXCanvas& canvas = firstPdfPage(pdf, *job.base.system);
        dpi = canvas.logicalDpiY();
        QFont font = canvas.font();
        font.setPointSize(8);
        canvas.setFont(font);
        ASSERT_TRUE(PrintDesignMarkPage(canvas, nullptr, false, nullptr, job.base.client, true, page, D, K, nullptr,
                                        &pdf, nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_EQ(pdfPages(file), 1);
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const double bottom = page.BotY * 72.0 / dpi;
    const QRegularExpression word(QStringLiteral("yMax=\"([0-9.]+)\">([^<]*)<"));
    int words = 0;
    bool last = false;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2) == QLatin1String("75"))
            last = true;
        // the border's title block lies below the inner page
        if (m.captured(2).startsWith(QLatin1String("Note")) || m.captured(2) == QLatin1String("line")) {
            EXPECT_LE(m.captured(1).toDouble(), bottom + 0.5) << m.captured(2).toStdString();
            ++words;
        }
    }
    EXPECT_EQ(words, 150);
    EXPECT_TRUE(last);
}

namespace {

class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

} // namespace

// A printer fault ends the run with a message naming the mark, and the run
// says it did not print; the program's printer object is put back.
TEST(PrintDesignMarksOfTakeoff, PrinterFaultStopsTheRunNamingTheMark)
{
    Job job;
    for (const char* m : {"B1", "B2", "B3", "B4"})
        job.addMark(QString::fromLatin1(m));
    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    TKELVRAPrinter* before = KELVRAPrinter();
    PrintoutRecordingCanvas print, measure;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    print.setFont(font);
    ScriptedPrompts prompts;
    EXPECT_FALSE(PrintDesignMarksOfTakeoff(print, measure, false, nullptr, job.base.client, true, nullptr, nullptr,
                                           &printer, *job.base.system, job.folder));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("Printing stopped at the design mark B")))
        << prompts.texts().first().toStdString();
    EXPECT_EQ(KELVRAPrinter(), before);

}

// A mark whose stored model name leads out of the program folder gets no
// picture (nor the one of the mark before), and a model the library does
// not hold prints none of another model's texts.
TEST(PrintDesignMarksOfTakeoff, StoredModelNamesStayInsideTheProgramFolder)
{
    Job job;
    job.addMark(QStringLiteral("B1"));
    job.addMark(QStringLiteral("B2"));
    {
        TDesignData D;
        ASSERT_TRUE(D.LoadMark(mct_Australia, job.jobPath, job.jobName, job.folder, QStringLiteral("B2")));
        D.PutMasterMark(QStringLiteral("../BMP/BR1"));
        ASSERT_TRUE(D.SaveMark(job.jobPath, job.jobName, job.folder));
    }
    PrintoutRecordingCanvas print(KXCanvas::Target::Pdf), measure(KXCanvas::Target::Pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    print.setFont(font);
    TKXImageInput picture;
    {
        KXPdfDocument pdf(job.folder + QStringLiteral("inside.pdf"));
        firstPdfPage(pdf, *job.base.system);
        ASSERT_TRUE(PrintDesignMarksOfTakeoff(print, measure, false, nullptr, job.base.client, true, &picture, &pdf,
                                              nullptr, *job.base.system, job.folder));
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_EQ(print.pictures.size(), 1);
    EXPECT_TRUE(print.firstText(QStringLiteral("B1, Floor bearer")));
    EXPECT_TRUE(print.firstText(QStringLiteral("B2, ")));
}
