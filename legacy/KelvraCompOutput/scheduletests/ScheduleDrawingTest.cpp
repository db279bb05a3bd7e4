#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"

#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>

using namespace ScheduleTests;

namespace {

// The DXF drawing measures its texts with the fonts of an application.
void guiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "schedule_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
}

QString shippedData()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/data/");
}

QFont arial(int points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    return f;
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// A timber entry of the schedule with `sizeCount` sizes.
TMembSched* addEntry(TMembSched*& list, const QString& mark, int scheduleNum = 1, const QString& notes = QString(),
                     int sizeCount = 1)
{
    TMembSched* e = CreateMembSched(list);
    e->Mark = mark;
    e->ScheduleNum = scheduleNum;
    e->Description = QStringLiteral("Floor beam ") + mark;
    e->Notes = notes;
    for (int i = 0; i < sizeCount; ++i) {
        CreateTimb(*e);
        TMembSizes& s = *e->Timb;
        s.TempMark = mark;
        s.SectType = u'T';
        s.species = s.SectName = QStringLiteral("Seasoned Hardwood");
        s.grade = s.SectGrade = QStringLiteral("F17");
        s.SectDepth = QString::number(190 + 50 * i);
        s.SectWidth = QStringLiteral("45");
        s.NumOf = 1;
        s.size = s.SectDepth + QStringLiteral("x45");
    }
    return e;
}

struct List {
    TMembSched* first = nullptr;
    ~List() { DisposeScheduleData(first); }
};

// One call of DrawSchedule on recording canvases of 300 dpi.
struct Sheet {
    TestFolder folder;
    TKelvraSystemData settings;
    TSystemData design;
    TClientData client;
    TKelvracompData member;
    TTimberProp timber;
    TSteelProp steel;
    PrintoutRecordingCanvas out;
    PrintoutRecordingCanvas measure;
    TScheduleWidths widths;
    TselectRectList entryRects, pictureRects;
    QStringList entryMarks, pictureMarks;
    int offset = 0;
    int pages = 0;
    int right = 0;
    int bottom = 0;
    bool printed = true;
    PrintLocRec loc;

    Sheet() : settings(folder.path())
    {
        out.setFont(arial(8));
        measure.setFont(arial(8));
        // a table across the page, so that result lines stay on one line
        widths.Schedule = 2300;
    }

    void draw(const TMembSched* list, QChar mode, int scheduleNum = 1, int pageToShow = 1, int pageHeight = 3400,
              bool border = false, TDXFCanvas* dxf = nullptr, KXCanvas* canvas = nullptr, KXPdfDocument* pdf = nullptr)
    {
        loc = PrintLocRec{0, 0, 2400, pageHeight, 0};
        const TScheduleSelection selection{&entryRects, &pictureRects, &entryMarks, &pictureMarks};
        DrawSchedule(loc, mode, canvas ? canvas : &out, &measure, dxf, pdf, widths, offset, pages, border, list,
                     selection, right, bottom, design, member, nullptr, folder.path(), shippedData(), steel, timber,
                     scheduleNum, client, pageToShow, settings, nullptr, nullptr, printed, true);
    }

    // how often a text was drawn whole
    int count(const QString& text) const
    {
        int n = 0;
        for (const auto& t : out.texts)
            n += t.text == text;
        return n;
    }
    std::vector<const PrintoutRecordingCanvas::Line*> horizontalRules(int minLength = 500) const
    {
        std::vector<const PrintoutRecordingCanvas::Line*> rules;
        for (const auto& l : out.lines)
            if (l.from.y() == l.to.y() && std::abs(l.to.x() - l.from.x()) >= minLength)
                rules.push_back(&l);
        return rules;
    }
};

QStringList marksDrawn(const Sheet& s, const TMembSched* list)
{
    QStringList drawn;
    for (const TMembSched* e = list; e; e = e->Next)
        if (s.count(e->Mark) > 0)
            drawn.append(e->Mark);
    return drawn;
}

} // namespace

