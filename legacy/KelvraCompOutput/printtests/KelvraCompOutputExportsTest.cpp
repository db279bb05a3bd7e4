/*
 * Calls the exported print functions the way a host program does, with plain pointers and C
 * strings. One test draws on an image through a canvas handle and counts dark pixels; the other
 * writes the summary PDF and looks for the file. In both, the error pointer has to stay null after
 * a successful call.
 */
#include "PrintFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "design/outputs/KelvraCompPDFUnit.h"
#include "legacy/KelvraCompOutput/KelvraCompOutput.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Looks at every second pixel in both directions, a quarter of the image, and counts those darker
// than mid grey. The A4 image below gives 414 * 585 = 242190 samples.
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

TEST(KelvraCompOutputExports, TheSummaryOfTheCurrentMemberDrawsOnTheSendersImage)
{
    ensureGuiApp();
    PrintMember m;
    m.comp.PutPrintComps(true);
    QImage image(827, 1169, QImage::Format_RGB32);   // A4 at 100 dpi
    // 3937 dots per metre * 0.0254 is 100 dpi, which makes 827 x 1169 pixels the size of an A4
    // sheet.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter painter(&image);
    KXPainterCanvas sender(&image, &painter);
    sender.setFont(arial(8));
    DLL_Canvas out;
    KelvraCompCanvasHandle::CanvasToDLL(&sender, out);
    // The byte arrays are named variables so that the pointers from constData stay valid during
    // the call.
    const QByteArray program = m.jobFolder.toLocal8Bit();
    const QByteArray data = shippedData().toLocal8Bit();
    char* failed = nullptr;
    EXPECT_TRUE(::PrintOutResults_(nullptr, nullptr, &out, nullptr, false, false, false, false, false, 0, &m.calc,
                                   &m.comp, &m.timber, nullptr, &m.design, program.constData(), data.constData(),
                                   &m.client, 0, nullptr, &m.settings, nullptr, nullptr, &failed, true));
    // Painting is ended before the pixels are read.
    painter.end();
    EXPECT_EQ(failed, nullptr);
    EXPECT_GT(inkedPixels(image), 500);

    // handles it needs missing: nothing is done
    EXPECT_FALSE(::PrintOutResults_(nullptr, nullptr, &out, nullptr, false, false, false, false, false, 0, nullptr,
                                    &m.comp, nullptr, nullptr, nullptr, "", "", nullptr, 0, nullptr, &m.settings,
                                    nullptr, nullptr, &failed, true));
}

TEST(KelvraCompOutputExports, TheSummaryPDFExportWritesTheJobsFile)
{
    ensureGuiApp();
    KelvraCompPDFUnit::SetViewerOpener(nullptr);
    PrintMember m;
    m.comp.PutBM_Mark("B1");
    m.comp.PutPrintComps(true);
    m.comp.SaveCurrentMark(mct_Australia, m.jobFolder, "JOB", nullptr, nullptr);
    const QByteArray program = m.jobFolder.toLocal8Bit();
    const QByteArray data = shippedData().toLocal8Bit();
    char* failed = nullptr;
    ::PrintOutResultsToPDF(nullptr, true, false, false, false, false, 0, &m.calc, &m.comp, &m.timber, nullptr, nullptr,
                           &m.design, program.constData(), data.constData(), &m.client, 0, nullptr, &m.settings,
                           nullptr, nullptr, &failed, true);
    EXPECT_TRUE(QFile::exists(KelvraCompPrintUnit::CalcSummaryPDFName(m.settings)));
    EXPECT_EQ(failed, nullptr);
}
