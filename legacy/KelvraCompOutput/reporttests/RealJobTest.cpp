// Whole reports of jobs through the real modules and the printer object's
// PDF target, read back with qpdf and pdftotext.

#include "ReportFixtures.h"

#include "core/files/TKXWriter.h"
#include "engine/driver/tests/DriverMembers.h"
#include "legacy/KelvraCompOutput/BondexIIDataClass.h"
#include "legacy/KelvraCompOutput/RammedDataClass.h"
#include "legacy/KelvraCompOutput/tests/FootingFixtures.h"
#include "legacy/KelvraCompOutput/windprinttests/WindPrintFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ReportFixtures;

namespace {

// Page numbers running on from `first` without a gap, one on every page.
void expectNumbersInOrder(const QString& file, int first)
{
    const QList<int> numbers = borderPageNumbers(file);
    ASSERT_FALSE(numbers.isEmpty());
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers.at(i), first + i) << "page " << i + 1;
}

// "portrait" or "landscape" for each page.
QStringList pageSizes(const QString& file)
{
    QStringList sizes;
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QString::number(pdfPages(file)), file});
    const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << (m.captured(1).toDouble() > m.captured(2).toDouble() ? QStringLiteral("landscape")
                                                                        : QStringLiteral("portrait"));
    }
    return sizes;
}

// Marks B1 and B2 of the member file: seasoned hardwood beams over a span
// of 3 m (B2 carrying more, on schedule scheduleOfB2) with their calculations printed.
void writeMembers(const ReportJob& job, const QString& timberOfB2 = QStringLiteral("Seasoned Hardwood"),
                  int scheduleOfB2 = 1)
{
    for (const char* mark : {"B1", "B2"}) {
        const bool second = QLatin1String(mark) == QLatin1String("B2");
        DriverMember m("3000", {beamLoad("A", "U", "1.5"), beamLoad("2", "U", second ? "3.0" : "2.0")});
        m.comp.PutBM_Mark(QLatin1String(mark));
        m.comp.PutPrintComps(true);
        if (second) {
            m.comp.PutDisplayOnScheduleNumber(scheduleOfB2);
            TTimberRecord t = m.comp.GetTimberRecord();
            t.Timber = timberOfB2;
            m.comp.PutTimberRecord(t);
        }
        m.comp.SaveCurrentMark(mct_Australia, job.folder.path(), QStringLiteral("JOB"), nullptr, nullptr);
    }
}

void writeIni(const QString& folder, const QJsonObject& contents)
{
    int code = -1;
    const QString out =
        run(QStringLiteral("python3"),
            {FootingFixtures::sourceFile("write_ini_files.py"), folder,
             QString::fromUtf8(QJsonDocument(contents).toJson(QJsonDocument::Compact))},
            &code);
    ASSERT_EQ(code, 0) << out.toStdString();
}

// A version-3 rammed-earth wall file of 300 mm walls 2.4 m high.
QByteArray wallFile(const QStringList& marks)
{
    QByteArray walls;
    TKXWriter writer(&walls);
    writer.SetEightBitStrings(true);
    writer.WriteInteger(3);
    writer.WriteInteger(static_cast<qint32>(marks.size()));
    for (const QString& m : marks) {
        RammedDataClass::TInputRecord w;
        w.Mark = m;
        w.RammedEarthWeight = 20;
        w.WallThickness = 300;
        w.WallHeight = 2400;
        w.Increment = 100;
        w.AppliedWindPressure = 1.0;
        RammedDataClass::WriteMark(writer, w);
    }
    writer.FlushBuffer();
    return walls;
}

} // namespace

