/*
 * Draws the member schedule through DisplaySchedule and checks what lands on a recording canvas,
 * in a PDF read back as text, on a printer or in a DXF drawing. Each test builds a list of
 * entries, sets the switches it needs and goes through the fixture's draw(); printPdf() wraps that
 * call for tests that look at page text. The fixture's height, width, rects and area are passed to
 * each draw, so a test may set them before the call and read the results after it. Checks that
 * need an external reader are skipped when that reader returns nothing.
 */
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/tests/DxfStructure.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;
using namespace ScheduleFixture;

namespace {

// Names the switches that DisplaySchedule takes as a long run of positional bools, so a test
// states only what differs from these defaults: on screen, two floors, no select rectangles, not
// split.
struct Options {
    bool together = false;
    bool actual = true;
    bool supports = true;
    bool notes = true;
    bool compact = false;
    bool count = true;
    bool rects = false;
    bool lengths = true;
    bool joists = true;
    bool split = false;
    bool firstHalf = true;
    // 'S' draws for the screen and 'P' for pages; printPdf() overwrites it with 'P' whatever the
    // test chose.
    char destination = 'S';
    // This decides what an empty floor gives: with 2 floors nothing is drawn and the result is
    // false, with 1 the title and headings still appear.
    int floors = 2;
};

// GoogleTest builds a new fixture for each test, so the members below start from their initial
// values there, but several draws within one test share them.
class MemberSchedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The GUI application has to exist before any font is used or measured, because Qt's font
        // classes depend on it.
        ensureGuiApp();
        NewKelvraGraf::ResetUnitState();
        job.PutNumberOfFloors_(2);
        // The label becomes part of the title, "MEMBER SCHEDULE, Ground Floor", which many tests
        // search for; draw() passes floor 1.
        job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
    }

    // Turns Options into the positional call, always for floor 1. The drawing canvas comes last
    // here but second in DisplaySchedule, ahead of the PDF, so keep the two orders apart when
    // adding a parameter. The list is passed by reference because drawing can set flags in its
    // entries.
    bool draw(KXCanvas& canvas, QList<TSchedulePointer>& list, const Options& o, KXPdfDocument* pdf = nullptr,
              TKELVRAPrinter* printer = nullptr, KXCanvas* dxf = nullptr)
    {
        return DisplaySchedule(canvas, dxf, pdf, height, width, 1, o.floors, list, o.together, o.actual, o.supports,
                               o.notes, o.compact, o.count, o.rects, o.lengths, o.joists, o.split, o.firstHalf,
                               o.destination, 0, 0, printer, folder.path(), nullptr, nullptr, &job, rects, area);
    }

    // A PDF of the list on landscape pages in a 10 point font; the text
    // of each page, whitespace runs made single blanks.
    QStringList printPdf(QList<TSchedulePointer>& list, const QString& name, bool* result = nullptr,
                         Options o = Options())
    {
        const QString file = folder.file(name);
        {
            // The inner scope closes and destroys the document before the file is read back below.
            KXPdfDocument pdf(file);
            EXPECT_TRUE(pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape));
            pdf.canvas().setFont(QFont(QStringLiteral("Arial"), 10));
            // The options came in by value, so this change does not reach the caller's copy.
            o.destination = 'P';
            // An earlier draw leaves its own result in width, so it is cleared first.
            width = 0;
            const bool ok = draw(pdf.canvas(), list, o, &pdf);
            // The draw's result goes out through a pointer because the return value is the page
            // text, which is empty when pdftotext is missing; callers can thus check the result
            // before they skip.
            if (result)
                *result = ok;
            EXPECT_TRUE(pdf.close());
        }
        return keptPdfPages(file, name);
    }

    TestFolder folder;
    TTakeoffData job;
    int height = 0;
    int width = 0;
    // Filled when Options::rects is on, with one rectangle per printed entry.
    TselectRectList rects;
    // Holds the page limits after a draw; tests compare text positions with its TopY and BotY,
    // where y grows downwards.
    PrintLocRec area;
};

