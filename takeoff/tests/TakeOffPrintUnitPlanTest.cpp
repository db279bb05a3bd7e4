/*
 * Checks how a plan is fitted to a page and what the page header writes around it. The search for
 * a scale is driven with plain predicates. The CanPrintToScale tests measure the room left for a
 * plan, size a floor as a multiple of that room, and then look at the result, the prompts raised
 * and the best-fit values left in the settings. The header tests draw on a recording canvas and
 * read back texts and positions, while the scale note is read from the words of a finished PDF.
 * Since the check writes into the settings, cases that must not influence one another build their
 * own job.
 */
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/tests/PrintPageFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace TakeOffPrintUnit;

namespace {

// Whole denominators at which a plan `plan` mm wide fits `room` mm.
std::function<bool(int)> fitsWidth(double plan, double room)
{
    // Both sizes are captured by copy because the predicate outlives this call. They are doubles,
    // so the quotient keeps its fraction: 16400 / 163 is about 100.6 and does not fit 100, 16400 /
    // 164 is exactly 100 and does.
    return [=](int S) { return plan / S <= room; };
}

TEST(FindBestFitScale, GivesTheSmallestWholeScaleThatFits)
{
    struct Case {
        double plan;
        double room;
        int expected;
    };
    // The values around 10000 probe both sides of an exact multiple: 10001 / 100 is 100.01 and
    // needs 101, 9999 / 100 is 99.99 and needs 100. 1234567 / 250 is about 4938.3, so the answer
    // there is no round number.
    const Case cases[] = {
        {16400, 100, 164}, // 1:164 fits, 1:163 does not
        {6400, 100, 64},   // 1:64 fits, 1:63 does not
        {10000, 100, 100}, {10001, 100, 101}, {9999, 100, 100}, {1000, 100, 10}, {955, 100, 10},
        {1234567, 250, 4939},
        {50, 100, 1}, // a scale below 1 is never tried
        {100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        // Starts at a value that is no valid scale, so a search that reports success without
        // writing its result is noticed.
        int scale = -1;
        ASSERT_TRUE(FindBestFitScale(fitsWidth(c.plan, c.room), scale));
        EXPECT_EQ(scale, c.expected);
        // the closed form: the smallest whole S >= 1 with plan / S <= room
        EXPECT_EQ(scale, std::max(1, int(std::ceil(c.plan / c.room))));
    }
}

TEST(FindBestFitScale, EndsWhenNoScaleFits)
{
    int calls = 0;
    int scale = 42;
    EXPECT_FALSE(FindBestFitScale(
        [&](int S) {
            ++calls;
            EXPECT_GE(S, 1);
            return false;
        },
        scale));
    // A failed search must leave the caller's value alone.
    EXPECT_EQ(scale, 42);
    // The bound allows about one try for ten scales. A search that walks through the whole range
    // one by one would give the right answer but break it.
    EXPECT_LE(calls, MaxBestFitScale / 10 + 1);
    // This plan would need 1 : 10000000000, more than an int can hold. Even at the largest int,
    // 2147483647, it is still about 466 mm wide against a room of 100.
    EXPECT_FALSE(FindBestFitScale(fitsWidth(1e12, 100), scale));
}

// A job whose floors are plans of the given sizes in mm, each spanned by
// two posts.
struct ScaleJob {
    // The order of the members matters: settings and pdfFile take their paths from folder, and pdf
    // takes its name from pdfFile. Destruction runs the other way, so the document is gone before
    // the folder it writes into.
    TestFolder folder;
    TTakeoffData job;
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PlanRecordingCanvas measure;
    QString pdfFile = folder.file(QStringLiteral("page.pdf"));
    KXPdfDocument pdf{pdfFile};

    // Leaves the job printing to scale at 1 : 100 with an A4 landscape page already open; tests
    // that need another state change the settings afterwards. Floors are numbered from 1, the list
    // from 0, hence the f - 1.
    explicit ScaleJob(QList<QSizeF> floors)
    {
        ensureGuiApp();
        job.PutNumberOfFloors_(int(floors.size()));
        for (int f = 1; f <= floors.size(); ++f) {
            job.PutFloorPlan(f, true);
            const QSizeF s = floors.at(f - 1);
            job.AddPostsData({0, 0}, QStringLiteral("P1"), -1, f, QStringLiteral("Post"), QString(), 90, 90);
            // The casts drop the fraction of a millimetre, so a floor can come out up to 1 mm
            // smaller than asked but not larger. Sizes computed from the room therefore do not
            // slip over the limit by rounding.
            job.AddPostsData({int(s.width()), int(s.height())}, QStringLiteral("P2"), -1, f, QStringLiteral("Post"),
                             QString(), 90, 90);
        }
        settings.PutPrintToScale(true);
        settings.PutPrintScale(100);
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    }
    QSizeF room() { return PlanRoomMillimetres(measure, folder.path(), settings, job, nullptr, &pdf, &client, 1, true); }
    // toScale is an output next to the result: the result tells whether printing goes on, toScale
    // whether the chosen scale is to be used. Floor 0 asks for the whole job, a higher number for
    // that floor alone.
    bool check(int floor, bool interactive, bool& toScale)
    {
        return CanPrintToScale(measure, folder.path(), settings, job, nullptr, &pdf, &client, 1, floor, interactive,
                               toScale);
    }
};

TEST(CanPrintToScale, RoomIsTheLandscapePageLessTitleAndBorder)
{
    ScaleJob j({QSizeF(1000, 1000)});
    const QSizeF room = j.room();
    // A4 landscape is 297 x 210 mm; the border, title block and margins take
    // a part of it
    EXPECT_GT(room.width(), 200.0);
    EXPECT_LT(room.width(), 297.0);
    EXPECT_GT(room.height(), 80.0);
    EXPECT_LT(room.height(), 210.0);
}

TEST(CanPrintToScale, EveryMeasureOfTheRoomGivesTheSameRoom)
{
    ScaleJob j({QSizeF(1000, 1000)});
    const QSizeF first = j.room();
    // a document of another resolution in between, and enough measures to
    // pass the point where the measuring pages begin anew
    ScaleJob other({QSizeF(1000, 1000)});
    KXPdfDocument coarse(other.folder.file(QStringLiteral("coarse.pdf")), 150);
    coarse.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    const QSizeF coarseRoom =
        PlanRoomMillimetres(other.measure, other.folder.path(), other.settings, other.job, nullptr, &coarse,
                            &other.client, 1, true);
    // The two rooms are close but not equal, as positions fall on whole pixels: at 150 dpi one
    // pixel is 25.4 / 150, about 0.17 mm, so the tolerance is worth about six of them.
    EXPECT_NEAR(coarseRoom.width(), first.width(), 1.0);
    for (int i = 0; i < 250; ++i) {
        const QSizeF again = j.room();
        // Here the comparison is exact. The same job measured again must not drift, or a plan that
        // just fits could be accepted once and refused the next time.
        ASSERT_EQ(again, first) << i;
    }
}

TEST(CanPrintToScale, PlanThatFitsAsksNothing)
{
    ScaleJob probe({QSizeF(1000, 1000)});
    const QSizeF room = probe.room();
    // At 1 : 100 the width ends 0.1 mm short of the room and the height fills half of it, so the
    // plan just fits.
    ScaleJob j({QSizeF(room.width() * 100 - 10, room.height() * 50)});
    ScriptedPrompts prompts;
    bool toScale = false;
    EXPECT_TRUE(j.check(1, true, toScale));
    EXPECT_TRUE(toScale);
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(j.settings.GetUseBestFitScale());
}

TEST(CanPrintToScale, PlanThatDoesNotFitAsksAndFollowsTheAnswer)
{
    ScaleJob probe({QSizeF(1000, 1000)});
    const QSizeF room = probe.room();
    // needs 1 : 150 across (the width decides)
    const double width = room.width() * 150;
    struct Case {
        TModalResult answer;
        bool result;
        bool toScale;
        bool bestFit;
    };
    const Case cases[] = {
        {mrCancel, false, true, false}, // prints nothing
        {mrNo, true, true, false},      // prints at the chosen scale
        {mrYes, true, false, true},     // fits the plan to the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // The casts in ScaleJob do not move the answer: with a room 250 mm wide the plan is 37500
        // mm, which fits at 150, while 149 would give about 251.7 mm. At the chosen 1 : 100 it is
        // half as wide again as the room, and the height needs only 1 : 10.
        ScaleJob j({QSizeF(width, room.height() * 10)});
        ScriptedPrompts prompts({c.answer});
        // Begins as the opposite of the expected value, so the check has to write it in each case,
        // also when it returns false.
        bool toScale = !c.toScale;
        EXPECT_EQ(j.check(1, true, toScale), c.result);
        EXPECT_EQ(toScale, c.toScale);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text, ScaleTooLargeQuestion);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbCancel);
        EXPECT_EQ(j.settings.GetUseBestFitScale(), c.bestFit);
        if (c.bestFit) {
            EXPECT_EQ(j.settings.GetBestFitScale(), 150);
        }
    }
}