// The member schedule, the calculation summary and the critical
// calculations of a job in one PDF, numbered on from the first page
// offset without a gap.
TEST(PrintReportJob, ScheduleSummaryAndCriticalCalculationsToOnePdf)
{
    ReportJob job;
    writeMembers(job);
    // schedule widths that fit a portrait page, kept at a screen's
    // resolution
    job.design.PutSchedulePixelsPerInch(96);
    job.design.PutSchedMarkWidth(60);
    job.design.PutSchedSizeWidth(250);
    job.design.PutSchedWidth(700);
    job.design.PutSchedPictWidth(60);
    TReportRequest r = job.request();
    r.ScheduleMarks = r.CalcMarks = r.SummaryMarks = QStringList{"B1", "B2"};
    r.MemberSchedule = r.CalcSummary = r.CriticalCalcs = true;
    r.BorderAroundSchedule = true;
    r.FirstPageOffset = 4;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    expectNumbersInOrder(file, 5);
    EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("B2     300x50 F17 Seasoned Hardwood")));
    const QString text = pdfText(file);
    // the schedule, the summary, then a calculation of each mark
    const qsizetype summary = text.indexOf(QStringLiteral("Mark : B1"));
    EXPECT_GT(summary, text.indexOf(QStringLiteral("MEMBER SCHEDULE")));
    EXPECT_GT(text.indexOf(QStringLiteral("Mark : B2")), summary);
    EXPECT_TRUE(text.contains(QStringLiteral("Dead+Live about the X-X Axis"))) << text.toStdString();
    EXPECT_EQ(job.savedTotal(), QString::number(pdfPages(file)));
    EXPECT_EQ(job.status.closed, 1);
    for (const QString& size : pageSizes(file))
        EXPECT_EQ(size, QStringLiteral("portrait"));
}

// A schedule wider than a portrait page (the default widths at the
// printer's resolution): the answer No carries it on in landscape pages of
// the same job, its first page begun landscape, so no empty page is left
// (after earlier modules, opening the report, or between two schedules);
// every page numbered on without a gap, and the modules after it go on in
// portrait pages.
TEST(PrintReportJob, AWideScheduleGoesOnInLandscapePagesOfTheSameJob)
{
    struct Case {
        const char* name;
        bool wind;              // wind pages before the schedule
        bool twoSchedules;      // B2 on a schedule of its own
        QList<TModalResult> answers;
    };
    const QList<Case> cases = {
        {"after the wind pages", true, false, {mrNo}},
        {"opening the report", false, false, {mrNo}},
        {"two schedules in landscape", false, true, {mrNo, mrNo}},
        {"the second schedule narrowed", true, true, {mrNo, mrYes}},
    };
    const QString question = QStringLiteral("Schedule too wide to fit on the page.\nAutomatically reduce width of "
                                            "scheduleto fit (Yes)\nor print in LandScape Mode (No)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportJob job;
        writeMembers(job, QStringLiteral("Seasoned Hardwood"), c.twoSchedules ? 2 : 1);
        TReportRequest r = job.request();
        r.ScheduleMarks = r.CalcMarks = r.SummaryMarks = QStringList{"B1", "B2"};
        r.WindLoads = c.wind;
        r.MemberSchedule = r.CalcSummary = true;
        r.BorderAroundSchedule = true;
        r.FirstPageOffset = 4;
        const QByteArray keep = qgetenv("REPORT_PDF");
        ScriptedPrompts prompts(c.answers);
        PrintReport(nullptr, r, job.services());
        EXPECT_EQ(prompts.texts(), QStringList(QList<QString>(c.answers.size(), question)));
        const QString file = job.pdfFile();
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_TRUE(qpdfClean(file));
        if (!keep.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(keep));
            QFile::copy(file, QString::fromLocal8Bit(keep));
        }
        const QStringList sizes = pageSizes(file);
        ASSERT_EQ(sizes.size(), pdfPages(file));
        // no page is empty and the numbers run on from the first page
        // offset
        for (int p = 1; p <= sizes.size(); ++p)
            EXPECT_FALSE(pdfText(file, p).trimmed().isEmpty()) << "page " << p;
        expectNumbersInOrder(file, 5);
        EXPECT_EQ(job.savedTotal(), QString::number(sizes.size()));
        // the schedule pages: one per schedule, each a single row
        QList<int> schedulePages;
        for (int p = 1; p <= sizes.size(); ++p)
            if (pdfText(file, p).contains(QStringLiteral("Size Required")))
                schedulePages << p;
        const int schedules = c.twoSchedules ? 2 : 1;
        ASSERT_EQ(schedulePages.size(), schedules);
        EXPECT_EQ(schedulePages.first(), c.wind ? 2 : 1);
        EXPECT_EQ(schedulePages.last(), schedulePages.first() + schedules - 1);
        EXPECT_TRUE(
            pdfText(file, schedulePages.last()).contains(QStringLiteral("B2     300x50 F17 Seasoned Hardwood")));
        for (int i = 0; i < schedules; ++i)
            EXPECT_EQ(sizes.value(schedulePages[i] - 1),
                      c.answers[i] == mrNo ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                << "schedule " << i + 1;
        if (c.wind) {
            EXPECT_EQ(sizes.first(), QStringLiteral("portrait"));
            EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Page : C5")));
        }
        // the calculation summary after the schedule, in portrait again
        ASSERT_GT(sizes.size(), schedulePages.last());
        EXPECT_TRUE(pdfText(file, schedulePages.last() + 1).contains(QStringLiteral("Mark : B1")));
        for (int p = schedulePages.last() + 1; p <= sizes.size(); ++p)
            EXPECT_EQ(sizes.at(p - 1), QStringLiteral("portrait")) << "page " << p;
        EXPECT_EQ(job.status.closed, 1);
        EXPECT_FALSE(job.printer.Printing());
    }
}