// Entries of schedule 0 go on every schedule; the others on their own.
TEST(ScheduleDrawing, EntriesOfScheduleZeroGoOnEverySchedule)
{
    List list;
    addEntry(list.first, QStringLiteral("A1"), 1);
    addEntry(list.first, QStringLiteral("B1"), 2);
    addEntry(list.first, QStringLiteral("C1"), 0);
    for (int schedule : {1, 2}) {
        SCOPED_TRACE(schedule);
        Sheet s;
        s.draw(list.first, u'P', schedule);
        EXPECT_TRUE(s.printed);
        EXPECT_EQ(marksDrawn(s, list.first),
                  (QStringList{schedule == 1 ? QStringLiteral("A1") : QStringLiteral("B1"), QStringLiteral("C1")}));
        TClientData client;
        EXPECT_EQ(s.count(client.GetMemberScheduleHeading(schedule, true)), 1);
    }
}

// A list with nothing for the schedule draws nothing and says so.
TEST(ScheduleDrawing, NothingToDrawLeavesPrintedFalse)
{
    List list;
    addEntry(list.first, QStringLiteral("B1"), 2);
    Sheet s;
    s.draw(list.first, u'P', 1);
    EXPECT_FALSE(s.printed);
    EXPECT_TRUE(s.out.texts.isEmpty());
    EXPECT_TRUE(s.out.lines.isEmpty());
    EXPECT_TRUE(s.out.rectangles.isEmpty());
    EXPECT_EQ(s.pages, 1);
    Sheet empty;
    empty.draw(nullptr, u'S', 1);
    EXPECT_FALSE(empty.printed);
}

// The rule above the first printed row is width 6, those above later rows
// the pen's; the screen draws them all 1 wide. The table is framed.
TEST(ScheduleDrawing, RuleWidthsOfPrintAndScreen)
{
    List list;
    for (const char* mark : {"B1", "B2", "B3"})
        addEntry(list.first, QLatin1String(mark));
    Sheet print;
    print.draw(list.first, u'P');
    std::vector<int> widths;
    for (const auto* l : print.horizontalRules())
        widths.push_back(l->pen.width());
    // the rule under the headings, then one above each row
    EXPECT_EQ(widths, (std::vector<int>{1, 6, 1, 1}));
    ASSERT_EQ(print.out.rectangles.size(), 1);
    const QRect frame = print.out.rectangles.first();
    EXPECT_EQ(frame.width() - 1, print.horizontalRules().front()->to.x() - print.horizontalRules().front()->from.x());

    Sheet screen;
    screen.draw(list.first, u'S');
    widths.clear();
    for (const auto* l : screen.horizontalRules())
        widths.push_back(l->pen.width());
    EXPECT_EQ(widths, (std::vector<int>{1, 1, 1, 1}));
    // screen mode records every entry's text rectangle with its mark
    EXPECT_EQ(screen.entryMarks, (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
    EXPECT_EQ(screen.entryRects.size(), 3u);
    EXPECT_TRUE(print.entryRects.empty());
}

// Rows that do not fit go on a new page with its border and headings; the
// page counter counts the pages.
TEST(ScheduleDrawing, PageBreaksRepeatBorderAndHeadings)
{
    List list;
    for (int i = 1; i <= 40; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i), 1, QStringLiteral("Note of the beam"));
    Sheet s;
    s.settings.PutLastFileDetails(s.folder.path(), QStringLiteral("JOB"));
    s.draw(list.first, u'P', 1, 1, 1500, true);
    ASSERT_GT(s.pages, 2);
    EXPECT_EQ(s.count(QStringLiteral("Size Required")), s.pages);
    EXPECT_EQ(s.count(QStringLiteral("Description")), s.pages);
    // the title block of the border on every page
    EXPECT_EQ(s.out.textsWith(QStringLiteral("Engineer ")).size(), s.pages);
    // every row once, none below the page bottom
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(s.count(QStringLiteral("M") + QString::number(i)), 1) << i;
    for (const auto& t : s.out.textsWith(QStringLiteral("Note of the beam")))
        EXPECT_LT(t.y, s.bottom);
    EXPECT_LE(s.bottom, 1500);
}

// Screen page 2 passes over the rows of page 1 and stops at the first row
// of page 3; the pages together show every row once, in order.
TEST(ScheduleDrawing, ScreenPageShowsOnlyItsRows)
{
    List list;
    for (int i = 1; i <= 60; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i), 1, QStringLiteral("Note of the beam"));
    QStringList all;
    for (const TMembSched* e = list.first; e; e = e->Next)
        all.append(e->Mark);
    QStringList seen;
    std::vector<QStringList> pages;
    for (int page = 1; page <= 6; ++page) {
        Sheet s;
        s.draw(list.first, u'S', 1, page, 1500);
        pages.push_back(marksDrawn(s, list.first));
        seen += pages.back();
        EXPECT_EQ(s.entryMarks, pages.back());
        if (!pages.back().isEmpty()) {
            EXPECT_EQ(s.count(QStringLiteral("Size Required")), 1) << page;
        }
        if (page == 2) {
            EXPECT_EQ(s.pages, 3); // counted up to the page it stopped at
        }
    }
    EXPECT_EQ(seen, all);
    EXPECT_FALSE(pages[0].isEmpty());
    EXPECT_FALSE(pages[1].isEmpty());
    EXPECT_FALSE(pages[2].isEmpty());
    EXPECT_TRUE(pages[5].isEmpty());
}

