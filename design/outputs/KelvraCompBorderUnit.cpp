/*
 * Draws the frame of a calculation page and finds the room left inside it. PrintOutBorder works
 * out the four edges, draws the frame and the job file's name under it, then has PrintHeader fill
 * the title block. TBorderInputs carries the arguments across, and Header.BotY brings back how far
 * the block reached, which places the rule below it and the top of Content. Pen, brush and font
 * are state of the one canvas, so the order of the steps matters.
 */
#include "design/outputs/KelvraCompBorderUnit.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace KelvraCompBorderUnit {

namespace {

const QColor Green(0, 128, 0);

// Layout distances are scaled here from 1/300 inch, the unit marginUnits gives, to the canvas. The
// vertical resolution serves for x distances too.
int px(const KXCanvas& canvas, int n)
{
    return NewKelvraGraf::SetPixelValue(n, canvas.logicalDpiY());
}

// Works on a copy of the current font, so the family stays. The size is held to at least 1 because
// QFont does not accept a point size of zero or less.
void setFont(KXCanvas& canvas, int points, bool bold)
{
    QFont f = canvas.font();
    f.setPointSize(std::max(1, points));
    f.setBold(bold);
    f.setUnderline(false);
    canvas.setFont(f);
}

// Colour and style stay as they are, so the frame's colour, set once, lasts through the later
// changes of width down to the rule under the title block.
void setPenWidth(KXCanvas& canvas, int width)
{
    QPen pen = canvas.pen();
    pen.setWidth(width);
    canvas.setPen(pen);
}

void setPenColour(KXCanvas& canvas, const QColor& colour)
{
    QPen pen = canvas.pen();
    pen.setColor(colour);
    canvas.setPen(pen);
}

// One line at (x, y); gives the position after it.
PrintLocRec writeAt(KXCanvas& canvas, int x, int y, const QString& text, const QString& align = QString())
{
    // Callers take TopY of the result as the y of the next line and BotX as the x where the text
    // ended, which lets bold text follow a plain label.
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotY = y;
    GotoTxy(canvas, loc, text, align);
    return loc;
}

// margin in millimetres as 1/300 inch
int marginUnits(int mm)
{
    // A margin of 20 mm gives 236.2, so 236 units.
    return RealToInt::roundHalfEvenToInt(mm / 25.4 * 300.0);
}

// Only odd or even matters to PrintOutBorder. Zero means nothing is printing, and then both sides
// of its mirroring test give the same edges.
int currentPageNumber(const TBorderInputs& in)
{
    if (in.PDF)
        return in.PDF->pageCount();
    if (in.Printer && in.Printer->Printing())
        return in.Printer->PageNumber();
    return 0;
}

bool landscapePage(const TBorderInputs& in)
{
    // A PDF page is judged by its shape, a square one counting as portrait. With neither PDF nor
    // printer the page is portrait.
    if (in.PDF) {
        const QSize s = in.PDF->pageSizePixels();
        return s.width() > s.height();
    }
    return in.Printer && in.Printer->GetOrientation() == poLandscape;
}

} // namespace

PrintLocRec CreateRect(int TopX, int TopY, int BotX, int BotY)
{
    PrintLocRec r;
    r.TopX = TopX;
    r.TopY = TopY;
    r.BotX = BotX;
    r.BotY = BotY;
    return r;
}

int SetTextAboutCentre(const KXCanvas& Canvas, int CentreX, const QString& Text)
{
    // The width is that of the font now on the canvas, so the font has to be set before the call.
    return CentreX - GetMyTextWidth(Canvas, Text) / 2;
}