TEST(CanPrintToScale, WithoutQuestionsAPlanThatDoesNotFitIsRefused)
{
    ScaleJob probe({QSizeF(1000, 1000)});
    const QSizeF room = probe.room();
    // At 1 : 100 this is 1.2 times the room. With nobody to ask, the check may neither prompt nor
    // switch to the best fit by itself.
    ScaleJob j({QSizeF(room.width() * 120, 100)});
    ScriptedPrompts prompts;
    bool toScale = false;
    EXPECT_FALSE(j.check(1, false, toScale));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(j.settings.GetUseBestFitScale());
}

TEST(CanPrintToScale, EveryFloorIsTestedAndTheLargestDecides)
{
    ScaleJob probe({QSizeF(1000, 1000)});
    const QSizeF room = probe.room();
    // The floors need 1 : 40, 1 : 230 and 1 : 70. The largest stands in the middle, so taking just
    // the first or the last floor would give a wrong scale.
    ScaleJob j({QSizeF(room.width() * 40, 100), QSizeF(room.width() * 230, 100), QSizeF(room.width() * 70, 100)});
    // Without printing to scale there is no chosen scale to defend, so the best fit is taken
    // without a question.
    j.settings.PutPrintToScale(false);
    ScriptedPrompts prompts;
    bool toScale = false;
    EXPECT_TRUE(j.check(0, true, toScale));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(j.settings.GetUseBestFitScale());
    EXPECT_EQ(j.settings.GetBestFitScale(), 230);
    // the first floor alone
    EXPECT_TRUE(j.check(1, true, toScale));
    // The 230 from the call before is replaced and not kept as a minimum, though the settings are
    // the same.
    EXPECT_EQ(j.settings.GetBestFitScale(), 40);
}

