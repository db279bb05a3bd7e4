/*
 * Checks the printed design of a footing, the footing section of a job and the footing schedule,
 * mostly by drawing on a PrintoutRecordingCanvas and looking at the recorded texts and lines.
 * PrintJob supplies folder, settings and client data. A test either writes member loads and has
 * designed() calculate a record, or stores finished records in JOB.FOT, and then calls the drawing
 * code. Some tests also write a real PDF, which must be closed before qpdf, pdftotext and pdfinfo
 * read it back.
 */
#include "FootingFixtures.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "legacy/KelvraCompOutput/ZudoroVodiCalculate.h"
#include "legacy/KelvraCompOutput/ZudoroVodiOutPut.h"
#include "legacy/KelvraCompOutput/ZudoroVodiScheduleUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QImage>
#include <QRegularExpression>

using namespace FootingFixtures;
using namespace ZudoroVodiOutPut;
using namespace ZudoroVodiScheduleUnit;

namespace {

// Creates the application object that fonts and painters need, once per process. QGuiApplication
// keeps references to argc and argv, so they are static and stay valid after this function
// returns. The instance check makes repeated calls harmless.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "footing_printout_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Acts as a system without printers: the lists and names are empty and the pointers null.
// TKELVRAPrinter can then only be used here with a PDF file name.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Runs a program, waits up to 60 seconds for it and returns what it wrote to standard output.
// `code` may be null when the caller wants just the text.
QString run(const QString& program, const QStringList& args, int* code = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool pdfChecks(const QString& file)
{
    int code = -1;
    // qpdf ends with code 0 only when it has neither errors nor warnings to report, so a mere
    // warning fails the check as well.
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    return code == 0;
}

QString pdfText(const QString& file)
{
    // The final "-" sends the text to standard output, where run() picks it up; -layout keeps the
    // arrangement of the page, which the order checks on the text rely on.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The size of each page, "w x h" in points.
QStringList pageSizes(const QString& file)
{
    // With a page range pdfinfo gives a numbered size line for each page, which is the form the
    // expression below matches. Without a range it prints a single "Page size" line that has no
    // number.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("99"), file});
    QStringList sizes;
    const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // Rounded to whole points so that tests can compare plain text: an A4 page of 595.276 x
        // 841.89 becomes "595 x 842".
        sizes << QString::number(qRound(m.captured(1).toDouble())) + QStringLiteral(" x ")
                     + QString::number(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

// The index of the first recorded text containing `part` from `from` on.
int indexOf(const PrintoutRecordingCanvas& c, const QString& part, int from = 0)
{
    // Matches part of a text, so "Mark = F1" is also found in "Mark = F10"; callers that need the
    // exact text compare it themselves. The result is -1 when nothing matches.
    for (int i = from; i < c.texts.size(); ++i)
        if (c.texts[i].text.contains(part))
            return i;
    return -1;
}

// The shared setting of the printout tests. The order of the members matters: settings is built
// from folder.path(), so folder has to be declared first, and it is destroyed after settings.
struct PrintJob {
    TestFolder folder;
    TKelvraSystemData settings{folder.path()};
    TClientData client;
    // Qualified because the member named settings hides the fixture function of the same name
    // inside this struct.
    TFootingSystemDataClass foot = FootingFixtures::settings();

    PrintJob()
    {
        ensureApp();
        // Records folder and job in the settings, which is how SetUpFootingScheduleList, given
        // nothing but the settings, finds JOB.FOT.
        settings.PutLastFileDetails(folder.path(), Job);
        settings.PutPrintSetInOrder(1);
        client.PutJob(QStringLiteral("Hillside Pavilion"));
        // The section name has to equal the SoilType that footing() puts into its records, or
        // their soil would have no mass and friction angle to look up.
        folder.write(QStringLiteral("SoilType.dta"), QByteArray("[Sand]\r\nSoil Mass=18\r\nFriction Angle=30\r\n"));
    }
    void footings(const QList<TFootingRecord>& records) const { folder.write(QStringLiteral("JOB.FOT"), footingFile(records)); }
    // Calculates a copy of the record in memory; JOB.FOT is neither needed nor written by the test
    // for this. The member loads come from the folder, so writeMemberFile has to run first when
    // the record names members.
    TFootingData designed(const TFootingRecord& r) const
    {
        TFootingData data;
        data.FootingRecord = r;
        ZudoroVodiCalculate::CalculateFootings(data, foot, folder.path(), Job, folder.path());
        return data;
    }
};

TBeamDetails column(const QString& name, double compression, double tension = 0)
{
    MemberLoads l;
    // Compression is stored as a negative axial load in combination 1 and tension as a positive
    // one in combination 2. column("C1", 150, 40) gives -150 and 40, which the design reports as
    // 150 kN of gravity load and 40 kN of uplift.
    l.axial = {-compression, tension};
    return member(name, l);
}

TFootingRecord eccentricSquare()
{
    TFootingRecord r = footing(QStringLiteral("F1"), 1, 600);
    TFootingInputRecord& in = r.FootingInputRecord;
    in.Description = QStringLiteral("Pad A");
    in.IncludeWtFooting = true;
    in.CheckForUpLift = true;
    in.UpStand = 100;
    in.Notes = QStringLiteral("Found on natural sand below the fill.");
    // Reaction 0 stands for the member's axial load, as the expected text "Axial Load of member
    // C1" shows.
    in.MarkToDesign[1] = {QStringLiteral("C1"), 0};
    in.EccentricityRecord[1].Mark = QStringLiteral("C1");
    // From 0 measures from the edge and From 1 from the centre. The load is thus 300 from the left
    // edge and, with an offset of 0, on the centre line in the other direction, which the table
    // prints as half the pad's edge.
    in.EccentricityRecord[1].XOffSet = 300;
    in.EccentricityRecord[1].XFrom = 0;
    in.EccentricityRecord[1].YOffSet = 0;
    in.EccentricityRecord[1].YFrom = 1;
    in.EccentricityRecord[2].Mark = QStringLiteral("X9"); // listed, not counted
    return r;
}

} // namespace

TEST(FootingPrintout, TheBlockOfAMarkWithEccentricityAndUplift)
{
    PrintJob job;
    writeMemberFile(job.folder, {column(QStringLiteral("C1"), 150, 40)});
    const TFootingData data = job.designed(eccentricSquare());
    const TDesignData& d = data.GetDesignData();
    // An undesigned mark prints just its reasons, and without eccentric pressure there would be no
    // table to look for, so both are settled before drawing.
    ASSERT_FALSE(data.NotDesigned);
    ASSERT_GT(d.EccentricityBearingPressure, 0);

    PrintoutRecordingCanvas c;
    PrintLocRec rect;
    rect.TopX = 100;
    rect.TopY = 100;
    rect.BotX = 2400;
    rect.BotY = 3400;
    PrintLocRec loc;
    loc.TopX = 150;
    loc.TopY = 100;
    c.clear();
    ShowDesign(c, nullptr, job.settings, rect, u'P', job.foot, data, loc);

    using namespace Kelvracompsystemdatadlg;
    const TKelvraSystemData& S = job.settings;
    const QString edge = QString::number(d.Edge);
    // The expected lines in print order. Sizes come from the design result, and forces and
    // pressures go through the same formatting functions as the printout, so the list follows the
    // settings. The design uplift of 56 is the 40 of C1 times the factor 1.4.
    const QStringList lines = {
        QStringLiteral("Mark = F1, Pad A"),
        QStringLiteral("All values and designs are for Working Stress Design Methodology"),
        QStringLiteral("Bearing Pressure = ") + GetPressureString(S, 100) + QStringLiteral(" kPa"),
        QStringLiteral("Founding Depth = 600 mm"),
        QStringLiteral("Footing Depth = 400 mm"),
        QStringLiteral("And Up Stand = 100 mm"),
        QStringLiteral("Maximium combined Load for : "),
        QStringLiteral("Axial Load of member C1  (") + GetForceString(S, 150) + QStringLiteral("kN)"),
        QStringLiteral("is ") + GetForceString(S, 150) + QStringLiteral(" kN"),
        QStringLiteral("Try a ") + edge + QStringLiteral("mm square x 400mm deep footing founded at 600 mm"),
        QStringLiteral("Consider Loads With An Eccentricity"),
        QStringLiteral("All distances are relative to the top left corner (Point A)."),
        QStringLiteral("Any load not listed in the above table is assumed to act at the center of the pad."),
        QStringLiteral("Gives A Bearing Pressure from Gravity Loads and Eccentricity = ")
            + GetPressureString(S, d.EccentricityBearingPressure) + QStringLiteral(" kPa"),
        QStringLiteral("Check Uplift Case"),
        QStringLiteral("Maximium uplift combined load for selected members is ") + GetForceString(S, 40)
            + QStringLiteral(" kN"),
        QStringLiteral("Using a saftey factor of 1.4"),
        QStringLiteral("Gives A Design Uplift Load of ") + GetForceString(S, 56) + QStringLiteral(" kN"),
        QStringLiteral("ADOPT : ") + QString::number(std::max(d.Edge, d.UpEdge))
            + QStringLiteral("mm square x 400mm deep founded at 600 mm"),
        QStringLiteral("for F1"),
        QStringLiteral("NOTE"),
        QStringLiteral("Found on natural sand below the fill."),
    };
    // Each search starts behind the last hit, which makes this a check of order as well as of
    // content. Texts in between are allowed, but the first one that contains the line must equal
    // it completely.
    int at = 0;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const int found = indexOf(c, line, at);
        ASSERT_GE(found, 0);
        EXPECT_EQ(c.texts[found].text, line);
        at = found + 1;
    }
    EXPECT_TRUE(c.firstText(QStringLiteral("Mark = F1, Pad A"))->bold);
    EXPECT_TRUE(c.firstText(QStringLiteral("Consider Loads With An Eccentricity"))->underline);
    // Index 18 is the ADOPT line; adding or removing an expected line above it moves the index.
    EXPECT_TRUE(c.firstText(lines[18])->bold);
    EXPECT_FALSE(c.firstText(QStringLiteral("for F1"))->bold);
    // the aligned group and the safety factor with its word as written
    EXPECT_GE(indexOf(c, QStringLiteral("Using a saftey factor")), 0);
    EXPECT_GE(indexOf(c, QStringLiteral("Volume of Concrete")), 0);
    // the table: headings in bold, the load at 300 from the left edge, the
    // entry that counts for nothing listed too
    EXPECT_TRUE(c.firstText(QStringLiteral("Width Distance"))->bold);
    EXPECT_NE(c.firstText(QStringLiteral("C1, Axial Load")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("X9, Axial Load")), nullptr);
    EXPECT_NE(c.firstText(QStringLiteral("300mm")), nullptr);
    EXPECT_NE(c.firstText(QString::number(d.Edge / 2) + QStringLiteral("mm")), nullptr); // below corner A
    // the plan with corner A and the elevation beside the text
    EXPECT_NE(c.firstText(QStringLiteral("A")), nullptr);
    EXPECT_GE(c.rectangles.size(), 2);
    EXPECT_GE(c.ellipses.size(), 3); // corner A and two load points
    // A line counts when both of its ends lie right of loc.BotX. Lines within the text block, or
    // crossing its edge, do not prove that a drawing stands beside it.
    int rightOfText = 0;
    for (const auto& l : c.lines)
        if (l.from.x() > loc.BotX && l.to.x() > loc.BotX)
            ++rightOfText;
    EXPECT_GT(rightOfText, 8);
}

TEST(FootingPrintout, ARoundPadsTableGivesBothDistancesFromItsCentre)
{
    PrintJob job;
    writeMemberFile(job.folder, {column(QStringLiteral("C1"), 150)});
    TFootingRecord r = footing(QStringLiteral("F5"), 0, 600);
    r.FootingInputRecord.MarkToDesign[1] = {QStringLiteral("C1"), 0};
    TEccecRecord& e = r.FootingInputRecord.EccentricityRecord[1];
    e.Mark = QStringLiteral("C1");
    // Both distances are measured from the centre. The two offsets differ so that each can be
    // found by its own text in the table.
    e.XOffSet = 150;
    e.XFrom = 1;
    e.YOffSet = 120;
    e.YFrom = 1;
    const TFootingData data = job.designed(r);
    ASSERT_GT(data.GetEccentricityBearingPressure(), 0);
    PrintoutRecordingCanvas c;
    PrintLocRec rect{100, 100, 2400, 3400, 0}, loc{150, 100, 0, 0, 0};
    ShowDesign(c, nullptr, job.settings, rect, u'P', job.foot, data, loc);
    const auto* width = c.firstText(QStringLiteral("150mm"));
    const auto* length = c.firstText(QStringLiteral("120mm"));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(length, nullptr);
    // The same height puts both distances in one row of the table, that of C1.
    EXPECT_EQ(width->y, length->y);
    EXPECT_NE(c.firstText(QStringLiteral("All distances are relative to the center of the pad.")), nullptr);
    // the round plan: the pad and its load point, no corner A
    EXPECT_EQ(c.firstText(QStringLiteral("A")), nullptr);
}

TEST(FootingPrintout, TheUpliftCaseShowsTheConcreteThatHoldsIt)
{
    // without the footing's weight in the gravity case the gravity design,
    // run again at the uplift size, leaves WeightConc at 0; the uplift lines
    // still give the concrete of the uplift footing
    PrintJob job;
    // The tension of 60 is well above the compression of 20, so the uplift case, not the bearing
    // pressure, decides the size.
    writeMemberFile(job.folder, {column(QStringLiteral("C1"), 20, 60)});
    TFootingRecord r = footing(QStringLiteral("F6"), 1, 600);
    r.FootingInputRecord.CheckForUpLift = true;
    r.FootingInputRecord.IncludeWtFooting = false;
    r.FootingInputRecord.MarkToDesign[1] = {QStringLiteral("C1"), 0};
    const TFootingData data = job.designed(r);
    const TDesignData& d = data.GetDesignData();
    // The minimum size is 600, so a larger uplift edge shows that the pad really had to grow to
    // hold the load.
    ASSERT_GT(d.UpEdge, 600);
    EXPECT_EQ(d.WeightConc, 0);
    // Depth in metres times area in square metres times 24 kN per cubic metre. With an edge of
    // 1500 mm this would be 0.4 * 2.25 * 24 = 21.6 kN.
    const double Wc = 0.4 * d.UpEdge * d.UpEdge / 1e6 * 24;
    EXPECT_NEAR(data.UpliftWeightConc, Wc, 1e-9);
    // The concrete and the soil on it together must outweigh the uplift with its safety factor,
    // 1.4 * 60 = 84 kN.
    EXPECT_GT(Wc + d.WeightSoil, 1.4 * 60);
    PrintoutRecordingCanvas c;
    PrintLocRec rect{100, 100, 2400, 3400, 0}, loc{150, 100, 0, 0, 0};
    ShowDesign(c, nullptr, job.settings, rect, u'P', job.foot, data, loc);
    using Kelvracompsystemdatadlg::GetForceString;
    EXPECT_FALSE(c.textsWith(QStringLiteral("= ") + GetForceString(job.settings, Wc) + QStringLiteral(" kN")).isEmpty());
    EXPECT_FALSE(
        c.textsWith(QStringLiteral("= ") + GetForceString(job.settings, Wc + d.WeightSoil) + QStringLiteral(" kN")).isEmpty());
}

TEST(FootingPrintout, MarksThatAreNotDesigned)
{
    PrintJob job;
    writeMemberFile(job.folder, {column(QStringLiteral("C1"), 150)});
    PrintoutRecordingCanvas c;
    PrintLocRec rect{100, 100, 2400, 3400, 0}, loc{150, 100, 0, 0, 0};

    // Three inputs are taken away at once, to show that the reasons are all listed and that the
    // design does not stop at the first.
    TFootingRecord missing = footing(QStringLiteral("F7"), 0, 600);
    missing.FootingInputRecord.SoilBearingPressure = 0;
    missing.FootingInputRecord.MassOfConcrete = 0;
    missing.FootingInputRecord.CheckForUpLift = true;
    missing.FootingInputRecord.SoilType.clear();
    ShowDesign(c, nullptr, job.settings, rect, u'P', job.foot, job.designed(missing), loc);
    QStringList texts;
    for (const auto& t : c.texts)
        texts << t.text;
    // The whole list is compared, so a heading or any part of a normal design printed for this
    // mark would fail. The empty text is the blank line before the closing message.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("No bearing pressure has been entered."),
                                  QStringLiteral("No concrete weight has been entered."),
                                  QStringLiteral("No soil type has been selected."), QString(),
                                  QStringLiteral("FOOTING F7 NOT DESIGNED.")}));

