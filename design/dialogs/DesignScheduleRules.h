#pragma once

#include <QString>

#include <array>

class TLumoraSystemData;

// The rules of the design program's member schedule window: the screen
// page in the proportions of the printed one, its column widths as the
// user drags, resizes and resets them, the page buttons, and the widths
// kept by the suite settings (in printer pixels) and used for a picture.
namespace DesignScheduleRules {

// The four widths DrawSchedule takes and gives back; -1 is worked out
// from the contents. Schedule is the x of the table's right edge.
struct ScheduleWidths {
    int Mark = -1;
    int Size = -1;
    int Schedule = -1;
    int Picture = -1;
    friend bool operator==(const ScheduleWidths&, const ScheduleWidths&) = default;
};

// The page of the printer the view copies: its printable size and
// vertical resolution (device pixels, pixels per inch).
struct PrinterPage {
    int Width = 0;
    int Height = 0;
    int Dpi = 0;
};

// The screen page for a scroll box ScrollWidth wide: the print location
// (left 2, right ScrollWidth - 18, bottom as high as the printed page is
// in proportion), the bitmap of that width and height, and the bitmap's
// pixels per inch that give its text the printed page's proportions.
struct ViewPage {
    int Left = 2;
    int Right = 0;
    int Bottom = 0;
    int Width = 0;
    int Height = 0;
    int Dpi = 0;
};
ViewPage ViewPageFor(int ScrollWidth, const PrinterPage& Printer);

// The header sections: left margin, mark, picture, size and the
// description as the rest of the table.
std::array<int, 5> HeaderSections(const ScheduleWidths& Widths, int LeftMargin);

// A header section dragged to NewWidth (1 mark, 2 picture, 3 size: the
// table grows or shrinks with the column; 4 description: the table ends
// where the description does). Other sections change nothing; false then.
bool DragHeaderSection(ScheduleWidths& Widths, int LeftMargin, int Section, int NewWidth);

// The window resized from ReferenceWidth to NewWidth: each width that is
// not -1 scaled by their ratio, cut to a whole number. Gives whether the
// mark width was -1 (the widths then go back to the contents' after the
// next drawing). Nothing is scaled from a reference of 0.
bool ResizeWidths(ScheduleWidths& Widths, int NewWidth, int ReferenceWidth);

// "Reset Schedule Widths": all from the contents.
void ResetWidths(ScheduleWidths& Widths);

// " Last Page" above page 1, "Next Page" below the page count.
bool PreviousPageEnabled(int Page);
bool NextPageEnabled(int Page, int PageCount);

// View widths in printer pixels: factor PrinterPageWidth / PaintBoxWidth,
// each cut to a whole number; a width from the contents stays -1.
ScheduleWidths ToPrinterPixels(const ScheduleWidths& Widths, int PrinterPageWidth, int PaintBoxWidth);
// Converts the view widths to printer pixels and stores them in the
// settings.
void ScaleScheduleColumnWidths(const ScheduleWidths& Widths, int PrinterPageWidth, int PaintBoxWidth,
                               TLumoraSystemData& SystemData);
// The widths the settings keep; a width never stored (0 or less) is -1.
ScheduleWidths StoredWidths(const TLumoraSystemData& SystemData);
// Printer-pixel widths at another resolution, rounded (-1 stays).
ScheduleWidths AtResolution(const ScheduleWidths& Widths, int PrinterDpi, int Dpi);

// The picture saved as JPEG: 300 pixels per inch, quality 80; a JPEG
// picture is at most 65535 pixels each way.
inline constexpr int PictureDpi = 300;
inline constexpr int PictureQuality = 80;
inline constexpr int JpegMaxPixels = 65535;
// Empty when a picture of that size can be a JPEG, else why not.
QString JpegSizeRefusal(int Width, int Height);

// The names the save dialogs start with.
QString DXFFileName(const QString& JobName);
QString JPGFileName(const QString& JobName);

// What a save reports: "Schedule saved as " + name, or the reason.
QString SavedMessage(const QString& FileName);
QString NotSavedMessage(const QString& FileName, const QString& Reason);

} // namespace DesignScheduleRules