TEST(CanPrintToScale, APageWithoutRoomForThePlanStopsPrintingWithAMessage)
{
    ScaleJob j({QSizeF(5000, 5000)});
    j.settings.PutPrintToScale(false);
    KXFont huge;
    huge.setSize(400);
    j.settings.PutFontRec(huge);
    // Stops here if the font is not large enough to use up the page, since the checks below mean
    // nothing while there is room left.
    ASSERT_LE(j.room().height(), 0.0);
    ScriptedPrompts prompts;
    bool toScale = false;
    EXPECT_FALSE(j.check(1, true, toScale));
    // Exactly one message, and no question about the scale, since no scale could help.
    EXPECT_EQ(prompts.texts(), QStringList{NoRoomForPlanMessage});
    EXPECT_FALSE(j.settings.GetUseBestFitScale());
    // a print scale of 0 is never divided by
    j.settings.PutPrintToScale(true);
    j.settings.PutPrintScale(0);
    EXPECT_FALSE(j.check(1, false, toScale));
}

// The plan fixture's floor on a DXF band of 8000 x 5000, drawn as one kind
// of plan page.
struct PlanPage {
    TestFolder folder;
    PlanFixture fixture{folder.path()};
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    // The recording canvas has the DXF target, so the header takes its DXF path, without the note
    // of the scale. The second canvas is handed over for measuring.
    PlanRecordingCanvas canvas{KXCanvas::Target::Dxf};
    PlanRecordingCanvas measure;
    PrintLocRec page;

    PlanPage()
    {
        ensureGuiApp();
        fixture.job.PutDefaultLoad(fll, 1.5);
        QFont f = canvas.font();
        f.setPointSize(8);
        canvas.setFont(f);
    }
    void draw(bool joist, bool beam, bool service, bool sheet)
    {
        // DisplayPlan takes the sheet flag ahead of joist, beam and service, while draw takes it
        // last. Mixing up these bools compiles without a warning and draws another kind of plan.
        DisplayPlan(canvas, measure, 1, 0, sheet, joist, beam, service, false, false, false, fixture.job,
                    folder.path(), nullptr, nullptr, &client, settings, fixture.settings, 8000, 0, 5000, page);
    }
};