// Stress-ratio verdicts: blue "Ok" and red "Exceeds Allowable" with colour
// printing, black without it; the screen always shows the colours.
TEST(ScheduleDrawing, VerdictColours)
{
    struct Case {
        double ratio;
        bool colourPrinting;
        QChar mode;
        const char* verdict;
        QColor colour;
    };
    const Case cases[] = {
        {0.85, true, u'P', ", Ok", Qt::blue},
        {0.85, false, u'P', ", Ok", Qt::black},
        {1.02, true, u'P', ", Exceeds Allowable", Qt::red},
        {1.02, false, u'P', ", Exceeds Allowable", Qt::black},
        {1.02, false, u'S', ", Exceeds Allowable", Qt::red},
        {1.0, false, u'S', ", Ok", Qt::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        SCOPED_TRACE(c.colourPrinting);
        List list;
        TMembSched* e = addEntry(list.first, QStringLiteral("B1"));
        e->Maxf_F = c.ratio;
        e->f_FString = QStringLiteral("Max stress ratio = ") + QString::number(c.ratio) + QStringLiteral(" Moment");
        e->DynamicRatio = c.ratio;
        e->Dynamicstring = QStringLiteral("Dynamic ratio    = ") + QString::number(c.ratio);
        Sheet s;
        s.design.PutAllow_stress(1.0);
        s.settings.PutPrintColor(c.colourPrinting);
        s.draw(list.first, c.mode);
        const auto stress = s.out.textsWith(e->f_FString + QLatin1String(c.verdict));
        ASSERT_EQ(stress.size(), 1);
        EXPECT_EQ(stress.first().colour, c.colour);
        const auto dynamic = s.out.textsWith(e->Dynamicstring + QLatin1String(c.verdict));
        ASSERT_EQ(dynamic.size(), 1);
        EXPECT_EQ(dynamic.first().colour, c.colour);
        // what follows is black again
        EXPECT_EQ(s.out.textsWith(QStringLiteral("Floor beam")).first().colour, QColor(Qt::black));
    }
}

// The deflection verdict takes the limits of the entry's own member, not
// those of the member object last read; a combination that is none of
// the member's headings prints the line without a verdict.
TEST(ScheduleDrawing, DeflectionVerdictOfTheEntrysOwnMember)
{
    Sheet s;
    s.settings.PutLastFileDetails(s.folder.path(), QStringLiteral("JOB"));
    TKelvracompData own;
    own.PutBeamDataRecord(timberMark(QStringLiteral("B1"), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"),
                                     190, 45));
    own.PutAppliedLoadCombHeading(1, QStringLiteral("G"));
    own.PutAppliedLoadCombHeading(2, QStringLiteral("Q"));
    own.PutAppliedDeflectionLimit(2, 10.0);
    bool written = false;
    KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, s.folder.path(), QStringLiteral("JOB"), MessageHost{},
                                                 own.GetBeamDataRecord(), &written);
    ASSERT_TRUE(written);
    ASSERT_EQ(own.GetAppliedLoadCombHeading(2, true), QStringLiteral("G+Q"));
    // the working member: another member with a tighter limit
    s.member.PutBeamDataRecord(own.GetBeamDataRecord());
    s.member.PutAppliedDeflectionLimit(2, 5.0);

    List list;
    TMembSched* e = addEntry(list.first, QStringLiteral("B1"));
    e->MaxDefection = 7.5;
    e->DeflectionString = QStringLiteral("Max deflection   = 7.5mm from G+Q");
    TMembSched* other = addEntry(list.first, QStringLiteral("B2"));
    other->StartTimb->TempMark = QStringLiteral("B1");
    other->MaxDefection = 7.5;
    other->DeflectionString = QStringLiteral("Max deflection   = 7.5mm from Wind");
    s.settings.PutPrintColor(true);
    s.draw(list.first, u'P');
    const auto ok = s.out.textsWith(QStringLiteral("7.5mm from G+Q"));
    ASSERT_EQ(ok.size(), 1);
    EXPECT_EQ(ok.first().text, e->DeflectionString + QStringLiteral(", Ok"));
    EXPECT_EQ(ok.first().colour, QColor(Qt::blue));
    const auto none = s.out.textsWith(QStringLiteral("from Wind"));
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.first().text, other->DeflectionString);
    EXPECT_EQ(none.first().colour, QColor(Qt::black));
}