// Six entries of which floor 1 prints three: B1, B2 and J1. The note flags are spread so that N1
// is wanted twice, N3 once, and N2 and N4 only by entries that must not print.
QList<TSchedulePointer> jobSchedule()
{
    TSchedulePointer j1 = entry(QStringLiteral("J1"), QStringLiteral("240x45 LVL"));
    j1.Description = QStringLiteral("Joists over garage");
    j1.ShowN1 = true;
    // A ~ in a support text separates words: "Wall~W3" is found as "Wall W3" once whitespace is
    // reduced to single blanks.
    TSupplyListRecord line = supply(QStringLiteral("4.200"), 7, QStringLiteral("Wall~W3"), QStringLiteral("Hanger"),
                                    QStringLiteral("1 2 3 4 5 6 7"));
    line.RHIsBracket = true;
    line.RHFixingDetail = 4;
    j1.NewSupplyList = {line};
    TSchedulePointer b1 = entry(QStringLiteral("B1"), QStringLiteral("300x63 GL"));
    b1.Notes = QStringLiteral("check bearing");
    b1.ShowN3 = true;
    TSupplyListRecord holed = supply(QStringLiteral("5.400"), 1, QStringLiteral("Post~P1"), QStringLiteral("Wall"));
    // No entry sets the flag for note N5; this hole is what makes the draw set it on B1.
    holed.SquareHoleStr_ = QStringLiteral("200 x 100 at 900");
    b1.NewSupplyList = {holed};
    TSchedulePointer b2 = entry(QStringLiteral("B2"), QStringLiteral("200x45 MGP10"));
    b2.ShowN1 = true;
    b2.NewSupplyList = {supply(QStringLiteral("3.000"), 2, QStringLiteral("Wall"), QStringLiteral("Wall"))};
    // The third argument puts this entry on floor 2, while draw() prints floor 1.
    TSchedulePointer upper = entry(QStringLiteral("X9"), QStringLiteral("90x45"), 2);
    upper.ShowN2 = true;
    upper.NewSupplyList = {supply(QStringLiteral("2.000"), 1)};
    TSchedulePointer hidden = entry(QStringLiteral("Z1"), QStringLiteral("90x45"));
    // This entry and the loads-only one below are left out by different flags, and both ask for N4
    // so that a note leaking from either would show.
    hidden.ShowOnSchedule = false;
    hidden.ShowN4 = true;
    TSchedulePointer loadsOnly = entry(QStringLiteral("Z2"), QStringLiteral("90x45"));
    loadsOnly.AnalyseLoadsOnly = true;
    loadsOnly.ShowN4 = true;
    // The order matters: the select rectangle numbers 1, 2 and 4 are the positions of B1, B2 and
    // J1 in this list.
    return {b1, b2, hidden, j1, loadsOnly, upper};
}

int count(const QString& text, const QString& part)
{
    return static_cast<int>(text.count(part));
}

} // namespace

TEST_F(MemberSchedule, PdfShowsTitleJoistNumbersSupportsAndUsedNotesOnce)
{
    QList<TSchedulePointer> list = jobSchedule();
    bool ok = false;
    const QStringList pages = printPdf(list, QStringLiteral("member-schedule.pdf"), &ok);
    EXPECT_TRUE(ok);
    // The skip comes after the check of ok, so the draw itself is tested even without the text
    // reader.
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages.first();
    EXPECT_TRUE(text.contains(QStringLiteral("MEMBER SCHEDULE, Ground Floor"))) << text.toStdString();
    // The number lines stand in one column, so text of other columns may fall between them; hence
    // the .* parts. The word boundaries keep the 7 from matching inside a number such as 17.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1,2,3, .*4,5,6, .*\\b7\\b")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wall W3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hanger")));
    EXPECT_TRUE(text.contains(QStringLiteral("NOTE : check bearing")));
    for (const QString& gone : {QStringLiteral("X9"), QStringLiteral("Z1"), QStringLiteral("Z2")})
        EXPECT_FALSE(text.contains(gone)) << gone.toStdString();

    // N1 (twice used), N3 and N5 (a hole) once each in the box, in order;
    // N2 and N4 belong to entries not printed
    const QStringList& notes = ScheduleGeneralNotes();
    const qsizetype box = text.indexOf(QStringLiteral("GENERAL NOTES"));
    ASSERT_GE(box, 0);
    // Cutting the text at the box heading keeps the references in the table rows out of the counts
    // of the notes themselves.
    const QString boxText = text.mid(box);
    const QString n1 = notes.at(0).simplified();
    // The list is zero-based, so at(2) is N3. Only its first 60 characters are compared.
    const QString n3 = notes.at(2).left(60).simplified();
    const QString n5 = notes.at(4).simplified();
    EXPECT_EQ(count(boxText, n1), 1);
    EXPECT_EQ(count(boxText, n3), 1);
    EXPECT_EQ(count(boxText, n5), 1);
    EXPECT_LT(boxText.indexOf(n1), boxText.indexOf(n3));
    EXPECT_LT(boxText.indexOf(n3), boxText.indexOf(n5));
    EXPECT_EQ(count(boxText, notes.at(1).left(40)), 0);
    EXPECT_EQ(count(boxText, notes.at(3)), 0);
    // Counted over the whole text: B2 and J1 each refer to N1, giving 2, although the box prints
    // the note once.
    EXPECT_EQ(count(text, QStringLiteral("General Note N1")), 2);
    EXPECT_EQ(count(text, QStringLiteral("General Note N5")), 1);
    // Read from the caller's list after the draw, which shows that the flag is written back to the
    // entry itself.
    EXPECT_TRUE(list.at(0).ShowN5_);
}

