/*
 * Works out page sizes, column widths, button states and message texts from the values passed in,
 * and keeps no state of its own. Widths travel together as one ScheduleWidths, and each change of
 * scale goes through scaledAll, so a width left to the contents stays so at any scale. View widths
 * reach the settings through ScaleScheduleColumnWidths; StoredWidths reads them back in printer
 * pixels, and AtResolution turns such widths into those of another resolution.
 */
#include "design/dialogs/DesignScheduleRules.h"

#include "core/maths/RealToInt.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <algorithm>

namespace DesignScheduleRules {

namespace {

int scaled(int Width, double Factor, bool Round)
{
    // -1 is a mark and not a length: halved and cut it would become 0, a real width of nothing.
    if (Width == -1)
        return -1;
    // 103 at a factor of 0.25 is 25.75, which gives 26 rounded and 25 cut.
    return Round ? RealToInt::roundToInt(Width * Factor, -1) : RealToInt::truncToInt(Width * Factor, -1);
}

ScheduleWidths scaledAll(const ScheduleWidths& W, double Factor, bool Round)
{
    return ScheduleWidths{scaled(W.Mark, Factor, Round), scaled(W.Size, Factor, Round),
                          scaled(W.Schedule, Factor, Round), scaled(W.Picture, Factor, Round)};
}

} // namespace

ViewPage ViewPageFor(int ScrollWidth, const PrinterPage& Printer)
{
    ViewPage v;
    // A scroll box of 18 pixels or less still gives a page one pixel wide.
    v.Right = std::max(1, ScrollWidth - 18);
    // a printer that gives no page is taken as portrait A4
    const double pageWidth = Printer.Width > 0 ? Printer.Width : 210.0;
    const double pageHeight = Printer.Height > 0 ? Printer.Height : 297.0;
    // The height is taken from the whole ScrollWidth, not from Right: a 2400 x 3300 page in a box
    // 818 wide gives Right 800 and Bottom 1124 (1124.75 cut).
    v.Bottom = std::max(1, RealToInt::truncToInt(pageHeight / pageWidth * ScrollWidth, 1));
    v.Width = v.Right;
    v.Height = v.Bottom;
    const int dpi = Printer.Dpi > 0 ? Printer.Dpi : 300;
    // Continuing that page at 300 dpi: 300 * 1124 / 3300 = 102.18, so 102.
    v.Dpi = std::max(1, RealToInt::roundToInt(double(dpi) * v.Height / pageHeight, 1));
    return v;
}

std::array<int, 5> HeaderSections(const ScheduleWidths& W, int LeftMargin)
{
    // The last section is the remainder, so the five add up to Schedule: 600 with 10, 50, 100 and
    // 120 before it leaves 320.
    return {LeftMargin, W.Mark, W.Picture, W.Size, W.Schedule - (LeftMargin + W.Mark + W.Picture + W.Size)};
}

bool DragHeaderSection(ScheduleWidths& W, int LeftMargin, int Section, int NewWidth)
{
    switch (Section) {
    case 1:
        // The table edge moves first, because the difference needs the old column width: mark 50
        // dragged to 70 takes Schedule from 600 to 620.
        W.Schedule += NewWidth - W.Mark;
        W.Mark = NewWidth;
        return true;
    case 2:
        W.Schedule += NewWidth - W.Picture;
        W.Picture = NewWidth;
        return true;
    case 3:
        W.Schedule += NewWidth - W.Size;
        W.Size = NewWidth;
        return true;
    case 4:
        // The reverse of the last entry of HeaderSections; the other columns keep their widths.
        W.Schedule = NewWidth + W.Size + W.Mark + W.Picture + LeftMargin;
        return true;
    default:
        return false;
    }
}

bool ResizeWidths(ScheduleWidths& W, int NewWidth, int ReferenceWidth)
{
    // Tells of the mark width alone, and is given even when nothing is scaled.
    const bool fromContents = W.Mark == -1;
    if (ReferenceWidth > 0)
        W = scaledAll(W, double(NewWidth) / ReferenceWidth, false);
    return fromContents;
}

void ResetWidths(ScheduleWidths& W)
{
    W = ScheduleWidths{};
}

bool PreviousPageEnabled(int Page)
{
    return Page > 1;
}

bool NextPageEnabled(int Page, int PageCount)
{
    return Page < PageCount;
}

ScheduleWidths ToPrinterPixels(const ScheduleWidths& W, int PrinterPageWidth, int PaintBoxWidth)
{
    // Without a paint box width there is no factor to divide by, and the widths come back in view
    // pixels.
    if (PaintBoxWidth <= 0)
        return W;
    return scaledAll(W, double(PrinterPageWidth) / PaintBoxWidth, false);
}

void ScaleScheduleColumnWidths(const ScheduleWidths& Widths, int PrinterPageWidth, int PaintBoxWidth,
                               TLumoraSystemData& SystemData)
{
    const ScheduleWidths p = ToPrinterPixels(Widths, PrinterPageWidth, PaintBoxWidth);
    // A -1 is handed on as it is; StoredWidths turns whatever is 0 or less into -1 when reading.
    SystemData.PutSchedMarkWidth(p.Mark);
    SystemData.PutSchedSizeWidth(p.Size);
    SystemData.PutSchedWidth(p.Schedule);
    SystemData.PutSchedPictWidth(p.Picture);
}

ScheduleWidths StoredWidths(const TLumoraSystemData& SystemData)
{
    const auto stored = [](int w) { return w > 0 ? w : -1; };
    return ScheduleWidths{stored(SystemData.GetSchedMarkWidth()), stored(SystemData.GetSchedSizeWidth()),
                          stored(SystemData.GetSchedWidth()), stored(SystemData.GetSchedPictWidth())};
}

ScheduleWidths AtResolution(const ScheduleWidths& W, int PrinterDpi, int Dpi)
{
    if (PrinterDpi <= 0)
        return W;
    return scaledAll(W, double(Dpi) / PrinterDpi, true);
}

QString JpegSizeRefusal(int Width, int Height)
{
    // The limit itself is allowed: 65535 passes, 65536 is refused.
    if (Width <= JpegMaxPixels && Height <= JpegMaxPixels)
        return QString();
    return QStringLiteral("The member schedule is too large for a JPEG picture: it would be %1 x %2 pixels at %3 "
                          "pixels per inch, and a JPEG picture takes at most %4 pixels each way. Save it as DXF "
                          "or print it instead.")
        .arg(Width)
        .arg(Height)
        .arg(PictureDpi)
        .arg(JpegMaxPixels);
}

QString DXFFileName(const QString& JobName)
{
    return JobName + QStringLiteral(" Member Schedule.DXF");
}

QString JPGFileName(const QString& JobName)
{
    return JobName + QStringLiteral(" Member Schedule.JPG");
}

QString SavedMessage(const QString& FileName)
{
    return QStringLiteral("Schedule saved as ") + FileName;
}

QString NotSavedMessage(const QString& FileName, const QString& Reason)
{
    QString text = QStringLiteral("The schedule could not be saved as ") + FileName + u'.';
    if (!Reason.isEmpty())
        text += u'\n' + Reason;
    return text;
}

} // namespace DesignScheduleRules