// The frame reaction report and the frame summary of the marks that import
// one frame: the reaction sheet, always a page break, then the summary of
// the frame with the calculation summaries of its marks.
TEST(PrintReportJob, FrameReactionsAndFrameSummaryThroughTheReport)
{
    ReportJob job;
    job.folder.write(QStringLiteral("frame.txt"), R"(MULTI FRAME TEXT
 J O I N T S
3
1 0 0 0
2 3.0 0 0
3 6.0 0 0
MEMBERS
2
1 1 2 x x 0 S1 unused
2 3 2 x x 0 S1 unused
RESTRAINTS
2
1 1 1 1 0 0 0 0
3 3 0 1 0 0 0 0
LOADS
1
LOAD CASE
Dead load
JOINT LOAD
0
MEMBER LOAD
0
RESULTS
Dead load
DISPLACEMENTS AND REACTIONS
1 0 0 0 0 0 0 0 0
2 0 0 0 0 0 0 0 0
3 0 0 0 0 0 0 0 0
MEMBER ACTIONS
1 -5 0 0 0 0 0 5 0 0 0 0 -2
2 3 0 0 0 0 0 -4 0 0 0 0 0
)");
    for (const char* mark : {"F1", "F2"}) {
        DriverMember m("3000", {beamLoad("A", "U", "1.5")});
        m.comp.PutBM_Mark(QLatin1String(mark));
        m.comp.PutPrintComps(true);
        m.comp.PutImportFrame(true);
        m.comp.PutFrameSourceFile(job.folder.file(QStringLiteral("frame.txt")));
        m.comp.PutFrameLoads(1, QStringLiteral("Dead load,"));
        m.comp.PutFrameElementsToDesign(QLatin1String(mark) == QLatin1String("F1") ? QStringLiteral("1,")
                                                                                   : QStringLiteral("2,"));
        m.comp.PutFrameLabel(QStringLiteral("Portal A"));
        m.comp.SaveCurrentMark(mct_Australia, job.folder.path(), QStringLiteral("JOB"), nullptr, nullptr);
    }
    TReportRequest r = job.request();
    r.CalcMarks = QStringList{"F1", "F2"};
    r.FrameReactions = r.FrameSummary = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file)) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(qpdfClean(file));
    const int pages = pdfPages(file);
    ASSERT_GE(pages, 2);
    const QString first = pdfText(file, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Base Loads Frame Reactions"))) << first.toStdString();
    QString rest;
    for (int p = 2; p <= pages; ++p)
        rest += pdfText(file, p);
    EXPECT_FALSE(rest.contains(QStringLiteral("Base Loads Frame Reactions")));
    EXPECT_TRUE(rest.contains(QStringLiteral("FRAME SUMMARY : Portal A"))) << rest.toStdString();
    expectNumbersInOrder(file, 1);
    EXPECT_EQ(job.savedTotal(), QString::number(pages));
}

