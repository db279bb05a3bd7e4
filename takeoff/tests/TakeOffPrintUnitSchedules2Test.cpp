/*
 * Tests the penetration schedule, the bracket schedule and the order list of members supplied by
 * others. The functions that collect rows and texts are checked on their own first, then the
 * drawing functions are run on a recording canvas that keeps each text and line with its position.
 * ScheduleJob holds the job, the settings and the height and width that the drawing calls report
 * back. One test prints both schedules into a PDF and reads the words back, since page breaks can
 * only be seen there.
 */
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// Blanks around a part are trimmed and empty parts are dropped: "R1," gives R1 alone and " O1 ,O2"
// gives O1 and O2. The order of the three arguments decides the order of the result.
TEST(PenetrationHoleTexts, RectanglesThenOvalsThenRoundsEachSplitAtCommas)
{
    struct Case {
        const char *rect, *oval, *round;
        QStringList expected;
    };
    const Case cases[] = {
        {"", "", "", {}},
        {"R1,R2", "O1", "C1,C2", {"R1", "R2", "O1", "C1", "C2"}},
        {"", "", "C1", {"C1"}},
        {"R1,", " O1 ,O2", "", {"R1", "O1", "O2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect);
        EXPECT_EQ(PenetrationHoleTexts(QLatin1String(c.rect), QLatin1String(c.oval), QLatin1String(c.round)),
                  c.expected);
    }
}

// Holes are given as one comma-separated text for each shape. With the defaults the line has no
// holes and should give no penetration row.
TSupplyListRecord supply(const char* joists, const char* length, int count, const char* rect = "",
                         const char* oval = "", const char* round = "")
{
    TSupplyListRecord s;
    s.JoistNumbers = QLatin1String(joists);
    s.SupplyLength = QLatin1String(length);
    s.Count = count;
    s.SquareHoleStr_ = QLatin1String(rect);
    s.OvalHoleStr = QLatin1String(oval);
    s.RoundHoleStr_ = QLatin1String(round);
    return s;
}

// ByOthers is not set here; byOthers() below builds on this helper and switches it on.
TSchedulePointer entry(const char* mark, int floor, const char* size, const char* treatment = "")
{
    TSchedulePointer e;
    e.Mark = QLatin1String(mark);
    e.Floor = floor;
    e.SizeStr = QLatin1String(size);
    e.LOSPString = QLatin1String(treatment);
    return e;
}

// Three entries of floor 1 (one with holes in a supply line, one with holes
// in an additional line only, one without holes) and one of floor 2.
QList<TSchedulePointer> penetrationList()
{
    QList<TSchedulePointer> list;
    TSchedulePointer a = entry("J1", 1, "240x45 LVL", "H2 Treated");
    // The blanks around the joist numbers are deliberate, as the expected label is "J1.1 2 3"
    // without them. The second line has no holes, so J1 gives one row and not two.
    a.NewSupplyList = {supply(" 1 2 3 ", "4.8", 3, "100x50 @ 1200", "", "50 dia @ 600,50 dia @ 2400"),
                       supply("4", "4.2", 1)};
    // This entry has no ordinary supply lines, so its row can come only from the additional line.
    TSchedulePointer b = entry("FB2", 1, "300x63 GL");
    TAdditionalSupplyListRecord add;
    add.Add_Mark = QStringLiteral("FB2A");
    add.Add_SupplyLength_ = QStringLiteral("2.4");
    add.Add_Count = 2;
    add.Add_OvalHoleStr = QStringLiteral("150x100 oval @ 800");
    b.NewAdditionalList = {add};
    TSchedulePointer c = entry("FB3", 1, "200x45");
    c.NewSupplyList = {supply("", "3.0", 1)};
    TSchedulePointer d = entry("J9", 2, "240x45 LVL");
    d.NewSupplyList = {supply("1", "4.8", 1, "", "", "40 dia @ 300")};
    list << a << b << c << d;
    return list;
}

// Floor 1 has four supply lines in all, counting the additional one, and two of them have holes. A
// label is the mark, a point and the trimmed joist numbers.
TEST(PenetrationRows, EveryLineWithHolesOfTheFloor)
{
    const QList<PenetrationRow> rows = PenetrationRows(penetrationList(), 1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Label, QStringLiteral("J1.1 2 3"));
    EXPECT_EQ(rows[0].Size, QStringLiteral("240x45 LVL"));
    EXPECT_EQ(rows[0].Treatment, QStringLiteral("H2 Treated"));
    EXPECT_EQ(rows[0].SupplyLength, QStringLiteral("4.8"));
    // The count is the number of pieces on the supply line, here 3, and it happens to equal the
    // number of holes listed below.
    EXPECT_EQ(rows[0].Count, 3);
    // The rectangular hole comes before the round ones, and the round text is split at its comma
    // into two holes.
    EXPECT_EQ(rows[0].Holes, (QStringList{"100x50 @ 1200", "50 dia @ 600", "50 dia @ 2400"}));
    // holes only in an additional line: the additional line's mark alone
    EXPECT_EQ(rows[1].Label, QStringLiteral("FB2A"));
    EXPECT_EQ(rows[1].SupplyLength, QStringLiteral("2.4"));
    EXPECT_EQ(rows[1].Count, 2);
    EXPECT_EQ(rows[1].Holes, QStringList{QStringLiteral("150x100 oval @ 800")});
    EXPECT_TRUE(PenetrationRows(penetrationList(), 3).isEmpty());
}

// Holds what a drawing call needs and what it gives back. Each test makes a new one, so that sizes
// reported by an earlier call cannot be mistaken for its own.
struct ScheduleJob {
    TestFolder folder;
    TTakeoffData job;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PrintLocRec area;
    PlanRecordingCanvas measure;
    // Both start at -1, a value no drawn schedule should report, so a test can tell that a call
    // left them alone.
    int height = -1;
    int width = -1;
    ScheduleJob()
    {
        ensureGuiApp();
        job.PutNumberOfFloors_(2);
    }
    // The destination is u'S' in the screen tests and u'P' in the PDF and drawing tests. The 7000
    // is the starting y, which the drawing test relies on. Height and width are written back into
    // the members.
    bool penetrations(KXCanvas& canvas, int floor, bool compact, QChar destination = u'S',
                      KXPdfDocument* pdf = nullptr, const QList<TSchedulePointer>& list = penetrationList())
    {
        return DisplayPenetrationSchedule(canvas, measure, pdf, height, width, floor, list, compact, destination, 0,
                                          7000, nullptr, &client, &settings, &job, area, folder.path());
    }
    // Takes the canvas as a pointer, unlike penetrations(), because one test passes null. The
    // floor is fixed at 1, which is why the titles end in "1st Floor".
    void brackets(KXCanvas* canvas, const QList<TBracketSchedulePointer>& list, QChar destination = u'S',
                  KXPdfDocument* pdf = nullptr)
    {
        ShowBracketSchedule(canvas, measure, pdf, destination, &settings, &job, &client, nullptr, 1, 0, 7000,
                            folder.path(), height, width, list);
    }
};

// Compares positions as well as texts, since a schedule with the right words in the wrong columns
// would otherwise pass. Positions are compared with each other or with the size of an "H", so the
// test does not depend on fixed coordinates.
TEST(DisplayPenetrationSchedule, OnScreenTitleRowsHolesAndNotes)
{
    ScheduleJob j;
    PlanRecordingCanvas canvas;
    ASSERT_TRUE(j.penetrations(canvas, 1, false));
    const QStringList texts = canvas.allTexts();
    for (const char* t : {"PRE-CUT PENETRATION SCHEDULE, 1st Floor", "MARK", "SIZE", "SUPPLY LENGTH", "NUMBER OF",
                          "PENETRATIONS", "J1.1 2 3", "240x45 LVL", "H2 Treated", "FB2A", "300x63 GL"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
    // FB3 has no holes and J9 is on floor 2, so neither may show up in the schedule of floor 1.
    EXPECT_FALSE(texts.contains(QStringLiteral("FB3.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("J9.1")));
    // one hole per line in the PENETRATIONS column, in order
    const auto a = canvas.textsWith(QStringLiteral("100x50 @ 1200"));
    const auto b = canvas.textsWith(QStringLiteral("50 dia @ 600"));
    const auto c = canvas.textsWith(QStringLiteral("50 dia @ 2400"));
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(b.size(), 1);
    ASSERT_EQ(c.size(), 1);
    // Equal x puts the holes in one column, and y grows downwards, so rising values prove the
    // order.
    EXPECT_EQ(a[0].x, b[0].x);
    EXPECT_LT(a[0].y, b[0].y);
    EXPECT_LT(b[0].y, c[0].y);
    // the notes under the frame, in the MARK column
    const auto notes = canvas.textsWith(PenetrationNoteOrientation);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].x, canvas.textsWith(QStringLiteral("MARK"))[0].x);
    ASSERT_EQ(canvas.textsWith(PenetrationNoteLocations).size(), 1);
    const int H = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
    const int lastNote = canvas.textsWith(PenetrationNoteLocations)[0].y;
    // The reported height has to clear the last note by more than one text height, so that
    // whatever is placed below does not run into it.
    EXPECT_GT(j.height, lastNote + H);
    EXPECT_GT(j.width, canvas.textsWith(QStringLiteral("PENETRATIONS"))[0].x + 3 * H);

    // compact: no blank line before the title and no margins
    ScheduleJob k;
    PlanRecordingCanvas compact;
    ASSERT_TRUE(k.penetrations(compact, 1, true));
    EXPECT_LT(compact.textsWith(QStringLiteral("PRE-CUT"))[0].y, canvas.textsWith(QStringLiteral("PRE-CUT"))[0].y);
    // Both schedules show the same rows, so the difference in width is the margins alone, three
    // times the height of an "H".
    EXPECT_EQ(j.width - k.width, 3 * H);
}

TEST(DisplayPenetrationSchedule, AFloorWithoutHolesDrawsNothing)
{
    ScheduleJob j;
    PlanRecordingCanvas canvas;
    // Element 2 is FB3, which is on floor 1 and has no holes, so nothing is left to show for floor
    // 2.
    EXPECT_FALSE(j.penetrations(canvas, 2, false, u'S', nullptr, {penetrationList()[2]}));
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());
    // The height keeps its starting value, which means a false result goes with untouched output.
    EXPECT_EQ(j.height, -1);
}

TEST(DisplayPenetrationSchedule, InADrawingStartsAtTheGivenYAndGivesItsBottom)
{
    ScheduleJob j;
    PlanRecordingCanvas canvas(KXCanvas::Target::Dxf);
    ASSERT_TRUE(j.penetrations(canvas, 1, false, u'P'));
    // The lowest text is the one with the largest y, because y grows downwards. The reported
    // height has to lie beyond it.
    int lowest = 0;
    for (const auto& t : canvas.texts) {
        EXPECT_GE(t.y, 7000);
        lowest = std::max(lowest, t.y);
    }
    EXPECT_GT(j.height, lowest);
    EXPECT_TRUE(canvas.roundRects.isEmpty()) << "no page border in a drawing";
}

// The record takes the fixing text second and the number of nails last, while this helper takes
// them the other way round. Swapping arguments here would change the fixing text the tests expect.
TBracketSchedulePointer bracket(const char* name, int option, int nails, const char* nail)
{
    return {QLatin1String(name), QLatin1String(nail), option, nails};
}

// Counts level lines of one pen width only. The rules between rows are drawn with width 1, so
// vertical lines and lines of another width stay out of the count.
int horizontalRules(const PlanRecordingCanvas& canvas, int width)
{
    int n = 0;
    for (const auto& l : canvas.lines)
        if (l.from.y() == l.to.y() && l.pen.width() == width)
            ++n;
    return n;
}

// A list of n brackets has n - 1 rules: none for one row, two for three rows. In the third case
// HB9 appears twice with different options and must stay two rows.
TEST(ShowBracketSchedule, RowsWithTheirFixingAndRulesBetweenRowsOnly)
{
    struct Case {
        QList<TBracketSchedulePointer> list;
        int rules;
    };
    const Case cases[] = {
        {{bracket("HB9", 1, 4, "3.75x30 nails")}, 0},
        {{bracket("HB9", 1, 4, "3.75x30 nails"), bracket("HB10", 2, 6, "3.15x35 nails")}, 1},
        {{bracket("HB9", 1, 4, "a"), bracket("HB9", 2, 8, "b"), bracket("HB12", 1, 2, "c")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        ScheduleJob j;
        PlanRecordingCanvas canvas;
        j.brackets(&canvas, c.list);
        const QStringList texts = canvas.allTexts();
        EXPECT_TRUE(texts.contains(QStringLiteral("BRACKET SCHEDULE, 1st Floor")));
        EXPECT_TRUE(texts.contains(BracketScheduleNote));
        for (const auto& b : c.list) {
            const QString fixing =
                QStringLiteral("Connect using ") + QString::number(b.NumNails) + u'/' + b.FixingDetail;
            // For the first bracket this is "Connect using 4/3.75x30 nails": the number of nails,
            // a slash and the fixing detail.
            EXPECT_EQ(BracketFixingText(b), fixing);
            EXPECT_EQ(canvas.textsWith(fixing).size(), 1) << fixing.toStdString();
            EXPECT_FALSE(canvas.textsWith(b.Bracket + u' ').isEmpty());
        }
        EXPECT_EQ(horizontalRules(canvas, 1), c.rules);
        const int W = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H"));
        // On screen the title starts six widths of an "H" from the left edge.
        EXPECT_EQ(canvas.textsWith(QStringLiteral("BRACKET SCHEDULE"))[0].x, 6 * W);
        EXPECT_GT(j.height, canvas.textsWith(BracketScheduleNote)[0].y);
    }
    // nothing without a canvas or without brackets
    ScheduleJob j;
    j.brackets(nullptr, {bracket("HB9", 1, 4, "a")});
    EXPECT_EQ(j.height, -1);
    PlanRecordingCanvas canvas;
    j.brackets(&canvas, {});
    EXPECT_TRUE(canvas.texts.isEmpty());
}

// The lists are long enough to overflow a landscape A4 page. Each row must appear exactly once
// over all pages, so a row lost at a page break fails the test just as a repeated one does.
TEST(SchedulePrintouts, PageBreaksRepeatTitleAndHeadingsAndKeepEveryRowOnce)
{
    ScheduleJob j;
    QList<TBracketSchedulePointer> brackets;
    for (int i = 1; i <= 90; ++i)
        brackets.append(bracket(qPrintable(QStringLiteral("HB%1").arg(i)), 1, 4, "nails"));
    QList<TSchedulePointer> members;
    for (int i = 1; i <= 40; ++i) {
        // qPrintable points into a temporary that lasts until the end of this statement. That is
        // long enough, because entry() copies the text into the mark.
        TSchedulePointer e = entry(qPrintable(QStringLiteral("J%1").arg(i)), 1, "240x45");
        // Two holes make each member two lines high, so 40 members are enough to need a second
        // page.
        e.NewSupplyList = {supply("1", "4.8", 1, "", "", "50 dia @ 600,50 dia @ 1200")};
        members.append(e);
    }
    const QString file = j.folder.file(QStringLiteral("schedules.pdf"));
    int bracketPages = 0;
    {
        KXPdfDocument pdf(file);
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        j.brackets(&pdf.canvas(), brackets, u'P', &pdf);
        // Taken before the next page is added, so it counts the bracket pages only. The reading
        // loop below uses it to tell which schedule a page belongs to.
        bracketPages = pdf.pageCount();
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        ASSERT_TRUE(j.penetrations(pdf.canvas(), 1, false, u'P', &pdf, members));
        // One page more would be the page just added; more than that means the penetration
        // schedule broke onto a further page itself.
        EXPECT_GT(pdf.pageCount(), bracketPages + 1);
        // The document is closed before its file is copied or read back.
        pdf.close();
    }
    keepPdf(file, QStringLiteral("schedules.pdf"));
    // Comes before the skip below, so the page count is checked even where pdftotext is not
    // installed.
    ASSERT_GE(bracketPages, 2);
    const QList<PdfPage> pages = pdfWords(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QStringList rowsSeen;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QString text = pageText(pages[p]);
        if (p < bracketPages) {
            EXPECT_TRUE(text.contains(QStringLiteral("BRACKET SCHEDULE, 1st Floor")));
            EXPECT_TRUE(text.contains(QStringLiteral("FIXING REQUIREMENT")));
            // the note closes the schedule, not each page
            EXPECT_EQ(text.contains(BracketScheduleNote), p == bracketPages - 1);
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("PRE-CUT PENETRATION SCHEDULE, 1st Floor")));
            EXPECT_TRUE(text.contains(QStringLiteral("PENETRATIONS")));
            // Unlike the note of the bracket schedule, this one is expected on each page of its
            // schedule.
            EXPECT_TRUE(text.contains(PenetrationNoteLocations));
        }
        // A word counts as a row label when a digit follows its prefix. The digit is at index 2 in
        // "HB12" and at index 1 in "J7.1", which the added comparison with H works out. Headings
        // and other words are passed over.
        for (const PdfWord& w : pages[p])
            if ((w.text.startsWith(QStringLiteral("HB")) || w.text.startsWith(QStringLiteral("J"))) &&
                w.text.size() > 1 && w.text.at(1 + (w.text.at(0) == u'H')).isDigit())
                rowsSeen.append(w.text);
    }
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(rowsSeen.count(QStringLiteral("HB%1").arg(i)), 1) << i;
    // The ".1" is the joist number of the member's only supply line. Whole words are compared, so
    // J1.1 is not counted for J11.1.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(rowsSeen.count(QStringLiteral("J%1.1").arg(i)), 1) << i;
}

} // namespace

namespace {

// The prefix goes only when a digit from 1 to 4 is followed by a slash. "2/240x45" becomes
// "240x45", while "5/90x45", "0/90x45", "2-240x45" and a bare "2" stay as they are.
TEST(ByOthersLabel, OnlyOneToFourPiecesAreDropped)
{
    struct Case {
        const char* size;
        const char* label;
    };
    const Case cases[] = {
        {"1/240x45", "240x45"}, {"2/240x45", "240x45"}, {"4/90x45", "90x45"}, {"5/90x45", "5/90x45"},
        {"0/90x45", "0/90x45"}, {"240x45", "240x45"}, {"2-240x45", "2-240x45"}, {"2", "2"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(ByOthersLabel(QLatin1String(c.size)), QLatin1String(c.label));
    }
}

// Depth and width are fixed at 240 and 45 whatever the size text says, so they cannot be used to
// tell the 90x45 member from the others.
TSchedulePointer byOthers(const char* mark, int floor, const char* size, const char* treatment,
                          QList<TSupplyListRecord> lines)
{
    TSchedulePointer e = entry(mark, floor, size, treatment);
    e.ByOthers = true;
    e.Depth = 240;
    e.Width = 45;
    e.NewSupplyList = lines;
    return e;
}

// Records are grouped by label and treatment together. B1 and B2 share "240x45" with H3, whereas
// B4 has the same label without a treatment and gets a record of its own.
TEST(ByOthersOrderList, MembersOfOneLabelAndTreatmentShareARecord)
{
    TVantreeAdditionalData additional;
    // Of the three additional items only this one counts: the second is on floor 2 and the third
    // is not marked as by others.
    additional.AddPointer(QStringLiteral("Steel post"), QString(), QString(), 3, 1, 0.0, 2.4, true, false);
    additional.AddPointer(QStringLiteral("Upstairs post"), QString(), QString(), 1, 2, 0.0, 2.4, true, false);
    additional.AddPointer(QStringLiteral("Not by others"), QString(), QString(), 1, 1, 0.0, 2.4, false, false);
    QList<TSchedulePointer> list;
    // B5 is on floor 2 and B6 has no size, so neither adds a record for floor 1.
    list << byOthers("B1", 1, "2/240x45", "H3", {supply("", "4.8", 2)})
         << byOthers("B2", 1, "240x45", "H3", {supply("", "3.6", 1), supply("", "2.4", 4)})
         << byOthers("B3", 1, "5/90x45", "H3", {supply("", "3.0", 1)})
         << byOthers("B4", 1, "240x45", "", {supply("", "3.0", 1)})
         << byOthers("B5", 2, "240x45", "H3", {supply("", "3.0", 1)})
         << byOthers("B6", 1, "", "H3", {supply("", "3.0", 1)});
    // B7 has the same label and treatment as B1 but is not by others. Its length of 9.9 occurs
    // nowhere else, so it would stand out in the lengths compared below.
    TSchedulePointer own = entry("B7", 1, "240x45", "H3");
    own.NewSupplyList = {supply("", "9.9", 1)};
    list << own;
    // an additional line of another treatment gets its own record
    TAdditionalSupplyListRecord add;
    add.Add_SizeStr = QStringLiteral("2/240x45");
    add.Add_LOSPString = QStringLiteral("H4");
    add.Add_SupplyLength_ = QStringLiteral("1.2");
    add.Add_Count = 6;
    // The line belongs to B1, the first member, so its H4 record follows directly after B1's own
    // and before that of B3.
    list[0].NewAdditionalList = {add};

    const QList<TOrderList> records = ByOthersOrderList(list, 1, &additional);
    QStringList labels;
    for (const TOrderList& r : records)
        labels << r.MaterialLabel_ + u'|' + r.LOSPString_;
    // Additional items come first, then the members' records in the order in which each label and
    // treatment is first met.
    EXPECT_EQ(labels, (QStringList{"Steel post|", "240x45|H3", "240x45|H4", "5/90x45|H3", "240x45|"}));
    ASSERT_EQ(records.size(), 5);
    // the additional item: its description, its order length, its quantity
    ASSERT_EQ(records[0].AdoptedListArray.size(), 1);
    EXPECT_EQ(records[0].Size, QStringLiteral("Steel post"));
    EXPECT_EQ(records[0].AdoptedListArray[0].SupplyLength, QStringLiteral("2.4"));
    EXPECT_EQ(records[0].AdoptedListArray[0].NumberOf7, 3);
    // 2/240x45 and 240x45 of one treatment: one record with both members' lines
    QStringList lengths;
    for (const TOrderScheduleRecord& l : records[1].AdoptedListArray)
        lengths << l.SupplyLength + u'x' + QString::number(l.NumberOf7);
    EXPECT_EQ(lengths, (QStringList{"4.8x2", "3.6x1", "2.4x4"}));
    // The size keeps the full text of the first member, "2/240x45", although the label of the
    // record has lost the "2/".
    EXPECT_EQ(records[1].Size, QStringLiteral("2/240x45"));
    EXPECT_EQ(records[1].MaterialDepth_, 240);
    EXPECT_FALSE(records[1].IsBracket);
    ASSERT_EQ(records[2].AdoptedListArray.size(), 1);
    EXPECT_EQ(records[2].AdoptedListArray[0].NumberOf7, 6);
    EXPECT_EQ(records[2].MaterialWidth, 45);

    // Floor 3 has no members, and null stands for a job without additional items.
    EXPECT_TRUE(ByOthersOrderList(list, 3, nullptr).isEmpty());
}

} // namespace
