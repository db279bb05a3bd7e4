/*
 * Checks the A3 title block at two levels: the texts composed from the job, the user details and
 * the page layout, and the place where those texts and the frame's lines land when drawn. The
 * fixture holds one filled-in job that the tests alter before drawing. Its draw helper sends the
 * block to a recording canvas, whose lines, rectangles and texts are then compared with the frame.
 * Text splitting and the fixed disclaimer and note wording are tested on their own, without the
 * fixture. The last test draws on real 300 dpi canvases instead, because there the true text
 * heights matter.
 */
#include "takeoff/a3/A3TitleBlock.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace A3TitleBlock;

namespace {

// A complete job and company on an A3 landscape layout. GoogleTest makes a new fixture object for
// each test, so changes to the members do not carry over to the next test.
class TitleBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must run before a QFont is made, as Qt fonts need the GUI application.
        ensureGuiApp();
        job.PutJobName(QStringLiteral("Lot 5"));
        job.PutJobAddress(QStringLiteral("12 High St"));
        job.PutDetailerName(QStringLiteral("Dee"));
        job.PutReference(QStringLiteral("REF-7"));
        suite.PutUserDetailsCompany(QStringLiteral("Acme Framing"));
        suite.PutUserDetailsAddress(QStringLiteral("1 Mill Rd"));
        suite.PutSuburb(QStringLiteral("Millton"));
        suite.PutUserDetailsState(QStringLiteral("VIC"));
        suite.PutUserDetailsPostCode(QStringLiteral("3000"));
        layout.ShowSheetNumbers = true;
        layout.SheetNumber1 = 1;
        layout.SheetNumber2 = 2;
        layout.SheetNumber3 = 3;
        // Two sheets in total while a third sheet number is set, which lets a test ask for a sheet
        // beyond the total.
        layout.NumberOfSheets = 2;
        layout.ShowPlanToScale = true;
        layout.PlanScale = 100;
        layout.PaperSize = 3;
        layout.FirstSheetLandscape = layout.SecondSheetLandscape = layout.ThirdSheetLandscape = true;
    }

    // Draws with a separate canvas for measuring, so trial measurements do not mix with the
    // recorded output. The clip polygon and the graphics are fixture members, so a test can
    // inspect them afterwards. The date is fixed to keep the drawn text the same on every run.
    TRect draw(PlanRecordingCanvas& canvas, const PrintLocRec& frame, int sheet = 1)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        canvas.setFont(f);
        PlanRecordingCanvas measure;
        return DrawA3TitleBlock(canvas, measure, sheet, clip, graphics, suite, job, layout, dir.path(), true, frame,
                                QDate(2026, 3, 4));
    }

    // The horizontal lines drawn at height y, as their x extents.
    static QList<QPair<int, int>> horizontalAt(const PlanRecordingCanvas& c, int y)
    {
        QList<QPair<int, int>> out;
        for (const auto& l : c.lines)
            if (l.from.y() == y && l.to.y() == y)
                out.append({std::min(l.from.x(), l.to.x()), std::max(l.from.x(), l.to.x())});
        return out;
    }

    // Declared before the suite, whose initialiser calls dir.path(); members are built in the
    // order of declaration, so the folder must come first.
    TestFolder dir;
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    TA3PageLayoutRecord layout;
    TA3GraphicList graphics;
    QPolygon clip;
};

QStringList texts(const QList<PrintString>& group)
{
    QStringList out;
    for (const PrintString& s : group)
        out.append(s.Text);
    return out;
}

} // namespace