TEST_F(MemberSchedule, JoistNumbersPrintThreeToALine)
{
    // A comma stays at a line's end only when more numbers follow: seven numbers give "1,2,3,",
    // "4,5,6," and "7", while exactly three give "1,2,3". A double blank makes no empty number,
    // and an empty string makes no line at all.
    const struct {
        const char* numbers;
        QStringList lines;
    } cases[] = {
        {"1 2 3 4 5 6 7", {"1,2,3,", "4,5,6,", "7"}},
        {"12", {"12"}},
        {"1 2 3", {"1,2,3"}},
        {"4  5 6 7", {"4,5,6,", "7"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleJoistNumberLines(QString::fromLatin1(c.numbers)), c.lines) << c.numbers;
}

TEST_F(MemberSchedule, SplitInTwoPrintsEachEntryInOnePart)
{
    // five rows: B1 holds rows 1 to 3 (its own and two additional lines)
    TSchedulePointer b1 = entry(QStringLiteral("B1"), QStringLiteral("300x63"));
    b1.NewSupplyList = {supply(QStringLiteral("5.400"), 1)};
    b1.NewAdditionalList = {additional(QStringLiteral("B1-P"), QStringLiteral("90x45"), QStringLiteral("1.2"), 2),
                            additional(QStringLiteral("B1-Q"), QStringLiteral("90x45"), QStringLiteral("0.6"), 0)};
    QList<TSchedulePointer> list = {b1, entry(QStringLiteral("B2"), QStringLiteral("200x45")),
                                    entry(QStringLiteral("B3"), QStringLiteral("200x45"))};
    EXPECT_EQ(ScheduleSplitEntries(list, 1, true), QList<qsizetype>({0}));
    EXPECT_EQ(ScheduleSplitEntries(list, 1, false), QList<qsizetype>({1, 2}));

    const struct {
        bool first;
        const char* title;
        QStringList marks;
        QStringList absent;
    } parts[] = {
        {true, "MEMBER SCHEDULE (Part I), Ground Floor", {"B1", "B1-P", "B1-Q"}, {"B2", "B3"}},
        {false, "MEMBER SCHEDULE (Part II), Ground Floor", {"B2", "B3"}, {"B1", "B1-P"}},
    };
    for (const auto& p : parts) {
        PlanRecordingCanvas canvas;
        Options o;
        o.split = true;
        o.firstHalf = p.first;
        ASSERT_TRUE(draw(canvas, list, o));
        const QStringList texts = canvas.allTexts();
        EXPECT_TRUE(texts.contains(QString::fromLatin1(p.title))) << texts.join(u'|').toStdString();
        // QStringList::contains compares whole texts, so "B1" is not met by "B1-P" and each mark
        // is tested on its own.
        for (const QString& m : p.marks)
            EXPECT_TRUE(texts.contains(m)) << m.toStdString();
        for (const QString& m : p.absent)
            EXPECT_FALSE(texts.contains(m)) << m.toStdString();
    }
    // an additional line with no count prints "-"
    PlanRecordingCanvas canvas;
    Options o;
    ASSERT_TRUE(draw(canvas, list, o));
    // textsWith finds parts of texts, so the marks B1-P and B1-Q are found by the hyphen too. That
    // makes 2 + 1 = 3, the extra one being the count of 0 on B1-Q.
    EXPECT_EQ(canvas.textsWith(QStringLiteral("-")).size(), canvas.textsWith(QStringLiteral("B1-")).size() + 1);
}

TEST_F(MemberSchedule, NothingToPrintDrawsNothing)
{
    TSchedulePointer other = entry(QStringLiteral("B1"), QStringLiteral("90x45"), 2);
    TSchedulePointer loadsOnly = entry(QStringLiteral("B2"), QStringLiteral("90x45"), 1);
    loadsOnly.AnalyseLoadsOnly = true;
    // Neither entry qualifies for floor 1: the first belongs to floor 2 and the second is for
    // loads only.
    QList<TSchedulePointer> list = {other, loadsOnly};
    PlanRecordingCanvas canvas;
    Options o;
    EXPECT_FALSE(draw(canvas, list, o));
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());

    // one floor and a list: the title and headings over an empty table
    o.floors = 1;
    // The canvas can be used again because the first draw left it empty, so the single title and
    // heading counted below come from this call.
    EXPECT_TRUE(draw(canvas, list, o));
    EXPECT_EQ(canvas.textsWith(QStringLiteral("MEMBER SCHEDULE")).size(), 1);
    EXPECT_EQ(canvas.textsWith(QStringLiteral("MARK")).size(), 1);
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("B1")).isEmpty());
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("B2")).isEmpty());
}