// A stop mark of the detailed calculations (a timber the database does not
// hold): the report's pages are dropped and the reason shown.
TEST(PrintReportJob, AFailedCalculationAbandonsTheReport)
{
    ReportJob job;
    writeMembers(job, QStringLiteral("Unobtainium"));
    TReportRequest r = job.request();
    r.CalcMarks = r.SummaryMarks = QStringList{"B1", "B2"};
    r.CriticalCalcs = r.FootingCalcs = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_EQ(prompts.texts(), QStringList{"The selected timber \"Unobtainium\" selected for mark B2 was not found in "
                                           "the timber database. Please check the selection for this mark"});
    EXPECT_FALSE(QFileInfo::exists(job.pdfFile()));
    EXPECT_TRUE(job.savedTotal().isEmpty());
    EXPECT_EQ(job.status.closed, 1);
}

// A schedule mark whose timber the database does not hold stops the
// schedule with its message; the report is abandoned, nothing saved, and
// the reference files are scrambled back.
TEST(PrintReportJob, AScheduleStopMarkAbandonsTheReport)
{
    ReportJob job;
    writeMembers(job, QStringLiteral("Unobtainium"));
    const QByteArray scrambled = job.data.read(QStringLiteral("Timbprop.sys"));
    TReportRequest r = job.request();
    r.ScheduleMarks = r.CalcMarks = r.SummaryMarks = QStringList{"B1", "B2"};
    r.WindLoads = r.MemberSchedule = r.CalcSummary = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("B2")));
    EXPECT_TRUE(prompts.texts().first().endsWith(
        QStringLiteral(" was not found in the timber database. Please check the selection for this mark")));
    EXPECT_FALSE(QFileInfo::exists(job.pdfFile()));
    EXPECT_FALSE(job.printer.Printing());
    EXPECT_TRUE(job.savedTotal().isEmpty());
    EXPECT_EQ(job.status.created, 1);
    EXPECT_EQ(job.status.closed, 1);
    EXPECT_EQ(job.data.read(QStringLiteral("Timbprop.sys")), scrambled);
}