TEST_F(TitleBlock, TextsOfEachGroupFollowTheJobAndTheUserDetails)
{
    A3TitleTexts t = BuildA3TitleTexts(1, suite, job, layout, QDate(2026, 3, 4));
    EXPECT_EQ(texts(t.Job), (QStringList{"Job : Lot 5", "At : 12 High St"}));
    // Four slots: the heading and the numbering, then the revision's heading and its mark. The
    // last two are empty while the job has no amendment, but the list keeps its length.
    EXPECT_EQ(t.Sheet, (QStringList{"Sheet", "1 of 2", "", ""}));
    // The date is written day first without leading zeros, and the scale comes from the layout's
    // plan scale.
    EXPECT_EQ(texts(t.Specifier),
              (QStringList{"    Specifier : Dee", "Reference : REF-7", "Date : 4/3/2026", "Scale : 1 : 100"}));
    // no subheading, phone, fax, mobile or e-mail: no lines for them
    EXPECT_EQ(texts(t.Company), (QStringList{"Acme Framing", "1 Mill Rd Millton VIC 3000"}));
    // Font sizes run parallel to the company lines: 14 points for the name and 10 for the address
    // line.
    EXPECT_EQ(t.CompanyPoints, (QList<int>{14, 10}));

    struct Case {
        const char *phone, *fax, *mobile, *email, *line4, *line5;
    };
    // Phone and fax share one line, mobile and e-mail the next, with four blanks between the two
    // parts. An empty part takes its label and the gap with it, so a fax alone gives "Fax : 222".
    for (const Case& c : {Case{"", "222", "", "a@b.c", "Fax : 222", "email : a@b.c"},
                          Case{"111", "222", "044", "a@b.c", "Phone : 111    Fax : 222", "mobile : 044    email : a@b.c"},
                          Case{"111", "", "044", "", "Phone : 111", "mobile : 044"}}) {
        suite.PutUserDetailsPhone(QString::fromLatin1(c.phone));
        suite.PutUserDetailsFax(QString::fromLatin1(c.fax));
        suite.PutMobile(QString::fromLatin1(c.mobile));
        suite.PutEmailaddress_(QString::fromLatin1(c.email));
        t = BuildA3TitleTexts(1, suite, job, layout, QDate(2026, 3, 4));
        // Name and address fill entries 0 and 1, so the two contact lines must be entries 2 and 3.
        ASSERT_EQ(t.Company.size(), 4);
        EXPECT_EQ(t.Company[2].Text, QString::fromLatin1(c.line4));
        EXPECT_EQ(t.Company[3].Text, QString::fromLatin1(c.line5));
    }

    job.PutJobAddress(QString());
    job.PutAmmendment(true);
    job.PutAmmendmentNumber(QStringLiteral("B"));
    layout.ShowPlanToScale = false;
    // A day and month of two digits each, beside the single digits used earlier.
    t = BuildA3TitleTexts(3, suite, job, layout, QDate(2026, 11, 25));
    EXPECT_EQ(texts(t.Job), QStringList{"Job : Lot 5"});
    // sheet 3 of 2 sheets: "Sheet" and a blank
    EXPECT_EQ(t.Sheet, (QStringList{"Sheet", " ", "Rev.", "B"}));
    EXPECT_EQ(t.Specifier[2].Text, QStringLiteral("Date : 25/11/2026"));
    EXPECT_EQ(t.Specifier[3].Text, QStringLiteral("Scale : Not To Scale"));

    layout.ShowSheetNumbers = false;
    // Turning the numbering off blanks the first two slots and leaves the revision in place. The
    // null date does not matter, since only the sheet slots are compared.
    EXPECT_EQ(BuildA3TitleTexts(1, suite, job, layout, QDate()).Sheet, (QStringList{"", "", "Rev.", "B"}));
    layout.ShowSheetNumbers = true;
    // A sheet number of zero hides the numbering even while it is turned on, heading included.
    // That differs from a sheet beyond the total, which keeps the heading "Sheet".
    layout.SheetNumber2 = 0;
    EXPECT_EQ(BuildA3TitleTexts(2, suite, job, layout, QDate()).Sheet, (QStringList{"", "", "Rev.", "B"}));
}

TEST(A3Text, SplitAtABlankNearTheMiddleOrInTheMiddle)
{
    struct Case {
        const char *text, *first, *second;
    };
    // The first text has 28 characters and blanks at 4, 11 and 19, counted from zero. It splits at
    // 19, the first blank past the middle, although 11 is nearer. The second has its one blank
    // before the middle, at 2, and splits there. Without a blank the text is cut in half, and a
    // blank at the split belongs to neither part.
    for (const Case& c : {Case{"Acme Timber Framing Supplies", "Acme Timber Framing", "Supplies"},
                          Case{"ab cdefghij", "ab", "cdefghij"}, Case{"ABCDEFGH", "ABCD", "EFGH"},
                          Case{"abcd efgh", "abcd", "efgh"}}) {
        QString first, second;
        SplitA3Text(QString::fromLatin1(c.text), first, second);
        EXPECT_EQ(first, QString::fromLatin1(c.first)) << c.text;
        EXPECT_EQ(second, QString::fromLatin1(c.second)) << c.text;
    }
}