    // Removes the texts of F7, since the comparison below again covers everything on the canvas.
    c.clear();
    // The pad's own weight presses with 0.4 m * 24 = 9.6 kPa on soil that may carry 5. A larger
    // pad adds weight in step with its area, so no size can pass and the search runs into its
    // limit of steps.
    TFootingRecord heavy = footing(QStringLiteral("F8"), 1, 600);
    heavy.FootingInputRecord.SoilBearingPressure = 5;
    heavy.FootingInputRecord.IncludeWtFooting = true;
    heavy.FootingInputRecord.MarkToDesign[1] = {QStringLiteral("C1"), 0};
    ShowDesign(c, nullptr, job.settings, rect, u'P', job.foot, job.designed(heavy), loc);
    texts.clear();
    for (const auto& t : c.texts)
        texts << t.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("No footing size satisfies the design within 1000 steps."),
                                  QString(), QStringLiteral("FOOTING F8 NOT DESIGNED.")}));
}

TEST(FootingPrintout, TheSectionOfAJobToPdfInMarkOrderWithRulesFromTheThirdMark)
{
    PrintJob job;
    writeMemberFile(job.folder, {column(QStringLiteral("C1"), 60), column(QStringLiteral("C2"), 90)});
    QList<TFootingRecord> records;
    // Stored out of order, with F10 ahead of F2, so that the printed order F1, F2, F3, F10 shows a
    // sort by number and not the order of the file.
    for (const char* m : {"F10", "F2", "F1", "F3"}) {
        TFootingRecord r = footing(QLatin1String(m), 0, 600);
        r.FootingInputRecord.MarkToDesign[1] = {QStringLiteral("C1"), 0};
        r.FootingInputRecord.MarkToDesign[2] = {QStringLiteral("C2"), 0};
        records << r;
    }
    job.footings(records);

    // on the recording canvas: all on one page, rules before the third and
    // fourth marks only
    PrintoutRecordingCanvas out, measure;
    // The size of 8 points is part of the test, as the four marks have to fit on one page. The
    // probe canvas below gets the same font so that its border falls in the same place.
    QFont f = out.font();
    f.setPointSize(8);
    out.setFont(f);
    const TFootPrintTarget none{nullptr, nullptr, job.folder.path(), 0};
    EXPECT_EQ(PrintAllFootResults(out, measure, none, job.folder.path(), job.client, job.settings, job.foot), 1);
    PrintoutRecordingCanvas probe;
    probe.setFont(f);
    PrintLocRec rect, loc;
    // Draws the border on a canvas of its own just to learn its rectangle, which
    // PrintAllFootResults does not hand back.
    PrintTheBorder(probe, none, rect, loc, job.settings, job.client);
    int rules = 0;
    // A rule is a horizontal line from the left side of the border to the right, below its top.
    // Marks three and four have one each, which makes two.
    for (const auto& l : out.lines)
        if (l.from.x() == rect.TopX && l.to.x() == rect.BotX && l.from.y() == l.to.y() && l.from.y() > rect.TopY)
            ++rules;
    EXPECT_EQ(rules, 2);
    // The search for F1 would also stop at F10. That is harmless in the right order, because F1
    // comes first; with F10 in front, f1 and f10 would be equal and the comparison below would
    // fail.
    const int f1 = indexOf(out, QStringLiteral("Mark = F1")), f2 = indexOf(out, QStringLiteral("Mark = F2")),
              f3 = indexOf(out, QStringLiteral("Mark = F3")), f10 = indexOf(out, QStringLiteral("Mark = F10"));
    EXPECT_TRUE(f1 >= 0 && f1 < f2 && f2 < f3 && f3 < f10) << f1 << " " << f2 << " " << f3 << " " << f10;

    // to PDF
    const QString file = job.folder.file(QStringLiteral("footings.pdf"));
    {
        // The page canvas belongs to this document, so everything that draws stays within the
        // block, and close() has to succeed before the PDF tools open the file.
        KXPdfDocument pdf(file);
        KXFont font;
        job.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        ScriptedPrompts prompts;
        const TFootPrintTarget target{nullptr, &pdf, job.folder.path(), 0};
        // The font now comes from the settings and not from the 8 points set above, so the number
        // of pages is left open.
        EXPECT_GE(PrintAllFootResults(page, m, target, job.folder.path(), job.client, job.settings, job.foot), 1);
        // Printing to a PDF must not stop for a question or a message.
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_TRUE(pdfChecks(file));
    const QByteArray keep = qgetenv("FOOTING_PDF");
    // Setting the environment variable keeps a copy of the PDF to look at. QFile::copy does not
    // overwrite an existing file, so an earlier copy is removed first.
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    const QString text = pdfText(file);
    SCOPED_TRACE(text.toStdString());
    // The line end keeps F1 apart from F10. It can follow directly because these records have no
    // description after the mark.
    const qsizetype p1 = text.indexOf(QStringLiteral("Mark = F1\n")), p2 = text.indexOf(QStringLiteral("Mark = F2")),
                    p3 = text.indexOf(QStringLiteral("Mark = F3")), p10 = text.indexOf(QStringLiteral("Mark = F10"));
    EXPECT_TRUE(p1 >= 0 && p1 < p2 && p2 < p3 && p3 < p10);
    EXPECT_TRUE(text.contains(QStringLiteral("All values and designs are for Working Stress Design Methodology")));
    EXPECT_TRUE(text.contains(QStringLiteral("Axial Load of member C2")));

    // a job without footings prints nothing, not even a border
    TestFolder empty;
    TKelvraSystemData none2(empty.path());
    // The settings name the same job, but in a folder without JOB.FOT.
    none2.PutLastFileDetails(empty.path(), Job);
    PrintoutRecordingCanvas nothing, m2;
    EXPECT_EQ(PrintAllFootResults(nothing, m2, none, empty.path(), job.client, none2, job.foot), 0);
    EXPECT_TRUE(nothing.texts.isEmpty());
    EXPECT_TRUE(nothing.lines.isEmpty());
}

TEST(FootingSchedule, RowsByBaseMarkWithNumberedSizesInNaturalOrder)
{
    PrintJob job;
    QList<TFootingRecord> records;
    // Stores finished sizes directly, without a calculation. Edge and Diameter get the same value
    // so that one helper serves round and square pads; RectangleWidth shows up just for shape 2,
    // as in "1200 x 900 x 400deep".
    auto add = [&](const char* mark, int shape, int edge, const char* notes, bool weight) {
        TFootingRecord r = footing(QLatin1String(mark), shape, 600);
        r.FootingInputRecord.Description = QStringLiteral("Desc ") + QLatin1String(mark);
        r.FootingInputRecord.Notes = QLatin1String(notes);
        r.FootingInputRecord.IncludeWtFooting = weight;
        r.FootingInputRecord.RectangleWidth = 1200;
        r.DesignData.Edge = edge;
        r.DesignData.Diameter = edge;
        r.DesignData.WeightConc = 24.0 * 0.4 * edge * edge / 1e6;
        records << r;
    };
    add("F10", 0, 700, "", false);
    // Differs in case from F3-2 and still has to land in the same row; the row is named F3.
    add("f3-1", 1, 800, "", false);
    add("F1-1", 1, 900, "first", false);
    add("F2", 2, 900, "", false);
    add("F3-2", 1, 850, "", false);
    add("F1-2", 1, 950, "second", false);
    add("F4", 0, 600, "", false);
    // F4 has no suffix and F4-1 has one, and both belong to base mark F4.
    add("F4-1", 0, 650, "", false);
    job.footings(records);

    TFootingScheduleList list = SetUpFootingScheduleList(job.settings);
    QStringList rows;
    QList<QStringList> sizes;
    // The rows and their sizes are linked lists owned by the entry before; the raw pointers only
    // walk along them.
    for (const TMembSched* e = list.get(); e; e = e->Next.get()) {
        rows << e->Mark;
        QStringList s;
        for (const TMembSizes* z = e->FirstSize.get(); z; z = z->Next.get())
            s << z->Size;
        sizes << s;
    }
    EXPECT_EQ(rows, (QStringList{"F1", "F2", "F3", "F4", "F10"}));
    // Sizes are numbered when a row has more than one. F2 and F10, with a single size, go without
    // a number.
    EXPECT_EQ(sizes[0], (QStringList{"(1) 900 square x 400 deep (founded at 600)",
                                     "(2) 950 square x 400 deep (founded at 600)"}));
    EXPECT_EQ(sizes[1], QStringList{"1200 x 900 x 400deep (founded at 600)"});
    EXPECT_EQ(sizes[2].size(), 2);
    EXPECT_EQ(sizes[3], (QStringList{"(1) 600 Dia x 400 deep (founded at 600)", "(2) 650 Dia x 400 deep (founded at 600)"}));
    EXPECT_EQ(sizes[4], QStringList{"700 Dia x 400 deep (founded at 600)"});
    // The row takes its description from its first mark, while the notes of both marks are joined
    // with a blank line between them.
    EXPECT_EQ(list->Description, QStringLiteral("Desc F1-1"));
    EXPECT_EQ(list->Notes, QStringLiteral("(1) first\r\n\r\nsecond\r\n"));

    // drawn: the heading, the columns, the second size after "or nor ", the
    // rows down the page in that order, the closing note
    PrintoutRecordingCanvas c, measure;
    PrintLocRec loc;
    loc.BotX = 2480;
    loc.BotY = 3508;
    // A width of -1 asks for an automatic width; the call replaces it with the width it used,
    // which is checked further down.
    int pages = 0, lastX = 0, lastY = 0, pageNumber = 1, width = -1, sizeWidth = -1, markWidth = -1;
    const TScheduleTarget target{nullptr, nullptr, nullptr, job.folder.path()};
    DrawFootingSchedule(loc, u'P', c, job.settings, 1, job.client, target, pages, lastX, lastY, list, pageNumber, width,
                        sizeWidth, markWidth, measure);
    EXPECT_EQ(pages, 1);
    ASSERT_NE(c.firstText(QStringLiteral("FOOTING SCHEDULE")), nullptr);
    EXPECT_TRUE(c.firstText(QStringLiteral("FOOTING SCHEDULE"))->bold);
    EXPECT_NE(c.firstText(QStringLiteral("Size Required")), nullptr);
    EXPECT_GE(indexOf(c, QStringLiteral("or nor (2) 950 square")), 0);
    EXPECT_NE(c.firstText(QLatin1String(ClosingNote)), nullptr);
    int lastRowY = 0;
    // A strictly growing height rules out two rows on one line as well as rows in the wrong order.
    for (const QString& row : rows) {
        const auto* t = c.firstText(row);
        ASSERT_NE(t, nullptr) << row.toStdString();
        EXPECT_GT(t->y, lastRowY);
        lastRowY = t->y;
    }
    // automatic widths: the size column fits the widest size text
    EXPECT_GE(sizeWidth, NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("(1) 900 square x 400 deep (founded at 600)")));
    EXPECT_GT(width, 0);
    DisposeFootingScheduleData(list);
    EXPECT_EQ(list, nullptr);

    // to PDF, rows in the same order
    const QString file = job.folder.file(QStringLiteral("schedule.pdf"));
    {
        // The first list has been disposed of, so it is built again from the same JOB.FOT.
        TFootingScheduleList again = SetUpFootingScheduleList(job.settings);
        KXPdfDocument pdf(file);
        KXFont font;
        job.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas m(KXCanvas::Target::Pdf);
        PrintLocRec at;
        at.BotX = pdf.pageSizePixels().width();
        at.BotY = pdf.pageSizePixels().height();
        // The widths still hold the results of the drawing before. Left in place, they would count
        // as fixed widths on a page of another resolution.
        width = sizeWidth = markWidth = -1;
        const TScheduleTarget t{nullptr, &pdf, nullptr, job.folder.path()};
        DrawFootingSchedule(at, u'P', page, job.settings, 1, job.client, t, pages, lastX, lastY, again, pageNumber,
                            width, sizeWidth, markWidth, m);
        ASSERT_TRUE(pdf.close());
    }
    EXPECT_TRUE(pdfChecks(file));
    const QByteArray keep = qgetenv("SCHEDULE_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    const QString text = pdfText(file);
    SCOPED_TRACE(text.toStdString());
    // A missing text gives -1, which is never greater than `last`, so this one comparison checks
    // both presence and order. Starting at -1 lets the first text stand at position 0.
    qsizetype last = -1;
    for (const QString& s : {QStringLiteral("FOOTING SCHEDULE"), QStringLiteral("(1) 900 square"),
                             QStringLiteral("or nor (2) 950 square"), QStringLiteral("1200 x 900 x 400deep"),
                             QStringLiteral("700 Dia"), QStringLiteral("NOTE: Refer to Soil report")}) {
        const qsizetype at = text.indexOf(s);
        EXPECT_GT(at, last) << s.toStdString();
        last = at;
    }
}

TEST(FootingSchedule, TheStoredWidthsAtTheCanvasResolution)
{
    TFootingSystemDataClass s;
    s.FSD.SchedWidth = 2400;
    s.FSD.SchedSizeWidth = -1;
    s.FSD.SchedMarkWidth = 301;
    s.FSD.SchedulePixelsPerInch = 300;
    int width = 0, size = 0, mark = 0;
    // Widths are scaled by the ratio of the resolutions: 2400 * 600 / 300 = 4800 and 301 * 2 =
    // 602. The -1 for an automatic width must pass through unscaled.
    ScheduleWidthsAt(s, 600, width, size, mark);
    EXPECT_EQ(width, 4800);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(mark, 602);
    ScheduleWidthsAt(s, 96, width, size, mark);
    EXPECT_EQ(mark, 96); // 96.32
    // Without a stored resolution there is no ratio to form, so the widths are taken over as they
    // stand.
    s.FSD.SchedulePixelsPerInch = 0;
    ScheduleWidthsAt(s, 96, width, size, mark);
    EXPECT_EQ(width, 2400);
}

TEST(FootingSchedule, OnTheScreenOnlyThePageAskedForIsDrawn)
{
    PrintJob job;
    QList<TFootingRecord> records;
    // Sixty rows with notes are more than one page holds, so the page break is really crossed.
    for (int i = 1; i <= 60; ++i) {
        TFootingRecord r = footing(QStringLiteral("F%1").arg(i), 1, 600);
        r.DesignData.Edge = 600 + 10 * i;
        r.FootingInputRecord.Notes = QStringLiteral("Notes of F%1").arg(i);
        records << r;
    }
    job.footings(records);
    TFootingScheduleList list = SetUpFootingScheduleList(job.settings);
    QList<QStringList> shown;
    // The same list serves all three passes, while canvas, counters and widths start afresh, so a
    // page does not depend on the one before it having been drawn.
    for (int page = 1; page <= 3; ++page) {
        PrintoutRecordingCanvas c, measure;
        PrintLocRec loc;
        loc.BotX = 2480;
        loc.BotY = 3508;
        int pages = 0, lastX = 0, lastY = 0, pageNumber = 1, width = -1, sizeWidth = -1, markWidth = -1;
        const TScheduleTarget target{nullptr, nullptr, nullptr, job.folder.path()};
        DrawFootingSchedule(loc, u'S', c, job.settings, page, job.client, target, pages, lastX, lastY, list,
                            pageNumber, width, sizeWidth, markWidth, measure);
        QStringList marks;
        // The anchors let only a bare mark through; the notes, such as "Notes of F7", would
        // otherwise be counted as rows.
        for (const auto& t : c.texts)
            if (QRegularExpression(QStringLiteral("^F\\d+$")).match(t.text).hasMatch())
                marks << t.text;
        shown << marks;
        // The heading is repeated on a page with rows. A page past the end of the schedule stays
        // without it.
        EXPECT_EQ(c.textsWith(QStringLiteral("FOOTING SCHEDULE")).size(), marks.isEmpty() ? 0 : 1);
    }
    // the pages follow on without a gap or a repeat
    ASSERT_FALSE(shown[0].isEmpty());
    ASSERT_FALSE(shown[1].isEmpty());
    EXPECT_EQ(shown[0].first(), QStringLiteral("F1"));
    QStringList all = shown[0] + shown[1] + shown[2];
    QStringList expected;
    // Built to the length of what was shown, since the number of rows per page depends on fonts. A
    // skipped or repeated mark puts the two lists out of step.
    for (int i = 1; i <= all.size(); ++i)
        expected << QStringLiteral("F%1").arg(i);
    EXPECT_EQ(all, expected);
}

TEST(FootingSchedule, ADrawingGetsEveryRowWithoutPageBreaks)
{
    PrintJob job;
    QList<TFootingRecord> records;
    for (int i = 1; i <= 60; ++i) {
        TFootingRecord r = footing(QStringLiteral("F%1").arg(i), 0, 600);
        r.DesignData.Diameter = 700;
        r.FootingInputRecord.Notes = QStringLiteral("Notes of F%1").arg(i);
        records << r;
    }
    job.footings(records);
    TFootingScheduleList list = SetUpFootingScheduleList(job.settings);
    // The third canvas stands for the drawing file and is passed in the target; the schedule has
    // to arrive complete both there and on the ordinary canvas.
    PrintoutRecordingCanvas c, measure, dxf(KXCanvas::Target::Dxf);
    PrintLocRec loc;
    loc.BotX = 2480;
    loc.BotY = 3508;
    int pages = 0, lastX = 0, lastY = 0, pageNumber = 1, width = -1, sizeWidth = -1, markWidth = -1;
    const TScheduleTarget target{nullptr, nullptr, &dxf, job.folder.path()};
    DrawFootingSchedule(loc, u'P', c, job.settings, 1, job.client, target, pages, lastX, lastY, list, pageNumber, width,
                        sizeWidth, markWidth, measure);
    // Sixty rows with notes would need further pages on paper, but with a drawing as target they
    // count as one.
    EXPECT_EQ(pages, 1);
    for (int i = 1; i <= 60; ++i) {
        EXPECT_NE(dxf.firstText(QStringLiteral("F%1").arg(i)), nullptr) << i;
        EXPECT_NE(c.firstText(QStringLiteral("F%1").arg(i)), nullptr) << i;
    }
    EXPECT_EQ(dxf.textsWith(QStringLiteral("FOOTING SCHEDULE")).size(), 1);
    EXPECT_NE(dxf.firstText(QLatin1String(ClosingNote)), nullptr);
}

TEST(FootingSchedule, ATableTooWideForThePrinterGoesOnInLandscapePages)
{
    // Both answers to the question about a table that is too wide: No turns the page to landscape,
    // Yes reduces the table.
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrNo ? "landscape" : "reduced");
        PrintJob job;
        TFootingRecord r = footing(QStringLiteral("F1"), 1, 600);
        r.DesignData.Edge = 900;
        job.footings({r});
        TFootingScheduleList list = SetUpFootingScheduleList(job.settings);
        const QString file = job.folder.file(QStringLiteral("wide.pdf"));
        TKELVRAPrinter printer(std::make_unique<NoPrinters>());
        // Named before BeginDoc so that the job goes to a PDF file; NoPrinters has no printer to
        // offer.
        printer.SetPDFFileName(file);
        printer.BeginDoc();
        KXFont font;
        job.settings.GetFontRec(font);
        printer.GetCanvas().setFont(KXFontMap::toQFont(font));
        // an earlier module's page of the same job
        NewKelvraGraf::ShowText(printer.GetCanvas(), 200, 200, QStringLiteral("EARLIER MODULE"));
        // Ends the earlier page and opens the one on which the schedule starts, still in portrait.
        printer.NewPage();
        // Only there to give the measuring canvas something to paint on; nothing reads its pixels.
        QImage image(8, 8, QImage::Format_RGB32);
        KXPainterCanvas measure(&image);
        PrintLocRec loc;
        loc.BotX = printer.GetPageWidth();
        loc.BotY = printer.GetPageHeight();
        int pages = 0, lastX = 0, lastY = 0, pageNumber = 1, sizeWidth = -1, markWidth = -1;
        const int portraitWidth = loc.BotX;
        // Wider than the page by 500, which forces the question. The portrait width is kept aside
        // for the comparisons after the call.
        int width = loc.BotX + 500;
        ScriptedPrompts prompts({answer});
        const TScheduleTarget target{&printer, nullptr, nullptr, job.folder.path()};
        DrawFootingSchedule(loc, u'P', printer.GetCanvas(), job.settings, 1, job.client, target, pages, lastX, lastY,
                            list, pageNumber, width, sizeWidth, markWidth, measure);
        // The document has to be finished before the PDF tools can read the file.
        printer.EndDoc();
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(prompts.texts()[0], QStringLiteral("Schedule too wide to fit on the page.\nAutomatically reduce width "
                                                     "of scheduleto fit (Yes)\nor print in LandScape Mode (No)"));
        EXPECT_TRUE(pdfChecks(file));
        const QStringList sizes = pageSizes(file);
        const QString text = pdfText(file);
        // the earlier module's page is kept
        EXPECT_TRUE(text.contains(QStringLiteral("EARLIER MODULE")));
        EXPECT_TRUE(text.contains(QStringLiteral("FOOTING SCHEDULE")));
        if (answer == mrNo) {
            // The earlier module's page, the portrait page already opened for the schedule, and
            // the landscape page that follows it.
            ASSERT_EQ(sizes.size(), 3);
            EXPECT_EQ(sizes[2], QStringLiteral("842 x 595"));
            EXPECT_GT(width, portraitWidth); // the landscape page holds it
        } else {
            // The reduced table stays on the page already opened, and its new width, 20 less than
            // that of the page, comes back in `width`.
            ASSERT_EQ(sizes.size(), 2);
            EXPECT_EQ(sizes[1], QStringLiteral("595 x 842"));
            EXPECT_EQ(width, portraitWidth - 20);
        }
    }
}
