// The schedule picture's JPEG encoder against Qt's own JPEG writer: the
// same bytes for pictures of every kind of content and size, at the
// schedule's quality and others, however the rows are handed over.

#include "design/dialogs/ScheduleJpegEncoder.h"

#include "core/guitests/GuiTestApp.h"
#include "design/dialogs/DesignScheduleRules.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace {

using DesignSchedulePicture::CodedRows;
using DesignSchedulePicture::ScheduleJpegEncoder;

// The reference the encoder is measured against. The result shares the buffer's bytes and stays
// valid after the buffer is gone.
QByteArray qtJpeg(const QImage& Picture, int Quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(Quality);
    EXPECT_TRUE(writer.write(Picture)) << writer.errorString().toStdString();
    return buffer.data();
}

// The pointers lead into Picture's own memory, so they hold only while Picture lives unchanged.
// The cast needs a format of 32 bits a pixel, which picture() provides.
std::vector<const quint32*> rowsOf(const QImage& Picture)
{
    std::vector<const quint32*> rows;
    for (int y = 0; y < Picture.height(); ++y)
        rows.push_back(reinterpret_cast<const quint32*>(Picture.constScanLine(y)));
    return rows;
}

// The file the encoder writes of Picture, its rows handed over by Feed.
QByteArray encoded(const QImage& Picture, int Quality,
                   const std::function<void(ScheduleJpegEncoder&, const std::vector<const quint32*>&)>& Feed)
{
    // The order is fixed: start with the size and density, then the rows, then finish. The buffer
    // is read only after finish, since the encoder may hold bytes back until then.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ScheduleJpegEncoder encoder(buffer);
    EXPECT_TRUE(encoder.start(Picture.width(), Picture.height(), Picture.dotsPerMeterX(), Picture.dotsPerMeterY(),
                              Quality));
    Feed(encoder, rowsOf(Picture));
    EXPECT_TRUE(encoder.finish());
    return buffer.data();
}

// the rows handed over Chunk at a time
QByteArray ourJpeg(const QImage& Picture, int Quality, int Chunk)
{
    // The last call is cut to the rows that are left: 17 rows in chunks of 5 go over as 5, 5, 5
    // and 2. Chunk must be above zero or the loop would not advance.
    return encoded(Picture, Quality, [&](ScheduleJpegEncoder& encoder, const std::vector<const quint32*>& rows) {
        for (int y = 0; y < Picture.height(); y += Chunk)
            EXPECT_TRUE(encoder.write(rows.data() + y, std::min(Chunk, Picture.height() - y)));
    });
}

// the rows coded in strips of whole macroblock rows on threads of their
// own, joined in their order
QByteArray stripJpeg(const QImage& Picture, int Quality, int Strips)
{
    return encoded(Picture, Quality, [&](ScheduleJpegEncoder& encoder, const std::vector<const quint32*>& rows) {
        // Rounds up, so a partly filled last macroblock row counts: 35 rows make 3.
        const int mcuRows = (Picture.height() + 15) / 16;
        // No more strips than macroblock rows, so that none is empty: 17 rows make 2 macroblock
        // rows and so 2 strips, even when 3 are asked for.
        const int strips = std::min(Strips, mcuRows);
        // Sized before the threads start. Each thread writes its own element only, and the vector
        // never moves under them.
        std::vector<CodedRows> coded(static_cast<size_t>(strips));
        std::vector<std::thread> threads;
        for (int s = 0; s < strips; ++s)
            threads.emplace_back([&, s] {
                // Multiplying before dividing makes the end of one strip the start of the next.
                // For 97 rows there are 7 macroblock rows, and 3 strips cover rows 0 to 31, 32 to
                // 63 and 64 to 96, the last one cut at the picture's height.
                const int top = mcuRows * s / strips * 16;
                const int bottom = std::min(Picture.height(), mcuRows * (s + 1) / strips * 16);
                ScheduleJpegEncoder::RowCoder coder(encoder, top);
                // in pieces of 7 rows, across the macroblock rows
                for (int y = top; y < bottom; y += 7)
                    EXPECT_TRUE(coder.write(rows.data() + y, std::min(7, bottom - y), coded[size_t(s)]));
            });
        // Every strip has to be complete before it is read below; the threads also refer to locals
        // of this function.
        for (std::thread& t : threads)
            t.join();
        // JPEG codes a block's mean level as a difference from the block before it, so the strips
        // can only be joined from top to bottom.
        for (const CodedRows& c : coded)
            EXPECT_TRUE(encoder.put(c));
    });
}