TEST(A3Text, DisclaimersAndNoteColumns)
{
    QStringList longForm, shortForm;
    FillA3DisclaimerLong(longForm);
    FillA3DisclaimerShort(shortForm);
    // The sizes are asserted before the entries are indexed, so a shortened list ends the test
    // instead of reading past its end.
    ASSERT_EQ(longForm.size(), 11);
    ASSERT_EQ(shortForm.size(), 8);
    EXPECT_TRUE(longForm[0].startsWith("(a) "));
    EXPECT_TRUE(longForm[1].startsWith("     "));
    EXPECT_EQ(longForm[6], QStringLiteral("     AS1684 \"Residential timber-framed construction\" parts 1-4"));
    // The short form has fewer but longer lines: its entry 4 is entries 5 and 6 of the long form
    // joined by one blank, with the indent of the continuation line removed.
    EXPECT_EQ(shortForm[4], longForm[5] + u' ' + longForm[6].trimmed());
    EXPECT_EQ(shortForm[6], QString::fromUtf8("(f) 'domestic floor live loads' are the live loads as described in AS/NZS "
                                              "1170.1 Structural design actions \u2013 Permanent, imposed and other actions"));

    // The flag selects the portrait wording. Both forms have nine lines, but portrait entries 5
    // and 8 carry more words.
    const QStringList large = A3NoteColumnLines(false);
    const QStringList portrait = A3NoteColumnLines(true);
    ASSERT_EQ(large.size(), 9);
    ASSERT_EQ(portrait.size(), 9);
    EXPECT_EQ(large[5], QStringLiteral("    for the blocking installation requirements."));
    EXPECT_EQ(large[8], QStringLiteral("    F8, F13, F30A, F30B & F30C."));
    EXPECT_EQ(portrait[5], QStringLiteral("    refer to the supplied installation guide for the blocking installation requirements."));
    EXPECT_EQ(portrait[8], QStringLiteral("    refer to Detail F8, F13, F30A, F30B & F30C."));
    EXPECT_TRUE(large[0].startsWith("1)\tIt is the responsibility"));
}