// The member reaction reports: the factored report, a page break, the
// unfactored one.
TEST(PrintReportJob, MemberSummaryPrintsBothReactionReports)
{
    ReportJob job;
    writeMembers(job);
    TReportRequest r = job.request();
    r.CalcMarks = r.SummaryMarks = QStringList{"B1", "B2"};
    r.MemberSummary = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    ASSERT_EQ(pdfPages(file), 2);
    const QString first = pdfText(file, 1), second = pdfText(file, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("MEMBER REACTION REPORT"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("UNFACTORED")));
    EXPECT_TRUE(first.contains(QStringLiteral("B2")));
    EXPECT_TRUE(second.contains(QStringLiteral("UNFACTORED MEMBER REACTION REPORT"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("B2")));
}

// The wind printout of a job of three marks (two 2002 houses and a 1989
// shed) through the report: every title and block, a border on every
// page, no block split over pages.
TEST(PrintReportJob, WindMarksOfAJobThroughTheReport)
{
    using namespace WindPrintFixture;
    ReportJob job;
    TWindProcess a;
    hip2002(a, QStringLiteral("H1"));
    a.windInputData().Description = QStringLiteral("Front house");
    TWindProcess b;
    hip2002(b, QStringLiteral("H2"));
    b.GetInputRecord2002()->RoofTypeB = Gable;
    b.GetInputRecord2002()->RoofTypeD = Gable;
    TWindProcess c;
    enclosed1989(c, true);
    c.windInputData().Mark = QStringLiteral("S3");
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(3);
        writer.WriteInteger(3);
        for (const TWindProcess* m : {&a, &b, &c})
            RazadodozoDataClass::WriteRecord(writer, m->GetWindInputData());
    }
    job.folder.write(QStringLiteral("JOB.WND"), bytes);
    TReportRequest r = job.request();
    r.WindLoads = true;
    r.FirstPageOffset = 10;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    expectNumbersInOrder(file, 11);
    const int pages = pdfPages(file);
    ASSERT_GE(pages, 3);
    QString all;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const QString text = pdfText(file, p);
        EXPECT_TRUE(text.contains(QStringLiteral("Lumora Test Timber")));
        // a block is whole on its page
        const int views = static_cast<int>(text.count(QRegularExpression(QStringLiteral("Wind blowing on wall [A-D],"))));
        EXPECT_EQ(views, text.count(QStringLiteral("Local Press Extent")));
        const int sheets =
            static_cast<int>(text.count(QRegularExpression(QStringLiteral("Wind blowing on wall [A-D] +\\("))));
        EXPECT_EQ(sheets, text.count(QStringLiteral("Internal Pressure")));
        all += text;
    }
    EXPECT_EQ(all.count(QStringLiteral("WIND LOADS TO AS1170.2 - 2002")), 2);
    EXPECT_EQ(all.count(QStringLiteral("WIND LOADS TO AS1170.2 - 1989 DETAILED PROCEDURE")), 1);
    for (const char* mark : {"Building Mark : H1, Front house", "Building Mark : H2", "Building Mark : S3"})
        EXPECT_TRUE(all.contains(QLatin1String(mark))) << mark;
}

// Footings and composite slabs through the report: the footing schedule
// in natural mark order, the footing calculations and a page per slab.
TEST(PrintReportJob, FootingsAndSlabsThroughTheReport)
{
    using namespace FootingFixtures;
    ReportJob job;
    FootingFixtures::writeMemberFile(job.folder, {member(QStringLiteral("C1"), MemberLoads{{}, {-60}}),
                                                  member(QStringLiteral("C2"), MemberLoads{{}, {-90}})});
    QList<TFootingRecord> records;
    for (const char* m : {"F10", "F2", "F1", "F3"}) {
        TFootingRecord f = footing(QLatin1String(m), 1, 600);
        f.FootingInputRecord.MarkToDesign[1] = {QStringLiteral("C1"), 0};
        f.FootingInputRecord.MarkToDesign[2] = {QStringLiteral("C2"), 0};
        f.FootingInputRecord.Description = QStringLiteral("Pad ") + QLatin1String(m);
        f.DesignData.Edge = 900;
        records << f;
    }
    job.folder.write(QStringLiteral("JOB.FOT"), footingFile(records));
    QByteArray slabs;
    {
        TKXWriter writer(&slabs);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(3);
        writer.WriteInteger(2);
        for (const char* m : {"S2", "S1"}) {
            BondexIIDataClass::TBondexIIInputRecord s;
            s.Mark = QLatin1String(m);
            s.SlabThick = 150;
            BondexIIDataClass::TBondexIIData::WriteRecord(writer, s);
        }
    }
    job.folder.write(QStringLiteral("JOB.BDX"), slabs);

    TReportRequest r = job.request();
    r.CompositeSlab = r.FootingSchedule = r.FootingCalcs = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    expectNumbersInOrder(file, 1);
    const QString text = pdfText(file);
    SCOPED_TRACE(text.toStdString());
    // the slabs, one page each, in the print order
    const qsizetype s1 = text.indexOf(QStringLiteral("S1")), s2 = text.indexOf(QStringLiteral("S2"));
    EXPECT_TRUE(s1 >= 0 && s1 < s2);
    EXPECT_TRUE(text.contains(QStringLiteral("RECOMMENDATIONS")));
    // the schedule after them, its rows in natural order
    const qsizetype schedule = text.indexOf(QStringLiteral("FOOTING SCHEDULE"));
    ASSERT_GT(schedule, s2);
    const QString rows = text.mid(schedule);
    auto row = [&](const char* mark) {
        return rows.indexOf(QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(QLatin1String(mark)),
                                               QRegularExpression::MultilineOption));
    };
    const qsizetype f1 = row("F1"), f2 = row("F2"), f3 = row("F3"), f10 = row("F10");
    EXPECT_TRUE(f1 >= 0 && f1 < f2 && f2 < f3 && f3 < f10) << f1 << ' ' << f2 << ' ' << f3 << ' ' << f10;
    EXPECT_TRUE(rows.contains(QStringLiteral("NOTE: Refer to Soil report for founding conditions")));
    // then the calculations
    const qsizetype calcs = text.indexOf(QStringLiteral("Mark = F1, Pad F1"));
    EXPECT_GT(calcs, schedule);
    EXPECT_TRUE(text.contains(QStringLiteral("Axial Load of member C2")));
}