TEST_F(MemberSchedule, ScreenReportsSizeSelectRectanglesAndRedOverrides)
{
    QList<TSchedulePointer> list = jobSchedule();
    // Position 1 is B2. The overridden length 3.300 replaces its 3.000 and should be the one shown
    // in red.
    list[1].NewSupplyList[0].UseOverRideOrderLength_ = true;
    list[1].NewSupplyList[0].SupplyLength = QStringLiteral("3.300");
    PlanRecordingCanvas canvas;
    Options o;
    o.rects = true;
    width = 0;
    ASSERT_TRUE(draw(canvas, list, o));

    int maxX = 0;
    int maxY = 0;
    // The expected size is worked out from the recorded rules alone, as their greatest x and y,
    // independently of what the draw reports.
    for (const auto& l : canvas.lines) {
        maxX = std::max({maxX, l.from.x(), l.to.x()});
        maxY = std::max({maxY, l.from.y(), l.to.y()});
    }
    // the notes box's last rule moves the line a further H / 2
    const int H = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
    // H / 2 is an integer division. With H = 13, a lowest rule at 400 gives 400 + 6 + 13 = 419,
    // and a rightmost rule at 600 gives a width of 600 + 39 = 639.
    EXPECT_EQ(height, maxY + H / 2 + H);
    EXPECT_EQ(width, maxX + 3 * H);

    // one rectangle per printed entry, numbered by list position from the
    // first printed entry: B1, B2, (Z1 hidden), J1
    ASSERT_EQ(rects.size(), 3u);
    QList<int> ids;
    for (const TselectRect& r : rects)
        ids.append(r.Id);
    // The hidden Z1 still uses up number 3, so J1 gets 4 and an Id leads back to the list position
    // even where entries are left out.
    EXPECT_EQ(ids, QList<int>({1, 2, 4}));
    const auto b2 = canvas.textsWith(QStringLiteral("B2")).first();
    const TselectRect& second = *std::next(rects.begin());
    // The rectangle has to enclose the row's text position: its top may coincide with it, its
    // bottom must lie below.
    EXPECT_LE(second.R.Top, b2.y);
    EXPECT_GT(second.R.Bottom, b2.y);

    EXPECT_EQ(canvas.textsWith(QStringLiteral("3.300")).first().colour, QColor(Qt::red));
    // B1's length has no override, which shows that the red is confined to the overridden line.
    EXPECT_EQ(canvas.textsWith(QStringLiteral("5.400")).first().colour, QColor(Qt::black));

    // on a page, or with size and treatment on one line, no red
    for (const auto& [destination, together] : {std::pair{'P', false}, std::pair{'S', true}}) {
        // A fresh canvas, so that the red 3.300 recorded above is not the first one found.
        PlanRecordingCanvas plain;
        Options p;
        p.destination = destination;
        p.together = together;
        auto idle = officePrinter(folder.file(QStringLiteral("idle.pdf")));
        ScriptedPrompts prompts;
        // The result is not checked here; only the colour of the recorded length matters, and the
        // printer passed in has not begun a document.
        draw(plain, list, p, nullptr, idle.get());
        ASSERT_FALSE(plain.textsWith(QStringLiteral("3.300")).isEmpty());
        EXPECT_EQ(plain.textsWith(QStringLiteral("3.300")).first().colour, QColor(Qt::black));
    }
}

