/*
 * Checks a canvas packed into a plain record and rebuilt from it, the exported truss drawing that
 * takes such a record, and the file copy with its exported form. The drawing tests paint into a
 * QImage and read pixels back, so the picture counts and not the calls made. The record carries
 * the address of the sender's painter, so image and painter stay alive until the drawing through
 * the record is done.
 */
#include "legacy/KelvraCompOutput/KelvraCompOutput.h"
#include "legacy/common/KelvraCompCanvasHandle.h"
#include "legacy/common/KelvraFileTransferLinker.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <memory>

namespace {

bool allZero(const DLL_Canvas& rec)
{
    // memcmp compares padding bytes too, so the reference is cleared with memset, and a record
    // passes if its whole storage is zero.
    DLL_Canvas zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&zero, &rec, sizeof rec) == 0;
}

int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++n;
        }
    return n;
}

} // namespace

TEST(KelvraCompCanvasHandle, NoCanvasPacksToZerosAndRebuildsToNone)
{
    DLL_Canvas rec;
    // The non-zero fill makes sure that the zeros found below were written by CanvasToDLL.
    std::memset(&rec, 0xAB, sizeof rec);
    KelvraCompCanvasHandle::CanvasToDLL(nullptr, rec);
    EXPECT_TRUE(allZero(rec));
    EXPECT_EQ(KelvraCompCanvasHandle::DLLToCanvas(rec), nullptr);
    KelvraCompCanvasHandle::FreeCanvas(nullptr);
}

TEST(KelvraCompCanvasHandle, ARebuiltCanvasDrawsOnTheSendersImageWithItsState)
{
    ensureGuiApp();
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas sender(&image, &painter);
    QFont f(QStringLiteral("A font whose name runs past thirty-one characters"));
    // QFont keeps one size: the point size set next replaces these 40 pixels, so 11 is what the
    // sender holds.
    f.setPixelSize(40);
    f.setPointSize(11);
    f.setBold(true);
    f.setUnderline(true);
    sender.setFont(f);
    sender.setPen(QPen(Qt::red, 5, Qt::DashLine));
    sender.setBrushStyle(Qt::NoBrush);
    sender.setFontColor(Qt::blue);

    DLL_Canvas rec;
    KelvraCompCanvasHandle::CanvasToDLL(&sender, rec);
    EXPECT_EQ(rec.handle, reinterpret_cast<uintptr_t>(&painter));
    // The first element holds the length: the longer name is cut to 31 characters, which end in
    // "thi".
    EXPECT_EQ(rec.fontName[0], 31);
    EXPECT_EQ(rec.penColor, 0x0000FF);   // 0x00BBGGRR
    EXPECT_EQ(rec.fontColor, 0xFF0000);
    EXPECT_EQ(rec.fontStyle, 1 | 4);

    KXCanvas* rebuilt = KelvraCompCanvasHandle::DLLToCanvas(rec);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->font().family(), QString("A font whose name runs past thi"));
    // the size is applied after the height and governs
    EXPECT_EQ(rebuilt->font().pointSize(), 11);
    EXPECT_TRUE(rebuilt->font().bold());
    EXPECT_TRUE(rebuilt->font().underline());
    EXPECT_EQ(rebuilt->pen().color(), QColor(Qt::red));
    EXPECT_EQ(rebuilt->pen().width(), 5);
    EXPECT_EQ(rebuilt->pen().style(), Qt::DashLine);
    EXPECT_EQ(rebuilt->fontColor(), QColor(Qt::blue));
    // A solid pen replaces the dashed one, whose gaps could fall on the pixel tested at x = 150.
    // The line is 280 long and 5 wide, about 1400 red pixels, so the limit of 1120 leaves room at
    // the edges.
    rebuilt->setPen(QPen(Qt::red, 5, Qt::SolidLine));
    rebuilt->moveTo(10, 100);
    rebuilt->lineTo(290, 100);
    KelvraCompCanvasHandle::FreeCanvas(rebuilt);
    painter.end();
    // the line landed on the sender's image
    EXPECT_GT(redPixels(image), 280 * 4);
    EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::red));
}

TEST(KelvraCompOutputExports, DrawTrussDrawsThroughTheCanvasRecord)
{
    ensureGuiApp();
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas sender(&image, &painter);
    DLL_Canvas rec;
    KelvraCompCanvasHandle::CanvasToDLL(&sender, rec);
    TKelvracompData member;
    // The empty first entry makes positions match joint numbers counted from 1.
    member.GetFrameJointsList() = {QString(), "0 0 0", "1000 0 0"};
    // An entry is x1 y1 x2 y2 and then its two joints; joint 99 is not in the list above.
    member.GetFrameDisplayCo_OrdinatesList() = {QString(), "50 200 350 200 1 2", "50 250 350 250 1 99"};
    member.GetFrameElementDesignStressFactors() = {QString(), "1.5"};
    ::DrawTruss(&rec, nullptr, &member, nullptr, nullptr, KelvraRect{0, 0, 400, 400}, false, false, false, true,
                "", 0);
    painter.end();
    // member 1 in red (over stressed); member 2 names a joint the frame
    // does not have and is not drawn
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 250), QColor(Qt::white));
    // Joint 2 lies at Z = 0, near enough to 5; joint 3 is past the list, and a null member gives
    // false.
    EXPECT_TRUE(::NodeWithInZValue(2, 5, &member));
    EXPECT_FALSE(::NodeWithInZValue(3, 0, &member));
    EXPECT_FALSE(::NodeWithInZValue(1, 0, nullptr));
    // a zero record draws nothing and does not fail
    DLL_Canvas none;
    std::memset(&none, 0, sizeof none);
    ::DrawTruss(&none, nullptr, &member, nullptr, nullptr, KelvraRect{0, 0, 400, 400}, true, true, true, true, "", 0);
}

TEST(KelvraFileTransferLinker, CopiesWholeFilesAndRefusesAMissingSource)
{
    TestFolder folder;
    folder.write("a.dta", "short");
    // The old target is longer than the source, so leftover bytes would show if it were not cut.
    folder.write("b.dta", "a much longer old target");
    EXPECT_TRUE(KelvraFileTransferLinker::CopyFile(folder.file("a.dta"), folder.file("b.dta")));
    EXPECT_EQ(folder.read("b.dta"), "short");
    // the same name in other letters is the same file: nothing is copied
    EXPECT_TRUE(KelvraFileTransferLinker::CopyFile(folder.file("a.dta"), folder.file("A.DTA")));
    // Where file names are case-sensitive, a real copy would have made A.DTA.
    EXPECT_FALSE(QFile::exists(folder.file("A.DTA")));
    EXPECT_EQ(folder.read("a.dta"), "short");
    // a missing source is a failed copy and the target stays as it was
    EXPECT_FALSE(KelvraFileTransferLinker::CopyFile(folder.file("none.dta"), folder.file("b.dta")));
    EXPECT_EQ(folder.read("b.dta"), "short");
    // A missing target folder is not created; the copy fails.
    EXPECT_FALSE(KelvraFileTransferLinker::CopyFile(folder.file("a.dta"), folder.file("no/such/folder/c.dta")));
    EXPECT_FALSE(::KelvraCompOutputCopyFile(folder.file("none.dta").toLocal8Bit().constData(),
                                            folder.file("b.dta").toLocal8Bit().constData()));
    EXPECT_TRUE(::KelvraCompOutputCopyFile(folder.file("b.dta").toLocal8Bit().constData(),
                                           folder.file("d.dta").toLocal8Bit().constData()));
    EXPECT_EQ(folder.read("d.dta"), "short");
}