// An entry with several sizes marks each with its option; one size none.
TEST(ScheduleDrawing, OptionSuffixesOfSeveralSizes)
{
    List list;
    addEntry(list.first, QStringLiteral("B1"), 1, QString(), 2);
    addEntry(list.first, QStringLiteral("B2"), 1, QString(), 1);
    Sheet s;
    s.draw(list.first, u'P');
    EXPECT_EQ(s.count(QStringLiteral("(Option_1)")), 1);
    EXPECT_EQ(s.count(QStringLiteral("(Option_2)")), 1);
    EXPECT_EQ(s.out.textsWith(QStringLiteral("Option_")).size(), 2);
    // the option text is raised: drawn smaller than its size text
    const auto* option = s.out.firstText(QStringLiteral("(Option_1)"));
    ASSERT_NE(option, nullptr);
    const auto size = s.out.textsWith(QStringLiteral("190x45 F17"));
    ASSERT_EQ(size.size(), 2);
    EXPECT_LT(option->pointSize, size.first().pointSize);
    EXPECT_EQ(s.out.textsWith(QStringLiteral("240x45 F17")).size(), 1);
}

// Without pictures the size column follows the mark column; with them the
// picture column lies between, as wide as the mark column by default.
TEST(ScheduleDrawing, PictureColumnOnlyWithPictures)
{
    List list;
    addEntry(list.first, QStringLiteral("B1"));
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        Sheet s;
        s.design.PutViewPictOnSched(pictures);
        s.draw(list.first, u'S');
        const auto* mark = s.out.firstText(QStringLiteral("Mark"));
        const auto* size = s.out.firstText(QStringLiteral("Size Required"));
        ASSERT_TRUE(mark && size);
        EXPECT_EQ(s.widths.Picture, pictures ? s.widths.Mark : 0);
        EXPECT_EQ(size->x, mark->x + s.widths.Mark + s.widths.Picture);
        EXPECT_EQ(s.pictureRects.size(), pictures ? 1u : 0u);
        EXPECT_EQ(s.pictureMarks, pictures ? QStringList{QStringLiteral("B1")} : QStringList{});
    }
}