TEST_F(MemberSchedule, CompactScreenHasNoMargins)
{
    QList<TSchedulePointer> list = jobSchedule();
    PlanRecordingCanvas wide;
    Options o;
    ASSERT_TRUE(draw(wide, list, o));
    // The next draw overwrites height and width, so the sizes with margins are kept here first.
    const int h = height;
    const int w = width;
    PlanRecordingCanvas tight;
    o.compact = true;
    ASSERT_TRUE(draw(tight, list, o));
    const int H = NewKelvraGraf::GetMyTextHeight(tight, QStringLiteral("H"));
    // no blank line before the title, no margins
    EXPECT_EQ(height, h - H - H);
    EXPECT_EQ(width, w - 3 * H);
}

TEST_F(MemberSchedule, EntryTallerThanAPageRepeatsMarkSizeAndNotes)
{
    QList<TSchedulePointer> list;
    // A short entry ahead makes B7 start part way down page 1, and C3 behind it shows that
    // printing carries on after the tall entry ends.
    list.append(entry(QStringLiteral("A1"), QStringLiteral("90x45")));
    TSchedulePointer tall = entry(QStringLiteral("B7"), QStringLiteral("360x63 GLT"));
    tall.Notes = QStringLiteral("long beam");
    // Gives the lengths 1.000, 1.100 and so on up to 9.900, 90 different texts that can be looked
    // for in order.
    for (int i = 0; i < 90; ++i)
        tall.NewSupplyList.append(supply(QString::number(1.0 + i / 10.0, 'f', 3), 1, QStringLiteral("Wall")));
    list.append(tall);
    list.append(entry(QStringLiteral("C3"), QStringLiteral("90x35")));
    bool ok = false;
    const QStringList pages = printPdf(list, QStringLiteral("tall-entry.pdf"), &ok);
    EXPECT_TRUE(ok);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    // The loop includes the first page: the tall entry has to begin below A1 there instead of
    // moving to a page of its own.
    for (int i = 0; i < pages.size(); ++i) {
        const QString& p = pages.at(i);
        EXPECT_TRUE(p.contains(QStringLiteral("MEMBER SCHEDULE, Ground Floor"))) << i;
        EXPECT_TRUE(p.contains(QStringLiteral("B7"))) << i;
        EXPECT_TRUE(p.contains(QStringLiteral("360x63 GLT"))) << i;
        EXPECT_TRUE(p.contains(QStringLiteral("NOTE : long beam"))) << i;
    }
    // every line once, in order, over the pages
    const QString all = pages.join(u' ');
    qsizetype at = 0;
    for (int i = 0; i < 90; ++i) {
        const QString length = QString::number(1.0 + i / 10.0, 'f', 3);
        // Each search starts at the previous match, so a length that stands only before its
        // predecessor is not found and the test fails.
        const qsizetype found = all.indexOf(length, at);
        ASSERT_GE(found, 0) << length.toStdString();
        at = found;
    }
    EXPECT_TRUE(pages.last().contains(QStringLiteral("C3")));
}

TEST_F(MemberSchedule, NotesThatMissTheirPageGoToTheEntrysNextPage)
{
    // a notes block that does not fit below the first entries, beside a
    // single supply line that does, and additional lines that make the
    // entry taller than a page
    QList<TSchedulePointer> list;
    // Twelve short entries use up enough of page 1 that the long note no longer fits below them,
    // while one supply line does.
    for (int i = 1; i <= 12; ++i)
        list.append(entry(QStringLiteral("A%1").arg(i), QStringLiteral("90x45")));
    TSchedulePointer tall = entry(QStringLiteral("B8"), QStringLiteral("360x63 GLT"));
    QString words;
    // The numbered words let the checks recognise the start (word0) and the end (word149) of the
    // note separately.
    for (int i = 0; i < 150; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    tall.Notes = words.trimmed();
    tall.NewSupplyList = {supply(QStringLiteral("6.000"), 1)};
    for (int i = 0; i < 30; ++i)
        tall.NewAdditionalList.append(
            additional(QStringLiteral("B8-%1").arg(i), QStringLiteral("90x45"), QStringLiteral("1.000"), 1));
    list.append(tall);
    const QStringList pages = printPdf(list, QStringLiteral("pending-notes.pdf"));
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    // The supply line stays on page 1 while the whole note waits: no part of it may be printed
    // there, and both its ends must be on page 2.
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("6.000")));
    EXPECT_FALSE(pages.at(0).contains(QStringLiteral("NOTE :")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("NOTE : word0 word1")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("word149")));
    // The trailing blank tells the repeated mark B8 from the marks of the additional lines, such
    // as B8-0.
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("B8 ")));
}