// The default of 11811 dots per metre is 300 dpi (300 / 0.0254). The density is written into the
// JPEG header, so it is part of the bytes compared.
QImage picture(int Width, int Height, const std::function<void(QImage&)>& Draw, int DotsPerMeter = 11811)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; cases whose Draw covers only part of the picture, or
    // nothing, depend on this white.
    image.fill(Qt::white);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    Draw(image);
    return image;
}

void noise(QImage& Image, unsigned Seed, bool Grey)
{
    // The standard fixes the sequence mt19937 gives for a seed, so the same Seed draws the same
    // picture on every run and platform.
    std::mt19937 random(Seed);
    for (int y = 0; y < Image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x) {
            const quint32 v = random();
            // From v = 0x12345678 grey takes the low byte three times, 0xff787878, and colour the
            // low three bytes, 0xff345678. The top byte is ff either way.
            line[x] = Grey ? qRgb(int(v & 0xff), int(v & 0xff), int(v & 0xff)) : (0xff000000u | (v & 0xffffffu));
        }
    }
}

void schedule(QImage& Image)
{
    // thin black rules, letters and a coloured mark on white paper
    QPainter p(&Image);
    p.setPen(QPen(Qt::black, 1));
    // Steps of 13 and 37 share no factor with the 8 and 16 pixel blocks, so the rules fall at
    // changing places inside them. A picture 3 rows high gets no horizontal rule at all.
    for (int y = 3; y < Image.height(); y += 13)
        p.drawLine(0, y, Image.width() - 1, y);
    for (int x = 5; x < Image.width(); x += 37)
        p.drawLine(x, 0, x, Image.height() - 1);
    QFont f(QStringLiteral("Arial"));
    // A size in pixels keeps the letters alike at every density; a size in points would grow with
    // it.
    f.setPixelSize(11);
    p.setFont(f);
    for (int y = 14; y < Image.height(); y += 26)
        p.drawText(8, y, QStringLiteral("B12 MGP10 190x45 Ågÿ"));
    // Switched on only now, so the rules above stay pure black while the slanting line gets
    // blended shades.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(2, 2, Image.width() - 3, Image.height() - 3);
    p.fillRect(QRect(Image.width() / 2, Image.height() / 3, 9, 7), QColor(200, 30, 40));
}

void colouredAreas(QImage& Image)
{
    QPainter p(&Image);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, QColor(12, 200, 180), QColor(90, 90, 90)};
    int k = 0;
    // The colour index runs on from row to row. At a width of 45 there are 4 tiles to a row, so
    // the second row starts with the fifth colour and the columns do not repeat.
    for (int y = 0; y < Image.height(); y += 11)
        for (int x = 0; x < Image.width(); x += 13)
            p.fillRect(QRect(x, y, 13, 11), colours[k++ % 6]);
    // The gradient runs corner to corner of the whole picture, but only the middle is painted, so
    // roughly its second and third quarters appear.
    QLinearGradient g(0, 0, Image.width(), Image.height());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::magenta);
    p.fillRect(QRect(Image.width() / 4, Image.height() / 4, Image.width() / 2, Image.height() / 2), g);
}

void checkerboard(QImage& Image)
{
    // the largest coefficients there are
    for (int y = 0; y < Image.height(); ++y) {
        // Neighbouring pixels jump between black and white in both directions, beginning with
        // black at (0, 0).
        auto* line = reinterpret_cast<quint32*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            line[x] = ((x + y) % 2) ? 0xffffffffu : 0xff000000u;
    }
}

struct Case {
    const char* name;
    QImage image;
};