// Notes with "^)" labels: each label at the column's left, its text beside
// it from the same line.
TEST(ScheduleDrawing, LabelledNotesStandBesideTheirLabels)
{
    List list;
    addEntry(list.first, QStringLiteral("B1"), 1, QStringLiteral("^(1^) first part ^(2^) second part"));
    Sheet s;
    s.draw(list.first, u'P');
    const auto first = s.out.textsWith(QStringLiteral("first part"));
    const auto second = s.out.textsWith(QStringLiteral("second part"));
    const auto* description = s.out.firstText(QStringLiteral("Floor beam B1"));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    ASSERT_NE(description, nullptr);
    // the text of a label stands beside it, not in the label's text
    EXPECT_FALSE(first[0].text.contains(u'2'));
    EXPECT_GT(first[0].x, description->x);
    EXPECT_EQ(second[0].x, first[0].x);
    EXPECT_GT(second[0].y, first[0].y);
    // the labels start at the column's left, on the line of their text
    const auto* one = s.out.firstText(QStringLiteral("(1"));
    const auto* two = s.out.firstText(QStringLiteral("(2"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->x, description->x);
    EXPECT_EQ(two->x, description->x);
    EXPECT_LT(std::abs(one->y - first[0].y), 20);
    EXPECT_LT(std::abs(two->y - second[0].y), 20);
}

// A row taller than a page is printed on a page of its own, cut at the
// bottom, and the schedule goes on after it.
TEST(ScheduleDrawing, OverTallEntryIsCutAndPrintingEnds)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines.append(QStringLiteral("tall line ") + QString::number(i));
    List list;
    addEntry(list.first, QStringLiteral("B1"));
    addEntry(list.first, QStringLiteral("B2"), 1, lines.join(QStringLiteral("\r\n")));
    addEntry(list.first, QStringLiteral("B3"));
    for (QChar mode : {u'P', u'S'}) {
        SCOPED_TRACE(mode.toLatin1());
        Sheet s;
        s.draw(list.first, mode, 1, 2, 1500);
        if (mode == u'P') {
            EXPECT_EQ(s.pages, 3);
            EXPECT_EQ(marksDrawn(s, list.first),
                      (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
        } else {
            // page 2 holds the tall row alone
            EXPECT_EQ(marksDrawn(s, list.first), QStringList{QStringLiteral("B2")});
        }
        EXPECT_EQ(s.count(QStringLiteral("tall line 1")), 1);
        EXPECT_EQ(s.count(QStringLiteral("tall line 300")), 0);
        for (const auto& t : s.out.texts)
            EXPECT_LT(t.y, s.bottom) << t.text.toStdString();
    }
}

// The schedule on a PDF: pages with headings on each, a valid file.
TEST(ScheduleDrawing, PrintedToPdfOverPages)
{
    List list;
    for (int i = 1; i <= 60; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i), 1, QStringLiteral("Note of the beam"));
    guiApp();
    Sheet s;
    const QString file = s.folder.file(QStringLiteral("schedule.pdf"));
    {
        KXPdfDocument pdf(file);
        KXFont font;
        s.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        page.setFont(arial(8));
        const QSize size = pdf.pageSizePixels();
        s.loc = PrintLocRec{0, 0, size.width(), size.height(), 0};
        PrintoutRecordingCanvas measure(KXCanvas::Target::Pdf, page.logicalDpiY());
        s.draw(list.first, u'P', 1, 1, size.height(), true, nullptr, &page, &pdf);
        EXPECT_TRUE(s.printed);
        EXPECT_EQ(pdf.pageCount(), s.pages);
        ASSERT_TRUE(pdf.close());
    }
    ASSERT_GT(s.pages, 1);
    EXPECT_TRUE(run("qpdf", {"--check", file}).contains("No syntax or stream encoding errors"));
    const QString text = run("pdftotext", {"-layout", file, "-"});
    EXPECT_EQ(text.count(QStringLiteral("Size Required")), s.pages);
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bM%1\\b").arg(i)))) << i;
}

// A schedule written into a DXF drawing is never paged, and an ancillary
// member's drawing goes in as a block; ezdxf reads the file back.
TEST(ScheduleDrawing, DxfDrawingWithPictureBlocks)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    if (run(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf; print('ok')")}).trimmed() != "ok")
        GTEST_SKIP() << "python3-ezdxf is not installed";
    guiApp();
    List list;
    for (int i = 1; i <= 40; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i));
    TMembSched* plate = CreateMembSched(list.first);
    plate->Mark = QStringLiteral("PL1");
    plate->ScheduleNum = 0;
    plate->XSectFile = shippedData() + QStringLiteral("DXF/F1.DXF");
    CreateTimb(*plate);
    plate->Timb->size = QStringLiteral("10 mm plate");
    plate->Timb->TempMark = QStringLiteral("PL1");
    ASSERT_TRUE(QFile::exists(plate->XSectFile));

    Sheet s;
    s.design.PutViewPictOnSched(true);
    const QString file = s.folder.file(QStringLiteral("schedule.dxf"));
    {
        TDXFCanvas dxf(3000, 1500);
        dxf.setFont(arial(8));
        s.draw(list.first, u'S', 1, 1, 1500, false, &dxf);
        EXPECT_EQ(s.pages, 1);
        ASSERT_EQ(dxf.DXF().save(file), 0);
    }
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT")]
print("marks", sum(1 for t in texts if t.startswith("M") and t[1:].isdigit()))
print("headings", texts.count("Size Required"))
print("plate", texts.count("PL1"))
for e in doc.modelspace():
    if e.dxftype() == "INSERT":
        b = doc.blocks.get(e.dxf.name)
        print("insert", b is not None and sum(1 for x in b) > 0)
)";
    const QString out = run(python, {QStringLiteral("-c"), QString::fromLatin1(script), file});
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("errors 0"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("marks 40"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("headings 1"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("plate 1"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("insert True"))) << out.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("insert False"))) << out.toStdString();
}