TEST_F(MemberSchedule, APageThatCannotBeStartedStopsThePrintout)
{
    // pages on a canvas through a printer that is not printing: the second
    // page cannot be had
    QList<TSchedulePointer> list;
    // 150 entries need more than one page, so the draw is bound to ask for a second.
    for (int i = 1; i <= 150; ++i) {
        TSchedulePointer e = entry(QStringLiteral("M%1").arg(i), QStringLiteral("90x45"));
        e.NewSupplyList = {supply(QStringLiteral("2.400"), 1)};
        list.append(e);
    }
    // BeginDoc is not called on this printer, which is why it cannot deliver a page.
    auto idle = officePrinter(folder.file(QStringLiteral("idle.pdf")));
    // Has to exist before the draw, as it collects the messages that the failure raises.
    ScriptedPrompts prompts;
    PlanRecordingCanvas canvas;
    Options o;
    o.destination = 'P';
    width = 3000;
    EXPECT_FALSE(draw(canvas, list, o, nullptr, idle.get()));
    // Exactly one message: the draw gives up at the first failed page instead of asking again for
    // each remaining entry.
    ASSERT_EQ(prompts.texts(), QStringList({NewSchedulePageFailed}));
    EXPECT_EQ(canvas.textsWith(QStringLiteral("MEMBER SCHEDULE")).size(), 1);
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("M1")).isEmpty());
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("M150")).isEmpty());
    // nothing printed below the page area
    for (const auto& t : canvas.texts)
        EXPECT_LT(t.y, area.BotY) << t.text.toStdString();
}

TEST_F(MemberSchedule, WholeEntriesMoveToTheNextPage)
{
    // Part I of a split schedule over pages: an entry that does not fit
    // the rest of a page starts the next one, titled without the part
    QList<TSchedulePointer> list;
    for (int i = 1; i <= 60; ++i) {
        TSchedulePointer e = entry(QStringLiteral("E%1").arg(i), QStringLiteral("90x45"));
        for (int j = 0; j < 3; ++j)
            e.NewSupplyList.append(supply(QStringLiteral("%1.%2").arg(i).arg(j + 1), 1));
        list.append(e);
    }
    Options o;
    o.split = true;
    const QStringList pages = printPdf(list, QStringLiteral("split-pages.pdf"), nullptr, o);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("MEMBER SCHEDULE (Part I), Ground Floor")));
    // Starts at 1 because only the first page carries "(Part I)" in its title.
    for (int i = 1; i < pages.size(); ++i) {
        EXPECT_TRUE(pages.at(i).contains(QStringLiteral("MEMBER SCHEDULE, Ground Floor"))) << i;
        EXPECT_FALSE(pages.at(i).contains(QStringLiteral("(Part"))) << i;
    }
    // Part I holds E1 to E30; each entry's three lines share its page
    for (int i = 1; i <= 60; ++i) {
        int holding = 0;
        for (const QString& p : pages) {
            // The word boundaries keep E1 from matching E10 to E19.
            const QRegularExpression mark(QStringLiteral("\\bE%1\\b").arg(i));
            if (!p.contains(mark))
                continue;
            ++holding;
            for (int j = 1; j <= 3; ++j)
                EXPECT_TRUE(p.contains(QStringLiteral("%1.%2").arg(i).arg(j))) << i << " " << j;
        }
        // One page for each entry of Part I, so none is repeated or continued, and no page for E31
        // to E60, which belong to Part II.
        EXPECT_EQ(holding, i <= 30 ? 1 : 0) << i;
    }
}

