/*
 * Drives the exported schedule functions from end to end with C strings, raw pointers and out
 * parameters. The first test writes two timber marks to a job folder, builds the list from them,
 * passes that list to the drawing call and then checks the pixels, the returned sizes and the
 * freeing. The second makes the same calls with null objects. Out parameters mostly start at
 * values the checks would reject, so a pass shows that the call wrote them.
 */
#include "legacy/KelvraCompOutput/KelvraCompOutputSchedule.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/QStringPrint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each string fetched from the list belongs to the caller, so it is freed once QString has copied
// its text.
QStringList items(const KelvraStringList* list)
{
    QStringList all;
    for (int i = 0; i < KelvraStringListCount(list); ++i) {
        char* text = KelvraStringListGet(list, i);
        all.append(QString::fromLatin1(text));
        KelvraFreeString(text);
    }
    return all;
}

// Samples every second pixel in both directions, so the result is roughly a quarter of the dark
// pixels; an 827 by 1169 image gives 414 x 585 samples.
int inkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y).lightness() < 128)
                ++n;
    return n;
}

} // namespace

// The exports build the list of a job, draw its screen page on the sender's
// image through the canvas record, hand back the marks and rectangles, and
// free the list.
TEST(ScheduleExports, ListDrawnOnTheSendersCanvasAndFreed)
{
    // Fonts and text painting need a running Qt GUI application, so this comes first.
    ensureGuiApp();
    ScheduleTests::ScheduleJob job;
    // B10 is written before B2, and a plain text sort would also put it first. The expected order
    // B2, B10 therefore shows that marks are sorted by their number.
    for (const char* mark : {"B10", "B2"})
        job.add(ScheduleTests::timberMark(QLatin1String(mark), QStringLiteral("Seasoned Hardwood"),
                                          QStringLiteral("F17"), 190, 45));
    // Kept in a named variable because constData() points into it and both export calls use that
    // pointer.
    const QByteArray data = ScheduleTests::scheduleData().toLatin1();
    KelvraStringList* marks = KelvraStringListCreate();
    KelvraStringListAdd(marks, "B10");
    KelvraStringListAdd(marks, "B2");
    int count = 0;
    char* stop = reinterpret_cast<char*>(1);
    KelvraScheduleEntry* list = ::SetUpScheduleList(true, &job.member, &job.timber, &job.design, &job.steel,
                                                    data.constData(), marks, &job.settings, &count, nullptr, nullptr,
                                                    &stop);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(stop, nullptr);
    // This is not the number of entries: the list holds two, and the call without objects also
    // reports 1.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ScheduleTests::marksOf(list), (QStringList{QStringLiteral("B2"), QStringLiteral("B10")}));

    QImage image(827, 1169, QImage::Format_RGB32); // A4 at 100 dpi
    // 100 dots per inch divided by 0.0254 m is about 3937 dots per metre. It is set before the
    // painter opens, since point sizes scale with it: 8 pt becomes about 11 pixels.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    // A new QImage has undefined pixels, so the dark count means something only after this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas sender(&image, &painter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    sender.setFont(font);
    DLL_Canvas record;
    KelvraCompCanvasHandle::CanvasToDLL(&sender, record);

    KelvraPrintLoc loc{0, 0, 827, 1169, 0};
    // The widths start at -1 so that the picture width of 0 checked below must come from the call.
    int markWidth = -1, sizeWidth = -1, scheduleWidth = -1, pictureWidth = -1, offset = 0, pages = 0;
    int right = 0, bottom = 0;
    bool printed = false;
    TselectRectList rects, pictureRects;
    KelvraStringList* entryMarks = KelvraStringListCreate();
    TClientData client;
    const QByteArray programPath = job.folder.path().toLatin1();
    ::DrawSchedule(&loc, 'S', &record, nullptr, nullptr, nullptr, nullptr, nullptr, &markWidth, &sizeWidth,
                   &scheduleWidth, &pictureWidth, &offset, &pages, false, list, &rects, &pictureRects, entryMarks,
                   nullptr, &right, &bottom, &job.design, &job.member, nullptr, programPath.constData(),
                   data.constData(), &job.steel, &job.timber, 1, &client, 1, &job.settings, nullptr, nullptr, &printed,
                   true);
    // Painting has to be finished before the image is read back.
    painter.end();
    EXPECT_TRUE(printed);
    EXPECT_EQ(pages, 1);
    EXPECT_GT(markWidth, 0);
    EXPECT_GT(sizeWidth, 0);
    EXPECT_EQ(pictureWidth, 0);
    // loc is passed by address and read again here: its BotX must match the width reported through
    // scheduleWidth.
    EXPECT_EQ(loc.BotX, scheduleWidth);
    EXPECT_GT(loc.BotY, 0);
    EXPECT_EQ(items(entryMarks), (QStringList{QStringLiteral("B2"), QStringLiteral("B10")}));
    EXPECT_EQ(rects.size(), 2u);
    EXPECT_GT(inkedPixels(image), 200);

    ::DisposeScheduleData(&list);
    // Disposing takes the address of the pointer so that it can clear it; a null address is
    // accepted as well.
    EXPECT_EQ(list, nullptr);
    ::DisposeScheduleData(nullptr);
    // The two string lists are the test's own and are freed apart from the schedule list.
    KelvraStringListFree(entryMarks);
    KelvraStringListFree(marks);
}

// Without its objects the list export gives nothing and reports no stop.
TEST(ScheduleExports, MissingObjectsGiveNoList)
{
    int count = 7;
    char* stop = reinterpret_cast<char*>(1);
    EXPECT_EQ(::SetUpScheduleList(false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                  nullptr, nullptr, &stop),
              nullptr);
    // The count is reset from 7 to 1 even though no list is made.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(stop, nullptr);
    // Starts true, so the false below has to be written by the call.
    bool printed = true;
    ::DrawSchedule(nullptr, 'P', nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr, 1, nullptr, nullptr,
                   nullptr, &printed, true);
    EXPECT_FALSE(printed);
}