// Rammed-earth and brick walls and the steel connections of a job through
// the report.
TEST(PrintReportJob, WallsAndConnectionsThroughTheReport)
{
    ReportJob job;
    job.folder.write(QStringLiteral("JOB.RAM"), wallFile({"W2", "W1"}));
    const QJsonObject solid{{"BrickHeight", 76},   {"BrickWidth", 230}, {"BrickDepth", 110},
                            {"BrickFaceShellThickness", 0}, {"fmt", "0.2"}, {"fuc", "20"},
                            {"fut", "0.8"},        {"Solid_or_Core_Units", 1}};
    writeIni(job.data.path(), QJsonObject{{"catalogue", QJsonObject{{"Solid Clay 230", solid}}}});
    QJsonObject bricks;
    for (const char* m : {"BW1", "BW2"})
        bricks[QLatin1String(m)] = QJsonObject{{"BrickType", "Solid Clay 230"}, {"Height", 2400}, {"Length", 4000},
                                               {"BrickOverlap", 115}, {"tj", 10}, {"TopEdgeRestraint", 1},
                                               {"LeftEdgeRestraint", 1}, {"RightEdgeRestraint", 1},
                                               {"NumberOfSkins", 1}, {"Cavity", 50}, {"AppliedWindLoad", "0.5"}};
    writeIni(job.folder.path(), QJsonObject{{"marks", bricks}});
    QJsonObject sections{{"ConnectionDataCollectionClass", QJsonObject{{"NumberOfConnectionData", 2}}},
                         {"TConnectionDataClass", QJsonObject{{"VersionNumber", 1}}}};
    for (int i = 1; i <= 2; ++i) {
        sections[QStringLiteral("%1SHSEndPlateData").arg(i)] =
            QJsonObject{{"Name", QStringLiteral("K%1").arg(i)}, {"Notes", QStringLiteral("Portal knee K%1").arg(i)}};
        sections[QStringLiteral("%1UBEndPlateData").arg(i)] = QJsonObject{{"AppliedMoment", QString::number(60 * i)}};
    }
    writeIni(job.folder.path(), QJsonObject{{"files", QJsonObject{{"JOB.CON", sections}}}});

    TReportRequest r = job.request();
    r.RammedEarth = r.BrickWalls = r.Connections = true;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    expectNumbersInOrder(file, 1);
    const QString text = pdfText(file);
    SCOPED_TRACE(text.toStdString());
    const qsizetype earth = text.indexOf(QStringLiteral("ALLOWABLE WALL WIND PRESSURE"));
    const qsizetype brick = text.indexOf(QStringLiteral("BRICK WALL CALCULATION PROCEDURE"));
    const qsizetype joint = text.indexOf(QStringLiteral("Portal knee K1"));
    EXPECT_TRUE(earth >= 0 && earth < brick && brick < joint) << earth << ' ' << brick << ' ' << joint;
    EXPECT_TRUE(text.contains(QStringLiteral("MARK : BW1")) && text.contains(QStringLiteral("MARK : BW2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Portal knee K2")));
    EXPECT_EQ(text.count(QStringLiteral("Flange Full penetration Butt Weld")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Hillside Pavilion")));
}

// A footing schedule longer than a page prints all its pages, each with
// its border, numbered on in the report.
TEST(PrintReportJob, ALongFootingSchedulePrintsAllItsPages)
{
    using namespace FootingFixtures;
    ReportJob job;
    QList<TFootingRecord> records;
    for (int i = 1; i <= 90; ++i) {
        TFootingRecord f = footing(QStringLiteral("F%1").arg(i), 1, 600);
        f.FootingInputRecord.Description = QStringLiteral("Pad under column %1").arg(i);
        f.DesignData.Edge = 900;
        records << f;
    }
    job.folder.write(QStringLiteral("JOB.FOT"), footingFile(records));
    TReportRequest r = job.request();
    r.WindLoads = r.FootingSchedule = true; // the wind page of a job without wind marks first
    r.FirstPageOffset = 1;
    ScriptedPrompts prompts;
    PrintReport(nullptr, r, job.services());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString file = job.pdfFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(qpdfClean(file));
    const int pages = pdfPages(file);
    ASSERT_GE(pages, 3);
    const QList<int> numbers = borderPageNumbers(file);
    for (int p = 2; p <= pages; ++p)
        EXPECT_EQ(numbers.value(p - 1), p + 1) << "page " << p;
    const QString text = pdfText(file);
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("^F%1$").arg(i), QRegularExpression::MultilineOption)),
                  1)
            << i;
    EXPECT_EQ(text.count(QStringLiteral("NOTE: Refer to Soil report for founding conditions")), 1);
}