// A drawing file that is not there draws nothing and says nothing.
TEST(ScheduleDrawing, MissingPictureFileIsSkippedSilently)
{
    List list;
    TMembSched* plate = CreateMembSched(list.first);
    plate->Mark = QStringLiteral("PL1");
    plate->XSectFile = QStringLiteral("/nowhere/plate.bmp");
    plate->ScheduleNum = 1;
    CreateTimb(*plate);
    plate->Timb->size = QStringLiteral("10 mm plate");
    Sheet s;
    s.design.PutViewPictOnSched(true);
    ScriptedPrompts prompts;
    s.draw(list.first, u'P');
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(s.out.pictures.isEmpty());
    EXPECT_EQ(s.count(QStringLiteral("10 mm plate")), 1);
}

// A picture of an ancillary member named inside the job folder is drawn
// stretched into its square; a name leading out of the folder is not read.
TEST(ScheduleDrawing, AncillaryPicturesOnlyFromInsideTheJobFolder)
{
    Sheet s;
    s.settings.PutLastFileDetails(s.folder.path(), QStringLiteral("JOB"));
    s.design.PutViewPictOnSched(true);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(s.folder.file(QStringLiteral("plate.bmp")), "BMP"));
    List list;
    for (const char* name : {"plate.bmp", "../plate.bmp", "sub/../../plate.bmp"}) {
        TMembSched* e = CreateMembSched(list.first);
        e->Mark = QStringLiteral("PL") + QString::number(entries(list.first).size());
        e->ScheduleNum = 1;
        e->XSectFile = QLatin1String(name);
        CreateTimb(*e);
        e->Timb->size = QStringLiteral("plate");
    }
    s.draw(list.first, u'S');
    ASSERT_EQ(s.out.pictures.size(), 1);
    // a square as wide as the picture column less a width of "H" each side
    PrintoutRecordingCanvas m;
    m.setFont(arial(8));
    const int side = s.widths.Picture - 2 * NewKelvraGraf::GetMyTextWidth(m, QStringLiteral("H"));
    const QRect box = s.out.pictures.first();
    EXPECT_EQ(box.width(), side);
    EXPECT_EQ(box.height(), side);
    // every square is recorded for the mouse, the one drawn first
    ASSERT_EQ(s.pictureRects.size(), 3u);
    const TRect first = s.pictureRects.front().R;
    EXPECT_EQ(TRect({box.left(), box.top(), box.left() + side, box.top() + side}), first);
    EXPECT_EQ(s.pictureMarks.size(), 3);
}

// The drawing file of a member record is taken inside its folder only.
TEST(ScheduleList, MemberDrawingFileStaysInItsFolder)
{
    ScheduleJob job;
    for (const char* name : {"section.dxf", "..\\section.dxf"}) {
        TBeamDetails r = timberMark(QStringLiteral("B") + QString::number(job.count++ + 1),
                                    QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"), 190, 45);
        r.XSectPath = job.folder.path();
        r.XSectFName = QLatin1String(name);
        job.add(r);
    }
    const auto all = entries(job.build());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->StartTimb->XSectFile, job.folder.path() + QStringLiteral("section.dxf"));
    EXPECT_TRUE(all[1]->StartTimb->XSectFile.isEmpty());
}