TEST_F(MemberSchedule, PrinterPagesComeFromThePrinter)
{
    QList<TSchedulePointer> list;
    for (int i = 1; i <= 70; ++i) {
        TSchedulePointer e = entry(QStringLiteral("P%1").arg(i), QStringLiteral("90x45"));
        e.NewSupplyList = {supply(QStringLiteral("2.400"), i)};
        list.append(e);
    }
    const QString file = folder.file(QStringLiteral("printer.pdf"));
    auto printer = officePrinter(file);
    // The printer must be printing before the draw, or the schedule could not get its further
    // pages.
    printer->BeginDoc();
    printer->GetCanvas().setFont(QFont(QStringLiteral("Arial"), 10));
    Options o;
    o.destination = 'P';
    width = 0;
    EXPECT_TRUE(draw(printer->GetCanvas(), list, o, nullptr, printer.get()));
    // Read before EndDoc, while the document is still open, and later compared with the pages in
    // the file.
    const int pagesPrinted = printer->PageNumber();
    printer->EndDoc();
    EXPECT_GE(pagesPrinted, 2);
    QStringList pages = pdfPages(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Equal counts mean that no page was lost and no blank one added when the document was ended.
    EXPECT_EQ(pages.size(), pagesPrinted);
    for (const QString& p : pages)
        EXPECT_TRUE(p.simplified().contains(QStringLiteral("MEMBER SCHEDULE, Ground Floor")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("P70")));
}

TEST_F(MemberSchedule, DxfDrawingReadsBack)
{
    QList<TSchedulePointer> list = jobSchedule();
    TDXFCanvas dxf(4000, 3000);
    dxf.setFont(QFont(QStringLiteral("Arial"), 10));
    PlanRecordingCanvas unused;
    Options o;
    o.destination = 'P';
    // Cleared so that the later check for a positive height shows this draw has set it.
    height = 0;
    ASSERT_TRUE(draw(unused, list, o, nullptr, nullptr, &dxf));
    // With a drawing canvas given, all text goes there and the ordinary canvas argument receives
    // none.
    EXPECT_TRUE(unused.texts.isEmpty());
    EXPECT_GT(height, 0);
    const QString file = folder.file(QStringLiteral("schedule.dxf"));
    ASSERT_EQ(dxf.DXF().save(file), 0);
    const QString out = dxfTexts(file);
    if (out.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("errors 0"))) << out.toStdString();
    // Whole lines are compared, so each group of joist numbers must be a text of its own in the
    // drawing and "text 7" is not met by a longer one.
    for (const char* text : {"text MEMBER SCHEDULE, Ground Floor", "text 1,2,3,", "text 4,5,6,", "text 7",
                             "text GENERAL NOTES", "text J1", "text General Note N5"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(text))) << text << "\n" << out.toStdString();
}

// The job's DXF drawing writes in a font of 200 drawing units (pixels); the
// title is 4 points larger, which the drawing's other titles make 100 units.
TEST_F(MemberSchedule, DxfTitleInTheJobDrawingsFontIsLargerThanItsRows)
{
    QList<TSchedulePointer> list = jobSchedule();
    TDXFCanvas dxf(4000, 3000);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(200);
    dxf.setFont(font);
    PlanRecordingCanvas unused;
    Options o;
    o.destination = 'P';
    ASSERT_TRUE(draw(unused, list, o, nullptr, nullptr, &dxf));
    const QString file = folder.file(QStringLiteral("schedule.dxf"));
    ASSERT_EQ(dxf.DXF().save(file), 0);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const DxfStructure read = DxfStructure::read(in.readAll());
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();

    double title = 0;
    double row = 0;
    for (const DxfStructure::Entity& e : read.entities) {
        // In DXF, group code 1 of a TEXT entity holds its string and group code 40 its height.
        if (e.type != QStringLiteral("TEXT"))
            continue;
        if (e.value(1) == QStringLiteral("MEMBER SCHEDULE, Ground Floor"))
            title = e.value(40).toDouble();
        else if (e.value(1) == QStringLiteral("J1"))
            row = e.value(40).toDouble();
    }
    // a text's height is the same share of its font in both: 300 against 200
    ASSERT_GT(row, 0.0);
    EXPECT_DOUBLE_EQ(title / row, 300.0 / 200.0) << "title " << title << ", row " << row;
}