// A rammed-earth wall file the report cannot take is told, as the footing
// and wind readers tell theirs, its section is left out and the file kept:
// one of an unknown version, one cut short, one with more than its marks.
TEST(PrintReportJob, ARefusedWallFileIsToldAndItsSectionLeftOut)
{
    const QByteArray walls = wallFile({"W1", "W2"});
    struct Case {
        const char* what;
        QByteArray ram;
        QString told;
    };
    const QString unable = QStringLiteral("Unable to open the current file.");
    const QList<Case> cases{
        {"unknown version", FootingFixtures::fixture(QStringLiteral("WALL9.RAM")), unable},
        {"cut short", walls.chopped(6), unable + "\nThe wall file "},
        {"more than its marks", walls + walls.right(20), unable + "\nThe wall file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportJob job;
        ASSERT_FALSE(c.ram.isEmpty());
        job.folder.write(QStringLiteral("JOB.RAM"), c.ram);
        TReportRequest r = job.request();
        r.RammedEarth = true;
        ScriptedPrompts prompts;
        PrintReport(nullptr, r, job.services());
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
        EXPECT_TRUE(prompts.texts().first().startsWith(c.told)) << prompts.texts().first().toStdString();
        EXPECT_EQ(job.folder.read(QStringLiteral("JOB.RAM")), c.ram) << "left as it is";
        const QString file = job.pdfFile();
        if (QFileInfo::exists(file)) {
            EXPECT_FALSE(pdfText(file).contains(QStringLiteral("ALLOWABLE WALL WIND PRESSURE")));
        }
    }
}