namespace {

// A printer whose pages go to a PDF file, portrait by default.
class PdfPrinters final : public TPrinterSystem {
public:
    explicit PdfPrinters(QString file) : m_file(std::move(file)) {}
    std::vector<Entry> enumeratePrinters() override { return {{QStringLiteral("Office"), QString()}}; }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override
    {
        return std::make_unique<TDeviceMode>();
    }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override
    {
        auto writer = std::make_unique<QPdfWriter>(m_file);
        writer->setResolution(300);
        return writer;
    }

private:
    QString m_file;
};

// "Page  3: 842 x 595 pts (A4)" lines of pdfinfo, as landscape flags.
std::vector<bool> landscapePages(const QString& file, int pages)
{
    std::vector<bool> landscape;
    const QString info = run("pdfinfo", {"-f", "1", "-l", QString::number(pages), file});
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        landscape.push_back(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
    return landscape;
}

} // namespace

// A table too wide for the page: Yes narrows it to the page; No carries
// the schedule on in landscape pages of the same print job, after the
// pages of the job printed before it, with the page numbers going on.
TEST(ScheduleDrawing, TooWideTableNarrowsOrGoesOnInLandscape)
{
    guiApp();
    List list;
    for (int i = 1; i <= 40; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i), 1, QStringLiteral("Note of the beam"));
    for (TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        Sheet s;
        s.settings.PutLastFileDetails(s.folder.path(), QStringLiteral("JOB"));
        s.settings.PutPageNumbers(true);
        const QString file = s.folder.file(QStringLiteral("job.pdf"));
        TKELVRAPrinter printer(std::make_unique<PdfPrinters>(file));
        printer.SetPrinterIndex(0);
        printer.BeginDoc();
        KXCanvas& first = printer.GetCanvas();
        first.setFont(arial(8));
        NewKelvraGraf::ShowText(first, 100, 100, QStringLiteral("EARLIER MODULE"));
        printer.NewPage();
        const int portraitWidth = printer.GetPageWidth();
        KXCanvas& page = printer.GetCanvas();
        page.setFont(arial(8));
        ScriptedPrompts prompts({answer});
        s.widths.Schedule = portraitWidth + 200;
        PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
        s.loc = PrintLocRec{0, 0, portraitWidth, printer.GetPageHeight(), 0};
        const TScheduleSelection none;
        DrawSchedule(s.loc, u'P', &page, nullptr, nullptr, nullptr, s.widths, s.offset, s.pages, true, list.first,
                     none, s.right, s.bottom, s.design, s.member, &printer, s.folder.path(), shippedData(), s.steel,
                     s.timber, 1, s.client, 1, s.settings, nullptr, nullptr, s.printed, true);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked()[0].text,
                  QStringLiteral("Schedule too wide to fit on the page.\nAutomatically reduce width of scheduleto fit "
                                 "(Yes)\nor print in LandScape Mode (No)"));
        EXPECT_EQ(prompts.asked()[0].buttons, TMsgDlgButtons(mbYes | mbNo));
        const int printed = printer.PageNumber();
        printer.EndDoc();
        const std::vector<bool> landscape = landscapePages(file, printed);
        ASSERT_EQ(static_cast<int>(landscape.size()), printed);
        const QString text = run("pdftotext", {"-layout", file, "-"});
        EXPECT_TRUE(text.contains(QStringLiteral("EARLIER MODULE")));
        for (int i = 1; i <= 40; ++i)
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bM%1\\b").arg(i)))) << i;
        EXPECT_FALSE(landscape[0]);
        if (answer == mrYes) {
            EXPECT_EQ(s.widths.Schedule, portraitWidth - 20);
            EXPECT_EQ(printed, 1 + s.pages);
            EXPECT_TRUE(std::none_of(landscape.begin(), landscape.end(), [](bool l) { return l; }));
        } else {
            // a page the caller began for the schedule stays portrait and
            // empty (a caller leaving it to the schedule keeps none);
            // the schedule's pages are landscape
            EXPECT_EQ(printed, 2 + s.pages);
            for (int p = 2; p < printed; ++p)
                EXPECT_TRUE(landscape[static_cast<size_t>(p)]) << p;
            EXPECT_LT(s.widths.Schedule, s.right + 200);
            // the border numbers the pages on from those before
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*%1\\b").arg(printed))))
                << text.toStdString();
        }
    }
}

namespace {

// The text pdftotext reads off one page of a PDF file.
QString pageText(const QString& file, int page)
{
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
}

struct BeginCase {
    const char* name;
    TModalResult answer;
    bool jobBegun; // a page of an earlier printout is in the job
};

} // namespace