TEST_F(MemberSchedule, EntryStatesPrintTheirTexts)
{
    TSchedulePointer unable = entry(QStringLiteral("B1"), QStringLiteral("300x63"));
    unable.UnableToSpecifySize = true;
    // The three entries have different lengths, 9.900, 8.800 and 7.700, so a printed length tells
    // whose supply line was shown.
    unable.NewSupplyList = {supply(QStringLiteral("9.900"), 1)};
    TSchedulePointer failed = entry(QStringLiteral("B2"), QStringLiteral("300x63"));
    failed.SizeOK = false;
    failed.NewSupplyList = {supply(QStringLiteral("8.800"), 1)};
    TSchedulePointer holed = entry(QStringLiteral("B3"), QStringLiteral("300x63"));
    holed.SizeOK = false;
    // SizeOK is false as for B2, but the hole flag changes the outcome: the entry prints as an
    // estimate and keeps its supply line.
    holed.HoleTooBig = true;
    // on screen the notes column is half the widest note
    holed.Description = QStringLiteral("over garage, with the opening for the door to the laundry and the stair");
    holed.NewSupplyList = {supply(QStringLiteral("7.700"), 1,
                                  QStringLiteral("Wall~with~a~support~text~far~wider~than~its~column~allows"))};
    QList<TSchedulePointer> list = {unable, failed, holed};
    PlanRecordingCanvas canvas;
    Options o;
    ASSERT_TRUE(draw(canvas, list, o));
    // Wrapped sentences are recorded as several texts; joining them and reducing the whitespace
    // lets a sentence be found across its line breaks.
    const QString all = canvas.allTexts().join(u' ');
    const struct {
        const char* text;
        bool present;
    } cases[] = {
        {"No size adopted", true},
        {"B1 has been found to support beams by other.", true},
        {"9.900", false},
        {"Size not suitable", true},
        {"Member not calculated or selected size was not suitable", true},
        {"8.800", false},
        {"Estimate only.", true},
        {"One or more penetrations were found to exceed maximum width allowable.", true},
        {"7.700", true},
        {"over garage", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(all.simplified().contains(QString::fromLatin1(c.text)), c.present)
            << c.text << "\n" << canvas.allTexts().join(u'|').toStdString();
    // the support wraps within its column (twice its heading's width at most)
    const auto pieces = canvas.textsWith(QStringLiteral("Wall"));
    ASSERT_EQ(pieces.size(), 1);
    int lines = 0;
    // The x of the first piece identifies the column, so texts at that x from there downwards are
    // the lines of the wrapped support.
    for (const auto& t : canvas.texts)
        if (t.x == pieces.first().x && t.y >= pieces.first().y && !t.text.isEmpty())
            ++lines;
    EXPECT_GE(lines, 2);
    QString joined;
    for (const auto& t : canvas.texts)
        if (t.x == pieces.first().x && t.y >= pieces.first().y)
            joined += t.text + u' ';
    EXPECT_TRUE(joined.simplified().startsWith(QStringLiteral("Wall with a support text far wider")));
}

TEST_F(MemberSchedule, GeneralNotesBoxIsNeverSplitAcrossPages)
{
    // for tables ending ever lower on the page the box either fits under
    // the table or starts the next page
    bool moved = false;
    // Tables of 20, 22 and so on up to 70 rows, 26 in all, move the end of the table down the page
    // in small steps.
    for (int n = 20; n <= 70; n += 2) {
        QList<TSchedulePointer> list;
        for (int i = 1; i <= n; ++i) {
            TSchedulePointer e = entry(QStringLiteral("R%1").arg(i), QStringLiteral("90x45"));
            // Only R1 asks for a note, so there is a box in each round and it holds the same note.
            e.ShowN2 = i == 1;
            e.NewSupplyList = {supply(QStringLiteral("2.400"), 1)};
            list.append(e);
        }
        auto printer = officePrinter(folder.file(QStringLiteral("box.pdf")));
        printer->BeginDoc();
        // The printer supplies the pages while the text is recorded here, in drawing order over
        // all pages.
        PlanRecordingCanvas canvas;
        Options o;
        o.destination = 'P';
        width = 0;
        ASSERT_TRUE(draw(canvas, list, o, nullptr, printer.get())) << n;
        printer->EndDoc();
        int page = 0;
        int lastRowPage = 0;
        int boxPage = -1;
        bool inBox = false;
        for (const auto& t : canvas.texts) {
            // Each "Page " text is taken as the start of the next page, which is how a recorded
            // text gets a page number.
            if (t.text == QStringLiteral("Page "))
                ++page;
            if (t.text == QStringLiteral("R%1").arg(n))
                lastRowPage = page;
            if (t.text == QStringLiteral("GENERAL NOTES")) {
                inBox = true;
                boxPage = page;
            }
            // Once the box has begun, texts below TopY must be on its page and above BotY. The
            // limit at TopY leaves out the page heading above the table area.
            if (inBox && t.y > area.TopY) {
                EXPECT_EQ(page, boxPage) << n << " " << t.text.toStdString();
                EXPECT_LT(t.y, area.BotY) << n << " " << t.text.toStdString();
            }
        }
        // A box that was not found leaves boxPage at -1 and fails here, since lastRowPage is at
        // least 0.
        ASSERT_GE(boxPage, lastRowPage) << n;
        moved = moved || boxPage > lastRowPage;
    }
    // At least one table length must have pushed the box to a new page, or the loop would not have
    // tried that case.
    EXPECT_TRUE(moved);
}
