/*
 * Draws the frame, title block and stamps of a printed page and works out the rectangle left for
 * its content. PrintOutBorder picks the canvas, derives the frame from page size and orientation,
 * and hands the gathered texts to PrintHeader, whose returned bottom edge decides where the
 * content starts. PrintPreliminary then lays its grey stamps in that area before the caller draws
 * there. Text is measured in the canvas's current font, so the font has to be set before
 * measuring. InstallSuitePageBorder registers the same drawing as a callback and converts the
 * resulting area to the caller's form.
 */
#include "printouts/TakeOffPrintUnit.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/TDateTime.h"
#include "drawing/forms/KXStdBorder.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using TakeOffPrintUnitPages::boundedPicture;
using TakeOffPrintUnitPages::dots;
using TakeOffPrintUnitPages::metafilePicture;
using TakeOffPrintUnitPages::PrinterInstalled;

namespace TakeOffPrintUnit {

namespace {

const QColor Teal(0, 128, 128);
const QColor Maroon(128, 0, 0);
const QColor Red(255, 0, 0);
const QColor StampGrey(220, 220, 220);

// Keeps the canvas's font, pen, brush and font colour for the call.
class CanvasState {
public:
    explicit CanvasState(KXCanvas& canvas)
        : m_canvas(canvas), m_font(canvas.font()), m_pen(canvas.pen()), m_brushStyle(canvas.brushStyle()),
          m_brushColor(canvas.brushColor()), m_fontColor(canvas.fontColor())
    {
    }
    // Runs on every way out of the scope, so the drawing functions can return early without
    // restoring anything themselves.
    ~CanvasState()
    {
        m_canvas.setFont(m_font);
        m_canvas.setPen(m_pen);
        m_canvas.setBrushStyle(m_brushStyle);
        m_canvas.setBrushColor(m_brushColor);
        m_canvas.setFontColor(m_fontColor);
    }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

private:
    // Held by reference: the canvas has to outlive this object, because the destructor still
    // writes to it.
    KXCanvas& m_canvas;
    QFont m_font;
    QPen m_pen;
    Qt::BrushStyle m_brushStyle;
    QColor m_brushColor;
    QColor m_fontColor;
};

// Changes size and weight only; family and italics stay as they are. The floor of 1 matters
// because Qt refuses point sizes of 0 or less, and a font set in pixels reports its point size as
// -1.
void setFontSize(KXCanvas& canvas, int points, bool bold)
{
    QFont f = canvas.font();
    f.setPointSize(std::max(1, points));
    f.setBold(bold);
    canvas.setFont(f);
}

PrintLocRec CreateRect(int TopX, int TopY, int BotX, int BotY)
{
    PrintLocRec r;
    r.TopX = TopX;
    r.TopY = TopY;
    r.BotX = BotX;
    r.BotY = BotY;
    return r;
}

// Gives the left x that centres the text on X in the font set at the time of the call. With X 500
// and a text 120 wide the text starts at 440.
int SetTextAboutCentre(const KXCanvas& canvas, int X, const QString& text)
{
    return X - GetMyTextWidth(canvas, text) / 2;
}

// One line at (x, y); gives the Y of the next line.
int writeAt(KXCanvas& canvas, int x, int y, const QString& text, const QString& align = QString())
{
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotY = y;
    return GotoTxy(canvas, loc, text, align);
}

// The builder-and-job text with its labels regular and its values bold,
// written piece by piece from x; gives the Y of the next line.
int writeLabelled(KXCanvas& canvas, int x, int y, const QStringList& pieces)
{
    // Pieces alternate label, value, label, value, so an odd index means bold. All pieces share
    // the same y, and the largest returned Y counts as the next line.
    int next = y;
    int at = x;
    for (int i = 0; i < pieces.size(); ++i) {
        setFontSize(canvas, canvas.font().pointSize(), i % 2 == 1);
        PrintLocRec loc;
        loc.TopX = at;
        loc.TopY = y;
        loc.BotY = y;
        loc.BotX = at;
        next = std::max(next, GotoTxy(canvas, loc, pieces.at(i)));
        // BotX started at the piece's own x and is read back after the write as the place where
        // the next piece begins.
        at = loc.BotX;
    }
    setFontSize(canvas, canvas.font().pointSize(), false);
    return next;
}

// Measures with the same alternation of regular and bold as writeLabelled; the two must agree, or
// the centred line shifts sideways. The font is left regular.
int labelledWidth(KXCanvas& canvas, const QStringList& pieces)
{
    int w = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        setFontSize(canvas, canvas.font().pointSize(), i % 2 == 1);
        w += GetMyTextWidth(canvas, pieces.at(i));
    }
    setFontSize(canvas, canvas.font().pointSize(), false);
    return w;
}

// Cuts a half of the line into label and value pieces: the labels
// "Builder : " and "Job : " regular, everything else bold.
QStringList labelPieces(const QString& text)
{
    // The trailing blank is part of each label, so "Job :" at the very end of a text is taken as a
    // value, not as a label.
    static const QStringList labels = {QStringLiteral("Builder : "), QStringLiteral("Job : ")};
    QStringList pieces;
    QString value;
    int i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const QString& label : labels) {
            if (text.mid(i, label.size()) == label) {
                // Keeps labels at even and values at odd positions. "Builder : Smith, Job : 12"
                // becomes "Builder : ", "Smith, ", "Job : ", "12". Two labels in a row get an
                // empty value between them, and text before the first label gets an empty label in
                // front.
                if (pieces.size() % 2 == 1 || !value.isEmpty()) {
                    if (pieces.size() % 2 == 0)
                        pieces.append(QString());
                    pieces.append(value);
                }
                value.clear();
                pieces.append(label);
                i += static_cast<int>(label.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            value.append(text.at(i++));
    }
    // Text after the last label, or a text without labels: "at 5 Elm St" gives an empty label and
    // the whole text as a bold value. An empty text gives no pieces.
    if (!value.isEmpty()) {
        if (pieces.size() % 2 == 0)
            pieces.append(QString());
        pieces.append(value);
    }
    return pieces;
}

// Tries the metafiles first and the JPEGs after them, the newer name before the old one in both
// cases. A null image means there is no logo, and PrintHeader then leaves its place blank.
QImage logoPicture(const QString& SystemPath, bool printInColour)
{
    auto existing = [&](const QString& name) {
        const QString path = SuitePaths::resolve(SystemPath, name);
        return QFileInfo(path).isFile() ? path : QString();
    };
    QString metafile = existing(LogoMetafile);
    // The black and white file replaces the coloured one only if it exists; otherwise a page
    // without colour still gets the coloured metafile.
    if (!printInColour && !existing(LogoMetafileBlackWhite).isEmpty())
        metafile = existing(LogoMetafileBlackWhite);
    if (metafile.isEmpty())
        metafile = existing(LogoMetafileOld);
    if (!metafile.isEmpty()) {
        const QImage picture = metafilePicture(metafile);
        if (!picture.isNull())
            return picture;
    }
    // without a metafile (or without a way to read one) the JPEG stands in
    QString jpeg = existing(LogoJpeg);
    if (jpeg.isEmpty())
        jpeg = existing(LogoJpegOld);
    if (jpeg.isEmpty())
        return QImage();
    QImage picture;
    if (!picture.load(jpeg, "JPG"))
        return QImage();
    return boundedPicture(picture);
}

// Everything PrintHeader prints, gathered beforehand by PrintOutBorder, so the drawing code needs
// no null checks on client or system data. An empty regNo or reference takes up no line.
struct TitleTexts {
    bool printInColour = false;
    QString pageText;
    QString dateText;
    QString specifier;
    QString regNo;
    QString reference;
    QString builder;
    QString job;
    SupplierDetails company;
    QString copyright;
};

// Text cut at blanks into lines of at most Width in the canvas's font; a
// word wider than that stands on a line of its own.
QStringList wrapToWidth(KXCanvas& canvas, const QString& Text, int Width)
{
    QStringList lines;
    QString line;
    // Empty parts are skipped, so a run of blanks shrinks to a single one in the output.
    for (const QString& word : Text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // Only a line that already holds a word can be closed. With Width 100, words of 60, 30 and
        // 50 and blanks of 5, the first two share a line (95) and the third starts a new one.
        if (!line.isEmpty() && GetMyTextWidth(canvas, longer) > Width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // An empty text still gives one empty line, so the result is never an empty list.
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

// Fills the right column, then the centre column, then the logo, and returns the lower end of the
// two text columns. The logo does not count, since it is fitted to the height they reach. Of Area
// only TopX, TopY and BotX are used.
int PrintHeader(KXCanvas& canvas, const PrintLocRec& Area, const TitleTexts& t, const QString& SystemPath)
{
    const QFont saved = canvas.font();
    QFont f = canvas.font();
    f.setPointSize(8);
    f.setBold(false);
    f.setItalic(false);
    canvas.setFont(f);
    canvas.setFontColor(Qt::black);
    // Height of a line at 8 point; it has to be measured after the font is set above.
    const int h = GetMyTextHeight(canvas, QStringLiteral("H"));
    int lowest = Area.TopY;

    // right column
    QStringList texts = {t.pageText, t.dateText, t.specifier};
    if (!t.regNo.isEmpty())
        texts << QStringLiteral("Reg. No. : ") + t.regNo;
    int widest = 0;
    for (const QString& s : texts)
        widest = std::max(widest, GetMyTextWidth(canvas, s));
    // The reference is printed bold, so it is measured bold too; its regular width would make the
    // column too narrow.
    if (!t.reference.isEmpty()) {
        setFontSize(canvas, 8, true);
        widest = std::max(widest, GetMyTextWidth(canvas, QStringLiteral("Reference : ") + t.reference));
        setFontSize(canvas, 8, false);
    }
    const int rightX = Area.BotX - widest - 4 * GetMyTextWidth(canvas, QStringLiteral("W"));
    PrintLocRec loc;
    loc.TopX = rightX;
    loc.TopY = Area.TopY + h / 2;
    loc.BotY = loc.TopY;
    GotoTxy(canvas, loc, t.pageText, QStringLiteral("|:"));
    for (int i = 1; i < texts.size(); ++i)
        GotoTxy(canvas, loc, texts.at(i), QStringLiteral(":"));
    if (!t.reference.isEmpty()) {
        setFontSize(canvas, 8, true);
        GotoTxy(canvas, loc, QStringLiteral("Reference : ") + t.reference, QStringLiteral(":"));
        setFontSize(canvas, 8, false);
    }
    setFontSize(canvas, 6, false);
    canvas.setFontColor(t.printInColour ? Maroon : QColor(Qt::black));
    // the copyright line is wider than the column on most pages: it goes on
    // as many lines as it needs to stay inside the frame
    const int copyrightWidth = Area.BotX - 2 * GetMyTextWidth(canvas, QStringLiteral("W")) - loc.TopX;
    for (const QString& line : wrapToWidth(canvas, t.copyright, copyrightWidth))
        GotoTxy(canvas, loc, line);
    setFontSize(canvas, 8, false);
    canvas.setFontColor(Qt::black);
    lowest = std::max(lowest, loc.TopY);

    // centre column
    const int X = Area.TopX + (Area.BotX - Area.TopX) / 2;
    int y = Area.TopY + RealToInt::truncToInt(0.2 * h);
    setFontSize(canvas, 16, true);
    canvas.setFontColor(t.printInColour ? Maroon : QColor(Qt::black));
    y = writeAt(canvas, SetTextAboutCentre(canvas, X, t.company.Company), y, t.company.Company);
    setFontSize(canvas, 8, false);
    canvas.setFontColor(Qt::black);
    // A blank subheading is skipped altogether, so the address moves up in its place.
    if (!t.company.SubHeading.trimmed().isEmpty())
        y = writeAt(canvas, SetTextAboutCentre(canvas, X, t.company.SubHeading), y, t.company.SubHeading);
    const QString address = t.company.Address + u' ' + t.company.Suburb + u' ' + t.company.State + u' ' +
                            t.company.PostCode;
    y = writeAt(canvas, SetTextAboutCentre(canvas, X, address), y, address);
    canvas.setFontColor(Red);
    // Labels only the parts that are present: with no phone and fax 123 the line is "Fax : 123",
    // and with both there are four blanks between them.
    auto joined = [](const QString& firstLabel, const QString& first, const QString& secondLabel,
                     const QString& second) {
        QString s;
        if (!first.isEmpty())
            s = firstLabel + first;
        if (!second.isEmpty())
            s += (s.isEmpty() ? QString() : QStringLiteral("    ")) + secondLabel + second;
        return s;
    };
    const QString phone =
        joined(QStringLiteral("Phone : "), t.company.Phone, QStringLiteral("Fax : "), t.company.Fax);
    y = writeAt(canvas, SetTextAboutCentre(canvas, X, phone), y, phone);
    const QString mobile =
        joined(QStringLiteral("mobile : "), t.company.Mobile, QStringLiteral("email : "), t.company.Email);
    y = writeAt(canvas, SetTextAboutCentre(canvas, X, mobile), y, mobile);
    canvas.setFontColor(Qt::black);

    // builder and job
    if (!t.builder.isEmpty() || !t.job.isEmpty()) {
        QString line;
        if (!t.builder.isEmpty())
            line = QStringLiteral("Builder : ") + t.builder + QStringLiteral(",  ");
        line += QStringLiteral("Job : ") + t.job;
        const int lineWidth = GetMyTextWidth(canvas, line);
        // Tests whether a line centred on X ends before the right column. With X 1000 and rightX
        // 1520 a width of 1040 still fits and 1042 does not.
        auto fits = [&](int width) { return X + width / 2 <= rightX; };
        if (fits(lineWidth)) {
            QStringList pieces;
            if (!t.builder.isEmpty())
                pieces << QStringLiteral("Builder  :  ") << t.builder + QStringLiteral(",   ");
            pieces << QStringLiteral("Job  :  ") << t.job;
            y = writeLabelled(canvas, X - labelledWidth(canvas, pieces) / 2, y, pieces);
        } else {
            QStringList halves;
            const QString builderLine = QStringLiteral("Builder : ") + t.builder;
            const QString jobLine = QStringLiteral("Job : ") + t.job;
            // The break between builder and job is preferred, but only when both are given and the
            // wider one fits. Otherwise SplitBuilderAndJob chooses the place, and its halves are
            // not measured again.
            if (!t.builder.isEmpty() && !t.job.isEmpty() &&
                fits(std::max(GetMyTextWidth(canvas, builderLine), GetMyTextWidth(canvas, jobLine))))
                halves = {builderLine, jobLine};
            else
                halves = SplitBuilderAndJob(line);
            for (const QString& half : halves) {
                // A half can start in the middle of a value, so its labels are searched for again
                // to get the regular and bold parts right.
                const QStringList pieces = labelPieces(half);
                y = writeLabelled(canvas, X - labelledWidth(canvas, pieces) / 2, y, pieces);
            }
        }
    }
    lowest = std::max(lowest, y);

    // logo
    const QImage logo = logoPicture(SystemPath, t.printInColour);
    // Drawn last because its height follows from the text columns. The picture is stretched into a
    // box twice as wide as high, whatever its own proportions, and left out when no height
    // remains.
    if (!logo.isNull()) {
        const int left = Area.TopX + dots(canvas, 15);
        const int top = Area.TopY + dots(canvas, 30) + 2;
        const int bottom = lowest - dots(canvas, 5);
        if (bottom > top)
            canvas.stretchDraw(QRect(left, top, 2 * (bottom - top), bottom - top), logo);
    }
    canvas.setFont(saved);
    return lowest;
}

} // namespace

SupplierDetails ReadSupplierDetails()
{
    const TKXIniFile ini(SuitePaths::programFile(SupplierDetailsFileName));
    // A missing key falls back to an empty text, so the fields need no further check.
    auto read = [&](const char* key) { return ini.ReadString(SupplierDetailsSection, QLatin1String(key), QString()); };
    SupplierDetails d;
    d.Company = read("Company");
    d.SubHeading = read("SubHeading");
    d.Address = read("Address");
    d.Suburb = read("Suburb");
    d.State = read("State");
    d.PostCode = read("PostCode");
    d.Phone = read("Phone");
    d.Fax = read("Fax");
    d.Mobile = read("Mobile");
    d.Email = read("Email");
    d.Copyright = read("Copyright");
    return d;
}

QStringList SplitBuilderAndJob(const QString& line)
{
    const int at = static_cast<int>(line.indexOf(QStringLiteral(" at ")));
    // The second half keeps its "at": "Job : House at 5 Elm St" gives "Job : House" and "at 5 Elm
    // St". Only the first " at " counts.
    if (at >= 0)
        return {line.left(at), line.mid(at + 1)};
    const int middle = static_cast<int>(line.size()) / 2;
    int best = -1;
    for (int i = 0; i < line.size(); ++i) {
        // Finds the blank closest to the middle; on a tie the earlier one stays. In "abc de fgh"
        // the middle is 5 and the blanks are at 3 and 6, so the halves are "abc de" and "fgh".
        if (line.at(i) == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    }
    // Without a blank the line comes back whole, so callers must accept a list of one.
    if (best < 0)
        return {line};
    return {line.left(best), line.mid(best + 1)};
}

PrintLocRec PrintOutBorder(TKELVRAPrinter* Printer, KXPdfDocument* PDFDoc, KXCanvas* Canvas, int PageHeight,
                           int PageWidth, int PageNumberOffset, const QString& SystemPath,
                           const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData)
{
    PrinterInstalled installed(Printer);
    KXCanvas* target = PDFDoc ? &PDFDoc->canvas() : Canvas;
    if (!target && Printer)
        target = &Printer->GetCanvas();
    // With nothing to draw on, the caller gets a default record instead of an area.
    if (!target)
        return PrintLocRec{};
    KXCanvas& canvas = *target;
    // Undoes the pen, brush and font changes made below when the function returns.
    CanvasState keep(canvas);

    const bool printInColour = SystemData && SystemData->GetPrintInColor();
    // A PDF page takes precedence, so a printer that happens to be printing does not affect its
    // page number or offsets.
    const bool printerPrinting = !PDFDoc && Printer && Printer->Printing();
    const bool printing = PDFDoc || printerPrinting;

    canvas.setBrushStyle(Qt::NoBrush);
    canvas.setBrushColor(Qt::white);
    const int p = dots(canvas, 5);
    canvas.setPen(QPen(printInColour ? Teal : QColor(Qt::black), p));

    // page size and the printer's printable offset
    int pageHeight = PageHeight;
    int pageWidth = PageWidth;
    int offsetX = 0;
    int physicalWidth = 0;
    bool landscape = false;
    if (PDFDoc) {
        const QSize size = PDFDoc->pageSizePixels();
        pageHeight = size.height();
        pageWidth = size.width();
        landscape = size.width() > size.height();
    } else if (Printer) {
        try {
            // If either measure is 0, both are taken from the printer, so a single given value is
            // not kept.
            if (pageHeight == 0 || pageWidth == 0) {
                pageHeight = Printer->GetPageHeight();
                pageWidth = Printer->GetPageWidth();
            }
            landscape = Printer->GetOrientation() == poLandscape;
            if (printerPrinting) {
                // Only a paged Qt device can tell its margins; with another device the offset
                // stays 0 and the physical width falls back to the page width below.
                if (auto* device = dynamic_cast<QPagedPaintDevice*>(Printer->GetHandle())) {
                    const int dpi = device->logicalDpiX();
                    const QPageLayout layout = device->pageLayout();
                    // Width of the strip at the left of the paper that the printer cannot reach,
                    // in device pixels.
                    offsetX = layout.paintRectPixels(dpi).left() - layout.fullRectPixels(dpi).left();
                    physicalWidth = layout.fullRectPixels(dpi).width();
                }
            }
        } catch (const EPrinter&) {
            // no usable printer: the page size given (or none) stands
        }
    }
    if (physicalWidth == 0)
        physicalWidth = pageWidth;

    QFont f = canvas.font();
    f.setPointSize(8);
    canvas.setFont(f);
    const int h8 = GetMyTextHeight(canvas, QStringLiteral("H"));
    int Left = 0;
    int Top = 0;
    int Right = 0;
    // Leaves room under the frame for the file name at 8 point. With pageHeight 3000, p 10 and h8
    // 40 the frame ends at 2940, and the name written at Bottom + p fills 2950 to 2990.
    const int Bottom = pageHeight - 2 * p - h8;
    if (landscape) {
        Left = dots(canvas, 10) + 2 * p;
        // In landscape the wide margin and the printer's offset go to the top edge; in portrait
        // they go to the left.
        Top = dots(canvas, 100) + 2 * p - offsetX;
        Right = pageWidth - 2 * p;
    } else if (printing) {
        // The margin is meant from the paper's edge while x counts from the printable area, hence
        // the subtraction. If dots gives 100, p is 10 and the offset 40, Left is 80, which lies
        // 120 from the edge of the paper.
        Left = dots(canvas, 100) + 2 * p - offsetX;
        // The smaller of the page's right edge and the paper's right margin wins. With pageWidth
        // 2400, physicalWidth 2480, offset 40 and a margin of 100, that is min(2400, 2340) - 20 =
        // 2320.
        Right = std::min(pageWidth, physicalWidth - offsetX - dots(canvas, 100)) - 2 * p;
        Top = dots(canvas, 10) + 2 * p;
    } else {
        Left = dots(canvas, 10);
        Right = pageWidth;
        Top = dots(canvas, 10) + 2 * p;
    }

    const int corner = pageHeight / 20;
    // A PDF canvas goes through the ordinary call; for other targets the base class's routine is
    // named outright, so an override in a derived canvas is not used.
    if (canvas.target() == KXCanvas::Target::Pdf)
        canvas.roundRect(Left, Top, Right, Bottom, corner, corner);
    else
        canvas.KXCanvas::roundRect(Left, Top, Right, Bottom, corner, corner);

    if (SystemData) {
        const QString file = SystemData->GetLastFilePath() + SystemData->GetLastFileName();
        if (!file.isEmpty()) {
            const QString text = file + QStringLiteral(".TCT");
            writeAt(canvas, Left + (Right - Left) / 2 - GetMyTextWidth(canvas, text) / 2, Bottom + p, text);
        }
    }

    TitleTexts t;
    t.printInColour = printInColour;
    t.pageText = QStringLiteral("          Page : ");
    // A printer gives its running page number, and a PDF its page count, which makes the page
    // being drawn the last one. On a plain canvas the number stays blank.
    if (printerPrinting)
        t.pageText += QString::number(Printer->PageNumber() + PageNumberOffset);
    else if (PDFDoc)
        t.pageText += QString::number(PDFDoc->pageCount() + PageNumberOffset);
    // Today's date stands unless the job carries a print date; 0.0 counts as none, and a value
    // that gives no valid date is ignored.
    QDate date = QDate::currentDate();
    if (ClientData && ClientData->GetPrintDate() != 0.0) {
        const QDate stored = DateTimeValue::toDate(ClientData->GetPrintDate());
        if (stored.isValid())
            date = stored;
    }
    // d/m/yyyy whatever the locale
    t.dateText = QStringLiteral("Date : %1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
    const SupplierDetails supplier = ReadSupplierDetails();
    t.copyright = supplier.Copyright;
    if (SystemData) {
        const QString detailer = ClientData ? ClientData->GetDetailerName() : QString();
        t.specifier = QStringLiteral("Specifier : ") + detailer;
        // The registration number belongs to the suite's own user, so it is printed only when the
        // detailer's name matches that user exactly.
        if (detailer == SystemData->GetUserDetailsUserStr_())
            t.regNo = SystemData->GetUserDetailsRegNo();
        t.company.Company = SystemData->GetUserDetailsCompany();
        t.company.SubHeading = SystemData->GetUserDetailsSubHeading();
        t.company.Address = SystemData->GetUserDetailsAddress();
        t.company.Suburb = SystemData->GetSuburb();
        t.company.State = SystemData->GetUserDetailsState();
        t.company.PostCode = SystemData->GetUserDetailsPostCode();
        t.company.Phone = SystemData->GetUserDetailsPhone();
        t.company.Fax = SystemData->GetUserDetailsFax();
        t.company.Mobile = SystemData->GetMobile();
        t.company.Email = SystemData->GetEmailaddress_();
    } else {
        t.company = supplier;
    }
    if (ClientData) {
        t.reference = ClientData->GetReference();
        t.builder = ClientData->GetBuilderName();
        t.job = ClientData->GetJobName();
        // The " at " put in here is where SplitBuilderAndJob later cuts a line that is too long.
        // An address without a job name is not printed.
        if (!t.job.isEmpty() && !ClientData->GetJobAddress().isEmpty())
            t.job += QStringLiteral(" at ") + ClientData->GetJobAddress();
    }

    canvas.setPen(QPen(canvas.pen().color(), dots(canvas, 2)));
    // The lower edge is only nominal: PrintHeader goes by the height of its texts, and its result
    // is used from here on.
    const PrintLocRec title = CreateRect(Left, Top, Right, Top + dots(canvas, 290));
    const int titleBottom = PrintHeader(canvas, title, t, SystemPath);

    const int h = GetMyTextHeight(canvas, QStringLiteral("H"));
    // The rule is drawn half a line below the title block and the content starts half a line below
    // that. With titleBottom 400 and h 40 the rule is at 420 and the content at 440.
    int Y = titleBottom + h / 2;
    NewKelvraGraf::DrawLine(canvas, QPoint(Right, Y), QPoint(Left, Y), Qt::black, dots(canvas, 2), Qt::SolidLine);
    Y += h / 2;

    const PrintLocRec result = CreateRect(Left + dots(canvas, 10), Y, Right, Bottom - h);
    // Stamped before the area is returned, so whatever the caller draws there lands on top of the
    // grey text.
    if (ClientData)
        PrintPreliminary(Printer, PDFDoc, &canvas, false, result, SystemData, ClientData);
    return result;
}

void PrintPreliminary(TKELVRAPrinter* Printer, KXPdfDocument* PDFDoc, KXCanvas* Canvas, bool Repeat,
                      const PrintLocRec& Area, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData)
{
    if (!ClientData)
        return;
    const bool preliminary = ClientData->GetPreliminary();
    const bool amendment = ClientData->GetAmmendment();
    const bool copyright = ClientData->GetCopyright();
    if (!preliminary && !amendment && !copyright)
        return;
    PrinterInstalled installed(Printer);
    KXCanvas* target = PDFDoc ? &PDFDoc->canvas() : Canvas;
    if (!target && Printer)
        target = &Printer->GetCanvas();
    if (!target)
        return;
    KXCanvas& canvas = *target;
    // The size is read before the font is changed, since the second stamp line starts from it. A
    // font set in pixels reports no positive point size, and 8 stands in.
    const int callerSize = canvas.font().pointSize() > 0 ? canvas.font().pointSize() : 8;
    CanvasState keep(canvas);

    canvas.setFontColor(StampGrey);
    QFont f = canvas.font();
    f.setFamily(QStringLiteral("ARIAL NARROW"));
    f.setPointSize(20);
    f.setBold(false);
    canvas.setFont(f);
    const double dx = Area.BotX - Area.TopX;
    const double dy = Area.BotY - Area.TopY;
    // Two thirds of the area's diagonal. For 1500 by 2000 the diagonal is 2500 and L about 1667,
    // so a stamp grows to about 1333 wide.
    const double L = 2.0 / 3.0 * std::sqrt(dx * dx + dy * dy);
    const int limit = PDFDoc || canvas.target() == KXCanvas::Target::Pdf ? 39 : 79;
    auto grow = [&](const QString& text, double width) {
        QFont g = canvas.font();
        // Enlarges one point at a time and never shrinks. The size is checked before it is raised,
        // so it can end one above the limit: 40 for PDF, 80 elsewhere. The limit also ends the
        // loop when the width cannot be reached.
        while (GetMyTextWidth(canvas, text) < width && g.pointSize() <= limit) {
            g.setPointSize(g.pointSize() + 1);
            canvas.setFont(g);
        }
    };

    if (preliminary || amendment) {
        // With both flags set, "PRELIMINARY" wins and no amendment stamp is printed.
        const QString stamp = preliminary ? QStringLiteral("PRELIMINARY") : QStringLiteral("AMENDMENT");
        grow(stamp, 0.8 * L);
        const int x = Area.TopX + GetMyTextWidth(canvas, QStringLiteral("P"));
        int y = Area.TopY + (preliminary ? GetMyTextHeight(canvas, QStringLiteral("H")) : 0);
        NewKelvraGraf::PrintRotatedText(canvas, stamp, -30.0, x, y);
        if (preliminary) {
            y += GetMyTextHeight(canvas, stamp);
            QFont g = canvas.font();
            // Back to the small size first, because grow can only enlarge and would otherwise
            // start from the size of the first stamp.
            g.setPointSize(callerSize);
            canvas.setFont(g);
            const QString second = QStringLiteral("NOT FOR CONSTRUCTION");
            // The ten "W" are measured before grow changes the font, so they count at the caller's
            // size and make this line shorter than the one above.
            grow(second, 0.8 * L - GetMyTextWidth(canvas, QStringLiteral("WWWWWWWWWW")));
            NewKelvraGraf::PrintRotatedText(canvas, second, -30.0, x, y);
        }
    }

    if (copyright) {
        // f still holds the narrow regular font from before the stamps grew, so the notes have the
        // same size with or without a stamp.
        f.setPointSize(20);
        canvas.setFont(f);
        const QString company =
            SystemData ? SystemData->GetUserDetailsCompany() : ReadSupplierDetails().Company;
        const QString text = QStringLiteral("Layout copyright of ") + company;
        const int w = GetMyTextWidth(canvas, text);
        const int p = GetMyTextWidth(canvas, QStringLiteral("P"));
        const int th = GetMyTextHeight(canvas, QStringLiteral("H"));
        const int rightX = Area.BotX - p - w;
        const int leftX = Area.TopX + p;
        writeAt(canvas, rightX, Area.TopY, text);
        if (Repeat) {
            writeAt(canvas, leftX, Area.TopY, text);
            // Together with the pair at the top this gives three rows on both sides. With th 60
            // they lie 0, 360 and 720 below Area.TopY.
            for (int k : {6, 12}) {
                writeAt(canvas, leftX, Area.TopY + k * th, text);
                writeAt(canvas, rightX, Area.TopY + k * th, text);
            }
        } else {
            // Without Repeat there are two notes, both at the right: one at the top and one a line
            // above the bottom. PrintOutBorder asks for this form.
            writeAt(canvas, rightX, Area.BotY - th, text);
        }
    }
}

KXStdBorder::PrintOutBorderRoutine InstallSuitePageBorder()
{
    return KXStdBorder::setPrintOutBorder([](const PrintOutBorderCall& c) {
        KXCanvas* canvas = nullptr;
        // Wraps the caller's painter in the suite's canvas type. The wrapper is built even without
        // a painter, but the pointer then stays null, so PrintOutBorder turns to the PDF or the
        // printer.
        KXPainterCanvas painterCanvas(c.Canvas ? c.Canvas->device() : nullptr, c.Canvas);
        if (c.Canvas)
            canvas = &painterCanvas;
        const PrintLocRec area = PrintOutBorder(c.Printer, c.PdfDocument, canvas, c.Height, c.Width, c.PageNumber,
                                                c.SystemPath, c.ClientData, c.SystemData);
        // The area comes back as two corners and is handed on as position and size: TopX 100 and
        // BotX 1500 become X 100 and Width 1400. A caller that passes no Loc gets only the
        // drawing.
        if (c.Loc) {
            c.Loc->X = area.TopX;
            c.Loc->Y = area.TopY;
            c.Loc->Width = area.BotX - area.TopX;
            c.Loc->Height = area.BotY - area.TopY;
        }
    });
}

} // namespace TakeOffPrintUnit