std::vector<Case> cases()
{
    // Many sizes lie just beside a multiple of 8 or 16, where the edge blocks must be filled out.
    // 33 x 17 needs 3 by 2 macroblocks with a single column and row in the last ones, 15 x 15
    // falls one short of a full one.
    return {
        {"1 x 1 white", picture(1, 1, [](QImage&) {})},
        {"1 x 1 red", picture(1, 1, [](QImage& i) { i.fill(Qt::red); })},
        {"uniform 37 x 23", picture(37, 23, [](QImage& i) { i.fill(QColor(120, 170, 230)); })},
        {"uniform 16 x 16 black", picture(16, 16, [](QImage& i) { i.fill(Qt::black); })},
        {"noise 33 x 17", picture(33, 17, [](QImage& i) { noise(i, 1, false); })},
        {"noise 64 x 48", picture(64, 48, [](QImage& i) { noise(i, 2, false); })},
        {"grey noise 41 x 35", picture(41, 35, [](QImage& i) { noise(i, 3, true); })},
        {"noise 1 x 31", picture(1, 31, [](QImage& i) { noise(i, 4, false); })},
        {"noise 7 x 1", picture(7, 1, [](QImage& i) { noise(i, 5, false); })},
        {"noise 8 x 9", picture(8, 9, [](QImage& i) { noise(i, 6, false); })},
        {"noise 17 x 18", picture(17, 18, [](QImage& i) { noise(i, 7, false); })},
        {"noise 15 x 15", picture(15, 15, [](QImage& i) { noise(i, 8, false); })},
        {"schedule 161 x 65", picture(161, 65, schedule)},
        {"schedule 200 x 130", picture(200, 130, schedule)},
        {"schedule 24 x 40", picture(24, 40, schedule)},
        {"schedule 100 x 3", picture(100, 3, schedule)},
        {"schedule 300 x 200 at 100 dpi", picture(300, 200, schedule, 3937)},
        {"schedule 90 x 50 at 50 dots/cm", picture(90, 50, schedule, 5000)},
        {"coloured areas 45 x 45", picture(45, 45, colouredAreas)},
        {"coloured areas 130 x 97", picture(130, 97, colouredAreas)},
        {"checkerboard 24 x 17", picture(24, 17, checkerboard)},
        // more bytes than go to the device at once, then a long run of paper
        {"noise over paper 1000 x 6000", picture(1000, 6000, [](QImage& i) {
             // noise() fills the whole image it is given, so it works on a copy of the top 150
             // rows, which is then painted back over the white page.
             QImage top = i.copy(0, 0, 1000, 150);
             noise(top, 10, false);
             QPainter(&i).drawImage(0, 0, top);
         })},
    };
}

} // namespace

// The bytes Qt writes, at the schedule's quality and others, whether the
// rows come all at once, a few at a time, or coded in strips on threads.
TEST(ScheduleJpegEncoder, WritesTheBytesQtWritesOfEveryPicture)
{
    // Has to come before cases(), because the schedule pictures draw text and Qt's fonts need the
    // application object.
    ensureGuiApp();
    for (const Case& c : cases())
        for (const int quality : {DesignScheduleRules::PictureQuality, 75, 95, 30, 100, 1}) {
            const QByteArray expected = qtJpeg(c.image, quality);
            ASSERT_FALSE(expected.isEmpty());
            const QByteArray whole = ourJpeg(c.image, quality, c.image.height());
            // The arrays are compared inside EXPECT_TRUE, so a failure prints the two sizes and
            // not the whole contents.
            EXPECT_TRUE(whole == expected) << c.name << " at " << quality << ": " << whole.size() << " bytes, Qt "
                                           << expected.size();
            EXPECT_TRUE(ourJpeg(c.image, quality, 5) == expected) << c.name << " at " << quality << ", 5 rows a time";
            EXPECT_TRUE(stripJpeg(c.image, quality, 3) == expected) << c.name << " at " << quality << ", in strips";
            // what a reader sees of it
            const QImage ours = QImage::fromData(whole, "JPEG");
            ASSERT_FALSE(ours.isNull()) << c.name;
            EXPECT_EQ(ours.size(), c.image.size());
            EXPECT_EQ(ours, QImage::fromData(expected, "JPEG")) << c.name << " at " << quality;
        }
}

// Rows past the picture's last, an end before it, a picture too large for
// a JPEG and a device that takes nothing are refused.
TEST(ScheduleJpegEncoder, RefusesWhatIsNotAWholePicture)
{
    const QImage image = picture(20, 20, [](QImage& i) { noise(i, 9, false); });
    const std::vector<const quint32*> rows = rowsOf(image);
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ScheduleJpegEncoder encoder(buffer);
        // The encoder is told of 19 rows and then handed 20; the source picture really has 20, so
        // each pointer passed is valid.
        ASSERT_TRUE(encoder.start(20, 19, 11811, 11811, 80));
        EXPECT_FALSE(encoder.write(rows.data(), 20));
    }
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ScheduleJpegEncoder encoder(buffer);
        ASSERT_TRUE(encoder.start(20, 20, 11811, 11811, 80));
        EXPECT_TRUE(encoder.write(rows.data(), 10));
        EXPECT_FALSE(encoder.finish());
    }
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ScheduleJpegEncoder encoder(buffer);
        // JPEG stores width and height in 16 bits, so 65535 is the largest side and 70000 cannot
        // be written. A width of zero is refused as well.
        EXPECT_FALSE(encoder.start(70000, 20, 11811, 11811, 80));
        EXPECT_FALSE(encoder.start(0, 20, 11811, 11811, 80));
    }
    {
        // The buffer is never opened. After the refused start, write and finish have to fail too.
        QBuffer closed;
        ScheduleJpegEncoder encoder(closed);
        EXPECT_FALSE(encoder.start(20, 20, 11811, 11811, 80));
        EXPECT_FALSE(encoder.write(rows.data(), 20));
        EXPECT_FALSE(encoder.finish());
    }
}