TEST(PrintHeader, TitleByPlanKindAndLevelAndLoadTableOnJoistAndBeamPlansOnly)
{
    struct Case {
        const char* name;
        bool joist, beam, service, sheet;
        bool floorPlan, subFloor;
        const char* title;
        bool loads;
    };
    // The kind flag and the two floor properties choose the title together: a beam plan is ROOF
    // BEAM when the floor is no floor plan, FLOOR BEAM when it is, and SUB FLOOR BEARER when the
    // sub floor flag is set as well.
    const Case cases[] = {
        {"joist", true, false, false, false, true, false, "FLOOR JOIST PLAN, Ground", true},
        {"rafter", true, false, false, false, false, false, "RAFTER PLAN, Ground", true},
        {"bearer", false, true, false, false, true, true, "SUB FLOOR BEARER PLAN, Ground", true},
        {"floor beam", false, true, false, false, true, false, "FLOOR BEAM PLAN, Ground", true},
        {"roof beam", false, true, false, false, false, false, "ROOF BEAM PLAN, Ground", true},
        {"service", false, false, true, false, true, false, "SERVICE PLAN, Ground", false},
        {"floor sheet", false, false, false, true, true, false, "FLOOR SHEET PLAN, Ground", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, as the canvas collects the texts drawn on it and an earlier
        // title would be counted again.
        PlanPage p;
        p.fixture.job.PutFloorLabel(1, QStringLiteral("Ground"));
        p.fixture.job.PutFloorPlan(1, c.floorPlan);
        p.fixture.job.PutSubFloorPlan(1, c.subFloor);
        p.draw(c.joist, c.beam, c.service, c.sheet);
        // The comma and the spaces are part of the search, so only a title followed by a level
        // matches.
        const auto titles = p.canvas.textsWith(QStringLiteral(" PLAN, "));
        ASSERT_EQ(titles.size(), 1);
        EXPECT_EQ(titles.first().text, QLatin1String(c.title));
        EXPECT_TRUE(titles.first().bold);
        EXPECT_EQ(p.canvas.textsWith(QStringLiteral("Loads adopted for design")).size(), c.loads ? 1 : 0);
        // no scale note in a DXF drawing, whatever the settings
        EXPECT_TRUE(p.canvas.textsWith(QStringLiteral("Scale 1 :")).isEmpty());
    }
}

TEST(PrintHeader, WithoutAPlanKindNothingIsTitled)
{
    PlanPage p;
    int th = 0;
    int cw = 0;
    PrintLocRec area;
    PrintLocRec legend;
    PrintLocRec page;
    // Called directly with the band from 100 to 5000 and with the four kind flags off. th and cw
    // come back as the text measures from which the margins below are built.
    PrintHeader(nullptr, nullptr, p.canvas, 100, 5000, 8000, 0, 1, p.folder.path(), &p.client, &p.settings,
                p.fixture.job, th, cw, false, false, false, false, area, legend, nullptr, page);
    EXPECT_TRUE(p.canvas.textsWith(QStringLiteral("PLAN")).isEmpty());
    EXPECT_EQ(legend.TopX, 0);
    EXPECT_EQ(th, NewKelvraGraf::GetMyTextHeight(p.canvas, QStringLiteral("H")));
    // the DXF band is the page; the plan starts six lines below the title line
    EXPECT_EQ(page.TopY, 100);
    EXPECT_EQ(page.BotX, 8000);
    EXPECT_EQ(area.TopX, 4 * cw);
    PrintLocRec line;
    // An empty title still takes up one line. Its height is asked from the same canvas, so the
    // expectation follows the font in use.
    const int emptyLine = NewKelvraGraf::GotoTxy(p.canvas, line, QString());
    // With an empty line of 150 and th of 150, for example, the plan would start at 100 + 150 +
    // 900 = 1150.
    EXPECT_EQ(area.TopY, 100 + emptyLine + 6 * th);
    EXPECT_EQ(area.BotX, 8000 - 4 * cw);
    EXPECT_EQ(area.BotY, 5000 - 4 * th);
}

TEST(PrintHeader, LegendsStandAgainstTheRightEdgeAndNarrowThePlan)
{
    PlanPage p;
    int th = 0;
    int cw = 0;
    PrintLocRec area;
    PrintLocRec legend;
    PrintLocRec page;
    PrintHeader(nullptr, nullptr, p.canvas, 0, 5000, 8000, 0, 1, p.folder.path(), &p.client, &p.settings,
                p.fixture.job, th, cw, false, true, false, false, area, legend, nullptr, page);
    // the wall legend and the load table lie right of the plan area
    const auto loads = p.canvas.textsWith(QStringLiteral("Loads adopted for design"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_GT(loads.first().x, area.BotX);
    // 8000 - 4 * cw is the right edge of the plan area when no legend is drawn, as in the test
    // before; the legends must take something off it.
    EXPECT_LT(area.BotX, 8000 - 4 * cw);
    // the plan's own legend goes right of the title
    const auto title = p.canvas.textsWith(QStringLiteral("FLOOR BEAM PLAN"));
    ASSERT_EQ(title.size(), 1);
    EXPECT_GT(legend.TopX, title.first().x);
}

TEST(DisplayPlan, ScreenColourIsWhiteForThePageAndPutBack)
{
    // Black, white and a colour that is neither: code that put back a fixed colour instead of the
    // earlier one would fail for at least two of them.
    for (TColor before : {TColor(0x000000), TColor(0xFFFFFF), TColor(0x123456)}) {
        PlanPage p;
        p.fixture.settings.PutScreenColor(before);
        p.draw(true, false, false, false);
        EXPECT_EQ(p.fixture.settings.GetScreenColor(), before);
    }
}

// The plan fixture on an A4 landscape PDF page, at the print scale.
struct PdfPlanPage {
    TestFolder folder;
    PlanFixture fixture{folder.path()};
    TLumoraSystemData settings{folder.path(), nullptr};
    TLumoraClientdata client;
    PlanRecordingCanvas measure;
    QString file = folder.file(QStringLiteral("plan.pdf"));

    // Returns the words of the first page, or an empty string when no page could be read. The
    // best-fit scale is 250 if asked for and 0 otherwise, so it differs from the print scales used
    // by the cases.
    QString draw(bool confirmed, int scale, bool bestFit)
    {
        ensureGuiApp();
        settings.PutPrintToScale(true);
        settings.PutPrintScale(scale);
        settings.PutUseBestFitScale(bestFit);
        settings.PutBestFitScale(bestFit ? 250 : 0);
        {
            // The inner block ends the document before its file is read; until then the PDF may be
            // incomplete.
            KXPdfDocument pdf(file);
            pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
            PrintLocRec page;
            DisplayPlan(pdf.canvas(), measure, 1, 0, false, false, true, false, true, false, confirmed, fixture.job,
                        folder.path(), nullptr, &pdf, &client, settings, fixture.settings, 0, 0, 0, page);
            pdf.close();
        }
        const QList<PdfPage> pages = pdfWords(file);
        return pages.isEmpty() ? QString() : pageText(pages.first());
    }
};

TEST(DisplayPlan, ScaleNoteOnlyAtAConfirmedOrFittingScale)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    struct Case {
        const char* name;
        bool confirmed;
        int scale;
        bool bestFit;
        bool note;
        double pixelsPerMm; // 300 dpi
    };
    // At 300 dpi a millimetre of paper has 300 / 25.4, about 11.81 pixels. At 1 : 100 a millimetre
    // of the plan gets 0.1181 of them, at 1 : 250 only 0.0472, which shows that the best fit
    // overrules even a confirmed scale.
    const Case cases[] = {
        {"confirmed", true, 100, false, true, 300 / 25.4 / 100},
        {"fits at 1:100", false, 100, false, true, 300 / 25.4 / 100},
        {"does not fit at 1:20", false, 20, false, false, 0},
        {"best fit wins", true, 100, true, false, 300 / 25.4 / 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfPlanPage p;
        const QString text = p.draw(c.confirmed, c.scale, c.bestFit);
        EXPECT_TRUE(text.contains(QStringLiteral("FLOOR BEAM PLAN, 1st Floor"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Scale 1 : ") + QString::number(c.scale)), c.note);
        // 0 marks the case where the plan is not drawn at the print scale and no value is
        // expected.
        if (c.pixelsPerMm > 0) {
            EXPECT_NEAR(p.fixture.job.GetPlanScale(), c.pixelsPerMm, 1e-9);
        }
        // The std::string makes this compare the characters; two plain literals would be compared
        // by address.
        if (c.name == std::string("confirmed"))
            keepPdf(p.file, QStringLiteral("beam-plan.pdf"));
    }
}

} // namespace