// A schedule whose first page is the caller's to begin: the width question
// is settled first and the page begun in the orientation taken, so no
// empty page is left, whether the job already holds pages or the schedule
// begins it; every page carries rows and a page number running on.
TEST(ScheduleDrawing, AWideScheduleBegunByTheCallerLeavesNoEmptyPage)
{
    guiApp();
    List list;
    for (int i = 1; i <= 40; ++i)
        addEntry(list.first, QStringLiteral("M") + QString::number(i), 1, QStringLiteral("Note of the beam"));
    const QList<BeginCase> cases = {
        {"landscape after an earlier page", mrNo, true},
        {"narrowed after an earlier page", mrYes, true},
        {"landscape from the job's first page", mrNo, false},
        {"narrowed from the job's first page", mrYes, false},
    };
    for (const BeginCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        s.settings.PutLastFileDetails(s.folder.path(), QStringLiteral("JOB"));
        s.settings.PutPageNumbers(true);
        const QString file = s.folder.file(QStringLiteral("job.pdf"));
        TKELVRAPrinter printer(std::make_unique<PdfPrinters>(file));
        printer.SetPrinterIndex(0);
        const int portraitWidth = printer.GetPageWidth();
        const int portraitHeight = printer.GetPageHeight();
        ASSERT_GT(portraitHeight, portraitWidth);
        KXCanvas& page = printer.GetCanvas();
        page.setFont(arial(8));
        const int earlier = c.jobBegun ? 1 : 0;
        if (c.jobBegun) {
            printer.BeginDoc();
            NewKelvraGraf::ShowText(page, 100, 100, QStringLiteral("EARLIER MODULE"));
        }
        // the caller's page start: the job's first page or the next one,
        // landscape when the schedule asks for it
        QList<bool> begun;
        const TBeginSchedulePage beginPage = [&](bool landscape) {
            begun << landscape;
            TDeviceMode mode;
            mode.dmOrientation = landscape ? TDeviceMode::DMORIENT_LANDSCAPE : TDeviceMode::DMORIENT_PORTRAIT;
            if (printer.Printing())
                printer.NewPageDC(&mode);
            else
                printer.BeginDocDC(&mode);
        };
        ScriptedPrompts prompts({c.answer});
        s.widths.Schedule = portraitWidth + 200;
        s.offset = 6;
        s.loc = PrintLocRec{0, 0, portraitWidth, portraitHeight, 0};
        const TScheduleSelection none;
        DrawSchedule(s.loc, u'P', &page, nullptr, nullptr, nullptr, s.widths, s.offset, s.pages, true, list.first,
                     none, s.right, s.bottom, s.design, s.member, &printer, s.folder.path(), shippedData(), s.steel,
                     s.timber, 1, s.client, 1, s.settings, nullptr, nullptr, s.printed, true, beginPage);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(begun, QList<bool>{c.answer == mrNo});
        EXPECT_TRUE(s.printed);
        EXPECT_EQ(s.offset, 6);
        const int printed = printer.PageNumber();
        printer.EndDoc();
        // the earlier page and the schedule's pages, nothing else
        ASSERT_EQ(printed, earlier + s.pages);
        ASSERT_GT(s.pages, 1);
        const std::vector<bool> landscape = landscapePages(file, printed);
        ASSERT_EQ(static_cast<int>(landscape.size()), printed);
        if (c.jobBegun) {
            EXPECT_FALSE(landscape[0]);
            EXPECT_TRUE(pageText(file, 1).contains(QStringLiteral("EARLIER MODULE")));
        }
        std::set<QString> marks;
        for (int p = earlier + 1; p <= printed; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(landscape[static_cast<size_t>(p - 1)], c.answer == mrNo);
            const QString text = pageText(file, p);
            EXPECT_TRUE(text.contains(QStringLiteral("Size Required")));
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*%1\\b").arg(6 + p))))
                << text.toStdString();
            static const QRegularExpression mark(QStringLiteral("\\bM(\\d+)\\b"));
            for (auto it = mark.globalMatch(text); it.hasNext();)
                marks.insert(it.next().captured(0));
        }
        EXPECT_EQ(marks.size(), 40u);
        // the table fits the page it went on
        EXPECT_LT(s.widths.Schedule, (c.answer == mrNo ? portraitHeight : portraitWidth));
    }
}

// A schedule that draws nothing leaves the caller's page unbegun.
TEST(ScheduleDrawing, NothingToDrawBeginsNoPage)
{
    List list;
    addEntry(list.first, QStringLiteral("B1"), 2);
    Sheet s;
    TKELVRAPrinter printer(std::make_unique<PdfPrinters>(s.folder.file(QStringLiteral("none.pdf"))));
    printer.SetPrinterIndex(0);
    int begun = 0;
    s.loc = PrintLocRec{0, 0, 2400, 3400, 0};
    DrawSchedule(s.loc, u'P', &printer.GetCanvas(), &s.measure, nullptr, nullptr, s.widths, s.offset, s.pages, true,
                 list.first, TScheduleSelection{}, s.right, s.bottom, s.design, s.member, &printer, s.folder.path(),
                 shippedData(), s.steel, s.timber, 1, s.client, 1, s.settings, nullptr, nullptr, s.printed, true,
                 [&](bool) { ++begun; });
    EXPECT_FALSE(s.printed);
    EXPECT_EQ(begun, 0);
    EXPECT_FALSE(printer.Printing());
}