// In.Settings must be set. The block at the right goes first because its left edge limits the job
// text; the logo goes last because it fits between the frame and the leftmost centred line. The
// caller's font comes back at the end, but the font colour is left black.
void PrintHeader(KXCanvas& Canvas, PrintLocRec& Header, QChar Device, const TBorderInputs& In)
{
    const TKelvraSystemData& S = *In.Settings;
    const QFont callerFont = Canvas.font();
    const bool colour = S.GetPrintColor();
    setFont(Canvas, 8, false);
    Canvas.setFontColor(Qt::black);
    const QDateTime now = In.Now.isValid() ? In.Now : QDateTime::currentDateTime();

    int blockLeft = Header.BotX;
    int blockBottom = Header.TopY;
    if (In.PageAndDate) {
        QString page = QStringLiteral("          Page : ");
        // Without Device 'P' or with page numbers switched off the label stands alone. Page 3 with
        // an offset of 4 prints as 7, after the page letter.
        if (Device == u'P' && S.GetPageNumbers()) {
            if (In.Printer && In.Printer->Printing())
                page += S.GetPageLetter() + QString::number(In.Printer->PageNumber() + In.PageOffset);
            else if (In.PDF)
                page += S.GetPageLetter() + QString::number(In.PDF->pageCount() + In.PageOffset);
        }
        QStringList lines{page};
        if (S.GetShowDateOnPrintOuts())
            lines << QStringLiteral("Date : ")
                    + (In.TodaysDate ? now.date().toString(QStringLiteral("d/M/yyyy")) : S.GetPrintDate());
        if (S.GetShowTimeOnPrintOuts())
            lines << QStringLiteral("Time : ") + QLocale::c().toString(now.time(), QStringLiteral("h:mm AP")).toLower();
        lines << QStringLiteral("Engineer : ") + S.GetUser();
        if (!S.GetPractNumber().trimmed().isEmpty())
            lines << QStringLiteral("Reg. No. : ") + S.GetPractNumber();
        QString reference;
        if (!In.RefNo.isEmpty())
            reference = QStringLiteral("Reference : ") + In.RefNo;
        int widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, GetMyTextWidth(Canvas, l));
        // The reference prints bold, so it is measured bold; a plain measure could let it run
        // further right than planned.
        if (!reference.isEmpty()) {
            setFont(Canvas, 8, true);
            widest = std::max(widest, GetMyTextWidth(Canvas, reference));
            setFont(Canvas, 8, false);
        }
        const int x = Header.BotX - widest - 4 * GetMyTextWidth(Canvas, QStringLiteral("W"));
        int y = Header.TopY + GetMyTextHeight(Canvas, QStringLiteral("H")) / 2;
        bool first = true;
        for (const QString& l : lines) {
            y = writeAt(Canvas, x, y, l, first ? QStringLiteral("|:") : QStringLiteral(":")).TopY;
            first = false;
        }
        if (!reference.isEmpty()) {
            setFont(Canvas, 8, true);
            y = writeAt(Canvas, x, y, reference, QStringLiteral(":")).TopY;
            setFont(Canvas, 8, false);
        }
        blockLeft = x;
        blockBottom = y;
    }

    // the centre block
    const int centre = Header.TopX + RealToInt::truncToInt((Header.BotX - Header.TopX) / 2.0);
    // Smallest x at which a centred line starts. The logo's right edge comes from it, so text
    // written without the lambda has to update it too, as the job lines do.
    int leftMost = centre;
    auto centred = [&](int y, const QString& text) {
        const int x = SetTextAboutCentre(Canvas, centre, text);
        leftMost = std::min(leftMost, x);
        return writeAt(Canvas, x, y, text).TopY;
    };
    setFont(Canvas, 16, true);
    Canvas.setFontColor(colour ? QColor(Qt::red) : QColor(Qt::black));
    int y = Header.TopY + RealToInt::truncToInt(0.2 * GetMyTextHeight(Canvas, QStringLiteral("H")));
    y = centred(y, S.GetCompany());
    setFont(Canvas, 8, false);
    if (!S.GetSubHeading().trimmed().isEmpty())
        y = centred(y, S.GetSubHeading());
    Canvas.setFontColor(Qt::black);
    y = centred(y, S.GetAddress() + u' ' + S.GetAddress2() + u' ' + S.GetState() + u' ' + S.GetPostCode());
    const QString phone = S.GetPhone().trimmed();
    const QString fax = S.GetFax().trimmed();
    // Phone and fax share a line. The second label gets its leading spaces only when the first is
    // there, and with both blank no line is used up.
    if (!phone.isEmpty() || !fax.isEmpty()) {
        QString t = phone.isEmpty() ? QString() : QStringLiteral("Phone : ") + S.GetPhone();
        if (!fax.isEmpty())
            t += (phone.isEmpty() ? QStringLiteral("Fax : ") : QStringLiteral("    Fax : ")) + S.GetFax();
        y = centred(y, t);
    }
    const QString mobile = S.GetMobile().trimmed();
    const QString email = S.Getemail().trimmed();
    if (!mobile.isEmpty() || !email.isEmpty()) {
        QString t = mobile.isEmpty() ? QString() : QStringLiteral("Mobile : ") + S.GetMobile();
        if (!email.isEmpty())
            t += (mobile.isEmpty() ? QStringLiteral("email : ") : QStringLiteral("    email : ")) + S.Getemail();
        y = centred(y, t);
    }
    if (!In.JobText.isEmpty()) {
        const QString label = QStringLiteral("Job  :  ");
        const QString whole = label + In.JobText;
        setFont(Canvas, 8, true);
        const int boldWidth = GetMyTextWidth(Canvas, whole);
        setFont(Canvas, 8, false);
        const int limit = In.PageAndDate ? blockLeft : Header.BotX;
        const int x = SetTextAboutCentre(Canvas, centre, whole);
        // The job text prints bold, so the test for overflow uses the bold width, against the page
        // and date block or, without one, the right edge.
        if (x + boldWidth > limit) {
            QString first, second;
            // "New house at 12 Hill" breaks into "New house " and "at 12 Hill".
            const qsizetype at = In.JobText.indexOf(QStringLiteral("at "));
            if (at >= 0) {
                first = In.JobText.left(at);
                second = In.JobText.mid(at);
            } else {
                // Without "at " the cut falls just short of the middle: "Warehouse extension
                // stage" has 25 characters, 25 / 2 - 1 = 11, so first is "Warehouse e". The max
                // covers a single character, which would give -1.
                const qsizetype n = std::max<qsizetype>(0, In.JobText.size() / 2 - 1);
                first = In.JobText.left(n);
                second = In.JobText.mid(n);
            }
            // Moves characters over until first ends in a space, here "Warehouse extension " and
            // "stage", so that no word is cut. If no space follows, the whole text ends up in
            // first.
            while (!first.endsWith(u' ') && !second.isEmpty()) {
                first += second.at(0);
                second.remove(0, 1);
            }
            const int x1 = SetTextAboutCentre(Canvas, centre, label + first);
            leftMost = std::min(leftMost, x1);
            PrintLocRec l = writeAt(Canvas, x1, y, label);
            setFont(Canvas, 8, true);
            const PrintLocRec after = writeAt(Canvas, l.BotX, y, first);
            y = std::max(l.TopY, after.TopY);
            // The font is still bold, so the second line is both measured and printed bold; the
            // plain font must not return before this.
            y = centred(y, second);
            setFont(Canvas, 8, false);
        } else {
            leftMost = std::min(leftMost, x);
            PrintLocRec l = writeAt(Canvas, x, y, label);
            setFont(Canvas, 8, true);
            const PrintLocRec after = writeAt(Canvas, l.BotX, y, In.JobText);
            y = std::max(l.TopY, after.TopY);
            setFont(Canvas, 8, false);
        }
    }
    // The lower of the two blocks sets the bottom. The logo is then fitted to this height and
    // cannot push it down.
    Header.BotY = std::max(blockBottom, y);

    // the logo, from memory onto the page
    const QString logo = S.GetCompanyBMP(In.StartupPath);
    if (!logo.isEmpty()) {
        QImageReader reader(logo);
        const QImage picture = reader.read();
        // A file that cannot be read gives a null image, and the page goes without a logo.
        if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
            const int left = Header.TopX + px(Canvas, 5) + In.PageHeight / 60;
            const int top = Header.TopY + 2 + px(Canvas, 5);
            int bottom = Header.BotY - px(Canvas, 5);
            int right = leftMost - 2 * GetMyTextWidth(Canvas, QStringLiteral("W"));
            const double boxW = right - left;
            const double boxH = bottom - top;
            if (boxW > 0 && boxH > 0) {
                // Keeps the proportions by shrinking one side of the box. A 400 x 100 picture in a
                // 200 x 80 box has the ratios 2 and 1.25, so the width decides and the height
                // becomes 100 * 200 / 400 = 50.
                if (picture.width() / boxW > picture.height() / boxH)
                    bottom = top + RealToInt::roundHalfEvenToInt(picture.height() * boxW / picture.width());
                else
                    right = left + RealToInt::roundHalfEvenToInt(picture.width() * boxH / picture.height());
                Canvas.stretchDraw(QRect(QPoint(left, top), QPoint(right, bottom)), picture);
            }
        }
    }
    Canvas.setFont(callerFont);
    Canvas.setFontColor(Qt::black);
}

