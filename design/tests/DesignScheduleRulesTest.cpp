#include "design/dialogs/DesignScheduleRules.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace DesignScheduleRules;

TEST(DesignScheduleRules, TheScreenPageHasThePrintedPagesProportionsAndTextSize)
{
    // an A4 page of a 600 dpi printer in a scroll box 800 wide
    const PrinterPage a4{4960, 7016, 600};
    const ViewPage v = ViewPageFor(800, a4);
    EXPECT_EQ(v.Left, 2);
    EXPECT_EQ(v.Right, 782);
    EXPECT_EQ(v.Width, 782);
    EXPECT_EQ(v.Bottom, int(7016.0 / 4960.0 * 800)); // 1131
    EXPECT_EQ(v.Height, v.Bottom);
    // text on the bitmap is as large against the page as on paper: the
    // page is 7016 / 600 inches high and the bitmap the same in its inches
    EXPECT_EQ(v.Dpi, qRound(600.0 * v.Height / 7016.0));
    EXPECT_NEAR(double(v.Height) / v.Dpi, 7016.0 / 600.0, 0.07);
    // a landscape page is wider than high
    const ViewPage l = ViewPageFor(800, PrinterPage{7016, 4960, 600});
    EXPECT_LT(l.Height, l.Width);
}

TEST(DesignScheduleRules, DraggingAColumnMovesTheTableEdgeWithItAndTheDescriptionEndsTheTable)
{
    struct Case {
        int section, width;
        ScheduleWidths expected;
        bool changed;
    };
    const ScheduleWidths start{100, 200, 1000, 120};
    const int left = 30;
    const Case cases[] = {
        {1, 150, {150, 200, 1050, 120}, true},
        {2, 80, {100, 200, 960, 80}, true},
        {3, 250, {100, 250, 1050, 120}, true},
        {4, 400, {100, 200, 400 + 200 + 100 + 120 + 30, 120}, true},
        {0, 60, start, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ScheduleWidths w = start;
        EXPECT_EQ(DragHeaderSection(w, left, c.section, c.width), c.changed);
        EXPECT_EQ(w, c.expected);
        // the header's sections always add up to the table's right edge
        const auto s = HeaderSections(w, left);
        EXPECT_EQ(s[0] + s[1] + s[2] + s[3] + s[4], w.Schedule);
        if (c.changed) {
            EXPECT_EQ(s[static_cast<size_t>(c.section)], c.width);
        }
    }
}

TEST(DesignScheduleRules, ResizingScalesTheSetWidthsAndSaysWhenTheyCameFromTheContents)
{
    ScheduleWidths w{100, 200, 1000, 120};
    EXPECT_FALSE(ResizeWidths(w, 1200, 800));
    EXPECT_EQ(w, (ScheduleWidths{150, 300, 1500, 180}));
    // cut, not rounded: 3 x 333 / 1000
    ScheduleWidths cut{3, 7, 999, 5};
    ResizeWidths(cut, 333, 1000);
    EXPECT_EQ(cut, (ScheduleWidths{0, 2, 332, 1}));
    ScheduleWidths measured{-1, 200, -1, 120};
    EXPECT_TRUE(ResizeWidths(measured, 400, 800));
    EXPECT_EQ(measured, (ScheduleWidths{-1, 100, -1, 60}));
    ScheduleWidths none{100, 200, 1000, 120};
    ResizeWidths(none, 400, 0);
    EXPECT_EQ(none, (ScheduleWidths{100, 200, 1000, 120}));
    ResetWidths(none);
    EXPECT_EQ(none, ScheduleWidths{});
    EXPECT_EQ(none.Mark, -1);
}

TEST(DesignScheduleRules, PageButtons)
{
    struct Case {
        int page, count;
        bool previous, next;
    };
    const Case cases[] = {{1, 1, false, false}, {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 10 + c.count);
        EXPECT_EQ(PreviousPageEnabled(c.page), c.previous);
        EXPECT_EQ(NextPageEnabled(c.page, c.count), c.next);
    }
}

TEST(DesignScheduleRules, TheSettingsKeepTheWidthsInPrinterPixels)
{
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    // a fresh settings file has no widths: all from the contents
    EXPECT_EQ(StoredWidths(settings), ScheduleWidths{});

    const ScheduleWidths view{101, 203, 700, 97};
    ScaleScheduleColumnWidths(view, 4960, 782, settings);
    const double f = 4960.0 / 782.0;
    EXPECT_EQ(settings.GetSchedMarkWidth(), int(101 * f));
    EXPECT_EQ(settings.GetSchedSizeWidth(), int(203 * f));
    EXPECT_EQ(settings.GetSchedWidth(), int(700 * f));
    EXPECT_EQ(settings.GetSchedPictWidth(), int(97 * f));
    EXPECT_EQ(StoredWidths(settings), (ScheduleWidths{int(101 * f), int(203 * f), int(700 * f), int(97 * f)}));
    // a width still to be measured stays so, not a negative number of pixels
    ScaleScheduleColumnWidths(ScheduleWidths{-1, 203, 700, 97}, 4960, 782, settings);
    EXPECT_EQ(StoredWidths(settings).Mark, -1);

    // the picture's widths at 300 dpi from a 600 dpi printer, rounded
    EXPECT_EQ(AtResolution(ScheduleWidths{601, 200, 3001, -1}, 600, 300), (ScheduleWidths{301, 100, 1501, -1}));
}

TEST(DesignScheduleRules, AJpegPictureTakesAtMost65535PixelsEachWay)
{
    EXPECT_TRUE(JpegSizeRefusal(2200, 65535).isEmpty());
    EXPECT_TRUE(JpegSizeRefusal(65535, 100).isEmpty());
    for (const auto& [w, h] : {std::pair{2200, 65536}, std::pair{70000, 100}}) {
        const QString why = JpegSizeRefusal(w, h);
        EXPECT_TRUE(why.contains(QStringLiteral("65535"))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::number(std::max(w, h)))) << why.toStdString();
    }
    EXPECT_EQ(DXFFileName(QStringLiteral("Smith")), "Smith Member Schedule.DXF");
    EXPECT_EQ(JPGFileName(QStringLiteral("Smith")), "Smith Member Schedule.JPG");
    EXPECT_EQ(SavedMessage(QStringLiteral("/j/a.DXF")), "Schedule saved as /j/a.DXF");
    EXPECT_TRUE(NotSavedMessage(QStringLiteral("/j/a.DXF"), QStringLiteral("No space left")).contains("No space left"));
}