TEST_F(TitleBlock, AlongTheBottomOfAnA3LandscapeSheetTheBandIsAsWideAsTheFrame)
{
    PlanRecordingCanvas canvas;
    const TRect fr = draw(canvas, PrintLocRec{100, 100, 4800, 3400, 0});
    // The left and top edges move in by 4, from 100 to 104, while the right and bottom stay as
    // given. The other tests rely on this 104 as the inner edge.
    EXPECT_EQ(fr, (TRect{104, 104, 4800, 3400}));
    ASSERT_EQ(canvas.rectangles.size(), 1);
    EXPECT_EQ(canvas.rectangles[0], QRect(QPoint(104, 104), QPoint(4800, 3400)));
    // The clip polygon is the same inner frame, with its corners running clockwise from the top
    // left.
    EXPECT_EQ(clip, QPolygon({QPoint(104, 104), QPoint(4800, 104), QPoint(4800, 3400), QPoint(104, 3400)}));
    EXPECT_EQ(canvas.pen().width(), 1) << "the caller's pen comes back";

    const QStringList all = canvas.allTexts();
    // Label and value are expected as separate texts, "Job :" and "Lot 5", although the text
    // builder returns them as one string.
    for (const char* t : {"Job :", "Lot 5", "At :", "12 High St", "    Specifier :", "Dee", "Reference :", "REF-7",
                          "Date :", "4/3/2026", "Scale :", "1 : 100", "Sheet", "1 of 2", "Acme Framing"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(canvas.textsWith("(g) 'commercial").isEmpty());
    EXPECT_FALSE(canvas.textsWith("1)").isEmpty());
    // the labels end at one tab position
    const auto job = canvas.textsWith("Job :");
    const auto at = canvas.textsWith("At :");
    // From here on the name job means the recorded texts and hides the fixture's job.
    ASSERT_EQ(job.size(), 1);
    ASSERT_EQ(at.size(), 1);
    // The widths must be measured in the font the labels are drawn with, 10 point bold, or the
    // right ends compared below would not match.
    QFont bold = canvas.font();
    bold.setPointSize(10);
    bold.setBold(true);
    canvas.setFont(bold);
    // The labels are aligned on the right: start plus width is equal for both, so the shorter "At
    // :" starts further right.
    EXPECT_EQ(job[0].x + NewKelvraGraf::GetMyTextWidth(canvas, "Job :"),
              at[0].x + NewKelvraGraf::GetMyTextWidth(canvas, "At :"));
    EXPECT_EQ(canvas.textsWith("Lot 5")[0].x, canvas.textsWith("12 High St")[0].x);
    EXPECT_TRUE(canvas.textsWith("Job :")[0].bold);
    EXPECT_EQ(canvas.textsWith("Acme Framing")[0].pointSize, 14);

    // a line runs across the whole frame at the top of the band and of the notes
    int across = 0;
    for (const auto& l : canvas.lines)
        if (l.from.y() == l.to.y() && std::min(l.from.x(), l.to.x()) == 104 && std::max(l.from.x(), l.to.x()) == 4800)
            ++across;
    // The frame's outline is recorded as a rectangle and not as lines, so it does not add to this
    // count.
    EXPECT_EQ(across, 2);
    // no logo files: nothing registered, nothing drawn
    EXPECT_TRUE(graphics.empty());
    EXPECT_TRUE(canvas.pictures.isEmpty());
}

TEST_F(TitleBlock, OnA1TheBandIsOnlyAsWideAsItsBoxesAtTheRight)
{
    layout.PaperSize = 1;
    PlanRecordingCanvas canvas;
    draw(canvas, PrintLocRec{100, 100, 9800, 6900, 0});
    // the band's top line starts right of the frame's left edge and reaches its right edge
    int bandLines = 0;
    for (const auto& l : canvas.lines) {
        // Vertical and slanted lines say nothing about the band's width.
        if (l.from.y() != l.to.y())
            continue;
        const int left = std::min(l.from.x(), l.to.x());
        const int right = std::max(l.from.x(), l.to.x());
        EXPECT_FALSE(left == 104 && right == 9800) << "no line across the whole A1 frame";
        // A line counts for the band if it ends on the right edge and starts more than 1000 pixels
        // in from the left one.
        if (right == 9800 && left > 104 + 1000)
            ++bandLines;
    }
    // A lower bound, because other horizontal rules of the boxes may reach the right edge too.
    EXPECT_GE(bandLines, 2);
}

TEST_F(TitleBlock, ALongCompanyNameOnANarrowFrameGoesOverTwoLines)
{
    suite.PutUserDetailsCompany(QStringLiteral("Northern Territories Engineered Timber Framing Supplies Proprietary"));
    layout.PaperSize = 2;
    PlanRecordingCanvas canvas;
    draw(canvas, PrintLocRec{100, 100, 5000, 3400, 0});
    // The name has 67 characters, so its middle is at 33. The first blank past that is at 38,
    // after "Timber", which is where the two lines part.
    const auto first = canvas.textsWith("Northern Territories Engineered Timber");
    const auto second = canvas.textsWith("Framing Supplies Proprietary");
    ASSERT_EQ(first.size(), 1) << canvas.allTexts().join('|').toStdString();
    ASSERT_EQ(second.size(), 1);
    EXPECT_GT(second[0].y, first[0].y);
    EXPECT_FALSE(first[0].text.contains("Framing"));
}

TEST_F(TitleBlock, DownTheRightSideOfAPortraitA3SheetTheNotesTakeOneLineEach)
{
    layout.PrintTitleAlongRight = true;
    // The orientation flag and the frame's proportions are set separately, so the frame passed
    // below is taller than it is wide to match.
    layout.FirstSheetLandscape = false;
    job.PutAmmendment(true);
    job.PutAmmendmentNumber(QStringLiteral("C"));
    PlanRecordingCanvas canvas;
    draw(canvas, PrintLocRec{100, 100, 3400, 4800, 0});
    const QStringList all = canvas.allTexts();
    for (const char* t : {"Rev.", "C", "Sheet", "1 of 2", "Job :", "Lot 5"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(t))) << t;
    EXPECT_EQ(canvas.textsWith("    refer to Detail F8, F13, F30A, F30B & F30C.").size(), 1);
    // the short definitions form: line (f) in one line
    EXPECT_EQ(canvas.textsWith("imposed and other actions").size(), 1);
    // The text that begins line (f) also ends it, so the line was drawn in one piece. In the long
    // form its ending is a separate, indented text.
    EXPECT_EQ(canvas.textsWith("(f) ")[0].text.endsWith("other actions"), true);
    // Rev. above the numbering
    EXPECT_LT(canvas.textsWith("Rev.")[0].y, canvas.textsWith("Sheet")[0].y);
    // Checks the starting points of the texts: inside the left, right and top edges of the frame.
    for (const auto& t : canvas.texts) {
        EXPECT_GE(t.x, 104) << t.text.toStdString();
        EXPECT_LT(t.x, 3400) << t.text.toStdString();
        EXPECT_GE(t.y, 104) << t.text.toStdString();
    }
}

TEST_F(TitleBlock, DownTheRightOfALandscapeSheetTheLongFormAndNineNoteLines)
{
    layout.PrintTitleAlongRight = true;
    PlanRecordingCanvas canvas;
    draw(canvas, PrintLocRec{100, 100, 4800, 3400, 0});
    EXPECT_EQ(canvas.textsWith("    for the blocking installation requirements.").size(), 1);
    // The five leading blanks mark a continuation line, which shows that the long form is in use.
    // The title stands on the right as in the portrait test, so its position alone does not select
    // the short form.
    EXPECT_EQ(canvas.textsWith("     imposed and other actions").size(), 1);
    for (const auto& t : canvas.texts)
        EXPECT_GE(t.x, 104) << t.text.toStdString();
}

// The band along the bottom is tall enough for the eleven definition lines,
// however few company lines there are: the last one stays above the frame's
// bottom rule.
TEST_F(TitleBlock, TheDefinitionsStayInsideTheBandAlongTheBottom)
{
    for (const auto& [paper, right] : {std::pair{3, false}, std::pair{1, false}, std::pair{3, true}, std::pair{1, true}}) {
        SCOPED_TRACE(paper);
        SCOPED_TRACE(right ? "down the right side" : "along the bottom");
        layout.PaperSize = paper;
        layout.PrintTitleAlongRight = right;
        // few company and job lines: the definitions are the tallest box
        suite.PutUserDetailsAddress(QString());
        suite.PutSuburb(QString());
        job.PutJobAddress(QString());
        job.PutDetailerName(QString());
        // Landscape sheets in pixels at 300 dpi: A3 is 420 x 297 mm, so 420 / 25.4 * 300 rounds to
        // 4961 and 297 mm to 3508. A1 is 841 x 594 mm, giving 9933 x 7016.
        const int W = paper == 3 ? 4961 : 9933;
        const int H = paper == 3 ? 3508 : 7016;
        A3DrawingCanvas target(300);
        // Measuring uses the same resolution and font as the target, so the band is sized by the
        // heights its texts really take.
        A3DrawingCanvas measure(300);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(8);
        target.setFont(f);
        measure.setFont(f);
        const PrintLocRec frame{100, 100, W - 100, H - 100, 0};
        const TRect fr = DrawA3TitleBlock(target, measure, 1, clip, graphics, suite, job, layout, dir.path(), true,
                                          frame, QDate(2026, 3, 4));
        PlanRecordingCanvas out;
        // Replayed at the full sheet size, so recorded positions can be compared directly with the
        // frame that was returned.
        ReplayA3Drawing(target.data(QSize(W, H)), out, QRect(0, 0, W, H));
        const auto last = out.textsWith(QStringLiteral("(g) 'commercial floor"));
        ASSERT_EQ(last.size(), 1);
        A3DrawingCanvas six(300);
        QFont small(QStringLiteral("Arial"));
        small.setPointSize(6);
        six.setFont(small);
        // The height of one line in 6 point Arial. Added to the top of the last definition it
        // gives that line's lower edge, which may touch the frame's bottom but not pass it.
        const int lineHeight = NewKelvraGraf::GetMyTextHeight(six, QStringLiteral("H"));
        EXPECT_LE(last[0].y + lineHeight, fr.Bottom) << "the last line ends above the frame's bottom";
    }
}