// PageHeight comes before PageWidth in the arguments. StartX and StartY count only without a
// border. After a bordered page the brush and font are the caller's again, while the pen stays
// black and px(2) wide.
void PrintOutBorder(TKELVRAPrinter* Printer, KXCanvas& Canvas, KXPdfDocument* PDF, int StartX, int StartY,
                    int PageHeight, int PageWidth, int PageOffset, QChar Device, bool DrawBorder, bool PageAndDate,
                    const QString& RefNo, const QString& JobText, const QString& StartupPath,
                    const TKelvraSystemData& Settings, bool TodaysDate, PrintLocRec& Content, const QDateTime& Now)
{
    const Qt::BrushStyle brushStyle = Canvas.brushStyle();
    const QColor brushColour = Canvas.brushColor();
    const QFont callerFont = Canvas.font();
    const QString jobFile = Settings.GetLastDataPath() + Settings.GetLastFileName();
    const int L = marginUnits(Settings.GetLeftMargin());
    const int R = marginUnits(Settings.GetRightMargin());

    // Height of the footnote strip kept free under the frame, even when there is no job file to
    // name.
    auto smallHeight = [&]() {
        QFont f = Canvas.font();
        f.setPointSize(6);
        const QFont keep = Canvas.font();
        Canvas.setFont(f);
        const int h = GetMyTextHeight(Canvas, QStringLiteral("H"));
        Canvas.setFont(keep);
        return h;
    };

    if (!DrawBorder) {
        Content = CreateRect(StartX, StartY, PageWidth, PageHeight);
        if (!jobFile.trimmed().isEmpty()) {
            const QString text = jobFile + JobFileExtension;
            QFont f = Canvas.font();
            f.setPointSize(6);
            Canvas.setFont(f);
            Canvas.setFontColor(Qt::black);
            const int h = GetMyTextHeight(Canvas, text);
            writeAt(Canvas, PageWidth / 2 - GetMyTextWidth(Canvas, text) / 2, PageHeight - h, text);
            // A footnote 20 pixels high takes 30 off the content, which leaves half a line of
            // space above it.
            Content.BotY -= RealToInt::truncToInt(1.5 * h);
            Canvas.setFont(callerFont);
        }
        return;
    }

    TBorderInputs in;
    in.Printer = Printer;
    in.PDF = PDF;
    in.PageOffset = PageOffset;
    in.Device = Device;
    in.PageAndDate = PageAndDate;
    in.RefNo = RefNo;
    in.JobText = JobText;
    in.StartupPath = StartupPath;
    in.Settings = &Settings;
    in.TodaysDate = TodaysDate;
    in.Now = Now;

    const bool colour = Settings.GetPrintColor();
    setPenColour(Canvas, colour ? Green : QColor(Qt::black));
    Canvas.setBrushColor(Qt::white);
    Canvas.setBrushStyle(Qt::NoBrush);
    int offset = 10;
    int physicalWidth = PageWidth;
    if (PDF) {
        // The PDF's own pixel size replaces the caller's. This has to precede the filling of
        // in.PageHeight, from which the logo's inset is taken.
        const QSize s = PDF->pageSizePixels();
        PageHeight = s.height();
        PageWidth = s.width();
        physicalWidth = PageWidth;
    }
    // the printer object gives its pages from the printable area's origin:
    // its offset is that of the PDF target
    in.PageHeight = PageHeight;
    in.PageWidth = PageWidth;
    const int P = px(Canvas, 5);
    setPenWidth(Canvas, P);
    const int small = smallHeight();

    int left = 0, top = 0, right = 0, bottom = 0;
    const bool printing = (Printer && Printer->Printing()) || PDF;
    if (landscapePage(in)) {
        left = px(Canvas, 10) + 2 * P;
        // On a landscape page the left margin setting goes to the top and the right one is not
        // used. The max keeps top from falling below 2 * P.
        top = std::max(offset, px(Canvas, L)) - offset + 2 * P;
        right = PageWidth - 2 * P;
        bottom = PageHeight - 2 * P - small;
    } else {
        const int page = currentPageNumber(in);
        const bool mirrored = Settings.GetPrintBothSideOfPage() && page % 2 == 0;
        if (!mirrored) {
            if (printing) {
                // With P = 5, px(L) = 236, px(R) = 118 and a width of 2400, left is max(10, 226) +
                // 20 = 246 and right is min(2400, 2272) - 20 = 2252.
                left = std::max(offset, px(Canvas, L) - offset) + 4 * P;
                right = std::min(PageWidth, physicalWidth - offset - px(Canvas, R)) - 4 * P;
            } else {
                left = px(Canvas, 10);
                right = PageWidth;
            }
        } else if (printing) {
            // Even pages of a two-sided print swap the margins: the same numbers give right = 2400
            // - 236 - 10 - 20 = 2134 and left = 108 + 20 = 128.
            right = physicalWidth - px(Canvas, L) - offset - 4 * P;
            left = std::max(0, std::max(PageWidth + offset - physicalWidth, px(Canvas, R) - offset)) + 4 * P;
        } else {
            left = px(Canvas, 10);
            right = PageWidth;
        }
        top = px(Canvas, 10) + 2 * P;
        bottom = PageHeight - 2 * P - small;
    }

    if (Settings.GetRoundBorders())
        Canvas.roundRect(left, top, right, bottom, PageHeight / 20, PageHeight / 20);
    else
        Canvas.rectangle(left, top, right, bottom);

    if (!jobFile.trimmed().isEmpty()) {
        const QString text = jobFile + JobFileExtension;
        QFont f = Canvas.font();
        f.setPointSize(6);
        Canvas.setFont(f);
        Canvas.setFontColor(Qt::black);
        writeAt(Canvas, (left + right) / 2 - GetMyTextWidth(Canvas, text) / 2, bottom + P, text);
        Canvas.setFont(callerFont);
    }

    setPenWidth(Canvas, px(Canvas, 2));
    // PrintHeader replaces this BotY with the bottom of what it printed, so the 290 does not limit
    // the block.
    PrintLocRec header = CreateRect(left, top, right, top + px(Canvas, 290));
    PrintHeader(Canvas, header, Device, in);
    const int h = GetMyTextHeight(Canvas, QStringLiteral("H"));
    int y = header.BotY + h / 2;
    setPenWidth(Canvas, px(Canvas, 5));
    NewKelvraGraf::DrawLine(Canvas, QPoint(left, y), QPoint(right, y), Canvas.pen().color(), Canvas.pen().width(),
                            Qt::SolidLine);
    setPenWidth(Canvas, px(Canvas, 2));
    y += h / 2;
    setPenColour(Canvas, Qt::black);
    // The content starts about one line below the title block, with the rule halfway, and ends one
    // line above the frame.
    Content = CreateRect(left + px(Canvas, 10), y, right - px(Canvas, 10), bottom - h);
    Canvas.setBrushStyle(brushStyle);
    Canvas.setBrushColor(brushColour);
    Canvas.setFont(callerFont);
}

} // namespace KelvraCompBorderUnit
