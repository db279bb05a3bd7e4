/*
 * Puts drawing files on a canvas and lays them out in two schedules, framed cells and a ruled
 * table. Both measure a W and an H as layout units, let PrintOutBorder return the area inside the
 * page border, then step through the details and hand their files to DrawPicture. TDetailsData
 * works as a cursor: a Set call picks the current detail, the getters read it, and a caller finds
 * it moved afterwards. On a full page newPage returns the canvas to go on with, which the layout
 * lambdas see because they capture the pointer by reference. The installed renderer and loader are
 * shared by the whole process.
 */
#include "programs/ijoist/BearixResults1.h"

#include "programs/ijoist/BearixDataClass.h"

#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/dxf/TDXF.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace BearixResults1 {

namespace {

// Holds the installed renderer in a function static, built on first use, so a setter called during
// start-up of another unit still finds it constructed. It is empty until setMetafileRenderer fills
// it.
MetafileRenderer& metafileRenderer()
{
    static MetafileRenderer renderer;
    return renderer;
}

// The horizontal layout unit in the canvas's current font. It is at least 1, so margins and
// minimum sizes made from it never collapse to zero.
int textW(const KXCanvas& c)
{
    return std::max(1, NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("W")));
}

// The vertical unit, one text line of the current font, also kept at 1 or more.
int textH(const KXCanvas& c)
{
    return std::max(1, NewKelvraGraf::GetMyTextHeight(c, QStringLiteral("H")));
}

// Only a metafile is rendered at the asked size; any other picture comes back in its own pixel
// size and the caller stretches it. A null image means there was no renderer or the file could not
// be read.
QImage loadPicture(const QString& FName, const QSize& size)
{
    if (QFileInfo(FName).suffix().compare(QStringLiteral("WMF"), Qt::CaseInsensitive) == 0) {
        const MetafileRenderer& r = metafileRenderer();
        return r ? r(FName, size) : QImage();
    }
    QImageReader reader(FName);
    // The format is judged from the file's bytes, so a picture with the wrong extension still
    // loads.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The page canvas: a new PDF page, else the printer's next page.
KXCanvas& newPage(KXCanvas& current, KXPdfDocument* PDF, TKELVRAPrinter* Printer, const TLumoraSystemData& System)
{
    // The PDF goes first when both outputs are given. The caller must continue on the returned
    // canvas, since the one it held may belong to the page before.
    if (PDF) {
        KXFont font;
        System.GetFontRec(font);
        return NewKelvraGraf::SetPDFNewPage(*PDF, false, font);
    }
    if (Printer)
        Printer->NewPage();
    return current;
}

// The full height of the page in canvas pixels, not the area inside the border; 0 when there is
// neither a PDF nor a printer.
int pageHeight(KXPdfDocument* PDF, TKELVRAPrinter* Printer)
{
    if (PDF)
        return PDF->pageSizePixels().height();
    return Printer ? Printer->GetPageHeight() : 0;
}

// Makes p the program-wide printer for the lifetime of this object and puts the earlier one back
// on every way out of the scope. A null p leaves the current printer alone.
struct PrinterSwap {
    explicit PrinterSwap(TKELVRAPrinter* p) : previous(p ? SetKELVRAPrinter(p) : nullptr), swapped(p != nullptr) {}
    ~PrinterSwap()
    {
        if (swapped)
            SetKELVRAPrinter(previous);
    }
    TKELVRAPrinter* previous;
    // Kept apart from previous, because a null previous can also mean that no printer was set
    // before, and that state has to be restored too.
    bool swapped;
};

// A drawing named in a stored file, inside the program's "DXF/" folder.
bool resolveDrawing(const QString& SystemPath, const QString& name, QString& path)
{
    return SuitePaths::resolveInside(SystemPath + QStringLiteral("DXF/"), name, &path);
}

// The location record is local, so whatever GotoTxy does to it is dropped; callers move their own
// y on after each line.
void write(KXCanvas& c, int x, int y, const QString& text)
{
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    NewKelvraGraf::GotoTxy(c, loc, text);
}

} // namespace

namespace {
DetailsLoader& detailsLoader()
{
    static DetailsLoader loader;
    return loader;
}
} // namespace

void setDetailsLoader(DetailsLoader Loader)
{
    detailsLoader() = std::move(Loader);
}

void setMetafileRenderer(MetafileRenderer Renderer)
{
    metafileRenderer() = std::move(Renderer);
}

void UseConvertedMetafiles()
{
    // An empty size or an unreadable file gives a null image, which DrawPicture takes as nothing
    // to draw. The aspect ratio is ignored because the asked size is already that of the target
    // rectangle.
    setMetafileRenderer([](const QString& Path, const QSize& Size) {
        const QImage picture = TakeOffPrintUnitPages::metafilePicture(Path);
        if (picture.isNull() || Size.isEmpty())
            return QImage();
        return picture.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

bool CanDrawMetafiles()
{
    return static_cast<bool>(metafileRenderer());
}

int CellSize(int AreaLeft, int AreaRight, int W, int Columns)
{
    // The 6 W are a margin of 3 W on each side. An area from 100 to 1100 with W 10 and 4 columns
    // gives 940 / 4 = 235. A tie goes to the even number: 900 / 8 = 112.5 becomes 112.
    return RealToInt::roundHalfEvenToInt(double(AreaRight - AreaLeft - 6 * W) / std::max(1, Columns));
}

// A DXF is drawn as vectors and needs a canvas with a live QPainter. Any other picture is loaded
// as an image, and goes through an intermediate bitmap only on its way to a PDF or a paged device.
// Each failure returns before anything is drawn, so the caller's canvas stays as it was.
void DrawPicture(KXCanvas& Canvas, KXPdfDocument* PDF, const PrintLocRec& Rect, const QString& FName,
                 bool Proportional)
{
    if (FName.isEmpty() || !QFileInfo(FName).isFile())
        return;
    // With a PDF the Canvas argument is not used at all; the drawing goes to the document's
    // current page.
    KXCanvas& target = PDF ? PDF->canvas() : Canvas;
    auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(&target);
    if (QFileInfo(FName).suffix().compare(QStringLiteral("DXF"), Qt::CaseInsensitive) == 0) {
        if (!painterCanvas || !painterCanvas->painter())
            return;
        TDXF dxf;
        if (!dxf.load(FName))
            return;
        // the detail on a white ground of its rectangle, and nothing outside it
        QPainter* painter = painterCanvas->painter();
        // QRect built from two points includes both corners, while BotX and BotY lie just outside
        // the rectangle, hence the 1 taken off. TopX 10 and BotX 110 give a width of 100.
        const QRect ground(QPoint(Rect.TopX, Rect.TopY), QPoint(Rect.BotX - 1, Rect.BotY - 1));
        if (ground.width() <= 0 || ground.height() <= 0)
            return;
        // The save and restore pair keeps the clip and whatever the drawing sets on the painter
        // away from the text and lines that the schedules draw next.
        painter->save();
        painter->fillRect(ground, Qt::white);
        // A clip already set is narrowed, not replaced, so the drawing cannot escape an outer
        // limit. Without clipping there is nothing to intersect with, and the ground becomes the
        // clip itself.
        painter->setClipRect(ground, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        dxf.SetWindowInfo(painter, PDF != nullptr || target.target() == KXCanvas::Target::Pdf,
                          Rect, 1.0, Proportional, -1, QColor(0xFF, 0xFF, 0xFF));
        dxf.setBounds(Rect);
        dxf.draw();
        painter->restore();
        return;
    }
    const QRect box(QPoint(Rect.TopX, Rect.TopY), QPoint(Rect.BotX - 1, Rect.BotY - 1));
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // a PDF page, or the printer's (which may be writing a PDF file)
    const bool toPdf = PDF != nullptr || target.target() == KXCanvas::Target::Pdf
                       || (painterCanvas && dynamic_cast<QPagedPaintDevice*>(painterCanvas->device()));
    QSize size = box.size();
    if (toPdf) {
        // a 300 pixels-per-inch bitmap of the rectangle's size on the page
        const double r = std::max(1, target.logicalDpiY());
        // Converts page pixels to 300 per inch: a box 1200 wide on a page of 600 per inch gives a
        // bitmap 600 wide.
        size = QSize(RealToInt::roundHalfEvenToInt(300.0 * box.width() / r),
                     RealToInt::roundHalfEvenToInt(300.0 * box.height() / r));
        // A side that rounds to 0 cannot hold a bitmap, and the upper limit bounds the memory one
        // picture can take.
        if (size.width() < 1 || size.height() < 1 || size.width() > 20000 || size.height() > 20000)
            return;
    }
    const QImage picture = loadPicture(FName, size);
    if (picture.isNull())
        return;
    // On screen, or without a painter to set hints on, the canvas does the stretching itself.
    if (!toPdf || !painterCanvas || !painterCanvas->painter()) {
        target.stretchDraw(box, picture);
        return;
    }
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(11811); // 300 per inch
    bitmap.setDotsPerMeterY(11811);
    // A new QImage has undefined contents, and RGB32 has no alpha; the white fill is what shows
    // through transparent parts of the picture.
    bitmap.fill(Qt::white);
    {
        // This painter has to end before the bitmap is drawn on the page, which is what the inner
        // block is for.
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), picture);
    }
    QPainter* painter = painterCanvas->painter();
    painter->save();
    painter->setRenderHint(QPainter::LosslessImageRendering); // Flate, not JPEG
    painter->drawImage(box, bitmap);
    painter->restore();
}

// Works through one pass for each group. A pass gathers its records, loads the group into Details,
// then places the cells from left to right and from top to bottom. The screen picture stacks the
// groups in one column tracked by bottom, while printing starts each further group on a new page.
// Layout is written only in screen mode and PageRect only in print mode.
void PrintSelectedSchedule(bool AllGroups, bool Roof, bool Floor, bool Special, bool Ivarta, bool Office,
                           KXCanvas& Canvas, PrintLocRec& Layout, QChar Mode, const QString& SystemPath,
                           TSelectedData& Selected, const TLumoraSystemData& System, TDetailsData& Details,
                           TKELVRAPrinter* Printer, KXPdfDocument* PDF, int BorderOption,
                           const TLumoraClientdata* Client, PrintLocRec& PageRect)
{
    // Declared first so that it is destroyed last, after all drawing of this call.
    const PrinterSwap swap(Printer);
    const bool print = Mode == u'P';
    // On screen a given PDF is ignored and everything goes to Canvas.
    KXCanvas* canvas = PDF && print ? &PDF->canvas() : &Canvas;
    const int W = textW(*canvas);
    const int H = textH(*canvas);

    struct Pass {
        bool roof, floor, special, ivarta;
    };
    std::vector<Pass> passes;
    if (AllGroups) {
        passes.push_back({true, false, false, false});
        passes.push_back({false, true, false, false});
        if (Office)
            passes.push_back({false, false, true, false});
        passes.push_back({false, false, false, true});
    } else {
        // More than one flag may be set here. The pass then takes records of any of these groups,
        // and its heading names the first that is set, in the order roof, floor, special, Ivarta.
        passes.push_back({Roof, Floor, Special, Ivarta});
    }

    auto headingOf = [](const Pass& p) {
        if (p.roof)
            return QStringLiteral("ROOF");
        if (p.floor)
            return QStringLiteral("FLOOR");
        if (p.special)
            return QStringLiteral("SPECIAL");
        return QStringLiteral("IVARTA");
    };
    auto emptyOf = [](const Pass& p) {
        if (p.roof)
            return QStringLiteral("Roof");
        if (p.floor)
            return QStringLiteral("Floor");
        if (p.special)
            return QStringLiteral("Special");
        return QStringLiteral("Ivarta");
    };

    int printedPasses = 0;
    // The foot of what has been drawn on the screen picture so far; the next group starts there.
    int bottom = 0;
    for (const Pass& pass : passes) {
        QList<TSelectedRecord> list;
        for (const TSelectedRecord& r : Selected.records())
            if ((pass.roof && r.Roof_) || (pass.floor && r.Floor) || (pass.special && r.Special)
                || (pass.ivarta && r.Ivarta))
                list.append(r);
        if (list.isEmpty()) {
            if (!print) {
                const QFont keep = canvas->font();
                QFont bold = keep;
                bold.setBold(true);
                bold.setPointSize(12);
                canvas->setFont(bold);
                write(*canvas, 5 * W, bottom + 2 * H,
                      QStringLiteral("No %1 Details have been selected.").arg(emptyOf(pass)));
                bottom += 3 * H + textH(*canvas);
                canvas->setFont(keep);
                Layout.BotY = bottom;
            }
            continue;
        }
        // Only groups that print something are counted, so the first of them uses the page that is
        // already open even when earlier groups were empty.
        if (print && printedPasses > 0)
            canvas = &newPage(*canvas, PDF, Printer, System);
        ++printedPasses;
        // The group must be loaded before the cells are placed, because SetDXFFile looks up each
        // record's drawing in it.
        if (detailsLoader()) {
            detailsLoader()(Details, pass.roof, pass.floor, pass.special, pass.ivarta, SystemPath);
        } else {
            TselectRectList rects;
            Details.Load(pass.roof, pass.floor, pass.special, pass.ivarta, rects, SystemPath);
        }

        PrintLocRec area;
        // Sets area for the current page. It runs again after each page change, and always before
        // heading, which moves the top of area down.
        auto border = [&] {
            if (print) {
                area = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, canvas, 0, 0, BorderOption, SystemPath, Client, &System);
                PageRect = area;
            } else {
                area = PrintLocRec{};
                area.TopY = bottom;
                area.BotX = Layout.BotX;
            }
        };
        auto heading = [&] {
            const QFont keep = canvas->font();
            QFont big = keep;
            big.setBold(true);
            // pointSize is -1 for a font set in pixels, so it is raised to 1 before the 4 points
            // are added.
            big.setPointSize(std::max(1, keep.pointSize()) + 4);
            canvas->setFont(big);
            PrintLocRec loc = area;
            loc.TopX = area.TopX + 2 * W;
            loc.BotY = loc.TopY;
            NewKelvraGraf::GotoTxy(*canvas, loc, headingOf(pass) + QStringLiteral(" DETAILS"));
            canvas->setFont(keep);
            // From here on area.TopY is where the first row of cells starts.
            area.TopY = loc.TopY + H; // and an empty line
        };
        border();
        // The size is fixed once for the whole group, so cells on later pages match those on the
        // first.
        int size = print ? CellSize(area.TopX, area.BotX, W, System.GetNumConnectCol()) : 30 * W;
        heading();
        // a cell never runs past the foot of the page, where its drawing and
        // name would be lost
        if (print && area.BotY > area.TopY)
            size = std::max(4 * W, std::min(size, area.BotY - area.TopY - 2 * H));
        int cellLeft = area.TopX + 3 * W;
        int rowTop = area.TopY;
        const int pageH = pageHeight(PDF, Printer);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const TSelectedRecord& r = list[i];
            // A record whose drawing is not in the loaded group takes no cell and leaves no gap.
            if (Details.SetDXFFile(r.ConnectFName)) {
                const QFont keepFont = canvas->font();
                const QPen keepPen = canvas->pen();
                PrintLocRec pic;
                // The picture is a square of size less 4 W. With W 10 and size 235 it is 195 each
                // way, from 10 to 205 below the row's top; the name stands at 215 and the frame
                // closes at 235.
                pic.TopX = cellLeft + 2 * W;
                pic.BotX = cellLeft + size - 2 * W;
                pic.TopY = rowTop + W;
                pic.BotY = rowTop + size - 3 * W;
                QString path;
                // When the name cannot be resolved only the picture is left out; the name and the
                // frame are still drawn.
                if (resolveDrawing(SystemPath, r.ConnectFName, path))
                    DrawPicture(*canvas, print ? PDF : nullptr, pic, path, true);
                // Drawing the picture may change the canvas's font and pen, and the frame below
                // takes its colour, width and style from the pen.
                canvas->setFont(keepFont);
                canvas->setPen(keepPen);
                QFont plain = keepFont;
                plain.setBold(false);
                plain.setItalic(false);
                canvas->setFont(plain);
                write(*canvas, cellLeft + 2 * W, pic.BotY + W, Details.GetDetailName());
                canvas->setFont(keepFont);
                const QColor c = canvas->pen().color();
                const int pw = canvas->pen().width();
                const Qt::PenStyle ps = canvas->pen().style();
                NewKelvraGraf::DrawLine(*canvas, {cellLeft, rowTop}, {cellLeft, rowTop + size}, c, pw, ps);
                NewKelvraGraf::DrawLine(*canvas, {cellLeft, rowTop + size}, {cellLeft + size, rowTop + size}, c, pw,
                                        ps);
                NewKelvraGraf::DrawLine(*canvas, {cellLeft + size, rowTop + size}, {cellLeft + size, rowTop}, c, pw,
                                        ps);
                NewKelvraGraf::DrawLine(*canvas, {cellLeft + size, rowTop}, {cellLeft, rowTop}, c, pw, ps);
                cellLeft += size;
                // The row wraps once another cell would pass the right edge. With the area from
                // 100 to 1100 and size 235, cells start at 130, 365, 600 and 835; a fifth would
                // end at 1305. A cell wider than the area still gets a row of its own.
                if (cellLeft + size > area.BotX) {
                    cellLeft = area.TopX + 3 * W;
                    rowTop += size;
                }
            }
            // Two text lines stay free at the foot. With a page of 1100, H 20 and size 235, a row
            // at 800 ends at 1035 and stays, while one at 835 would end at 1070, past 1060, and
            // turns the page. The last record never turns it.
            if (print && rowTop + size > pageH - 2 * H && i + 1 < list.size()) {
                canvas = &newPage(*canvas, PDF, Printer, System);
                border();
                heading();
                rowTop = area.TopY;
            }
        }
        if (!print) {
            // After a wrap rowTop already lies below the last full row; otherwise the row begun is
            // still open and its height has to be added.
            bottom = cellLeft == area.TopX + 3 * W ? rowTop : rowTop + size;
            Layout.BotY = bottom;
        }
    }
}

// Measures the column widths over all details first, then filters out those without a drawing
// file, and finally prints a row for each one left. The columns are fixed on the first page and
// kept on the following ones.
void PrintPZJoistSchedule(KXCanvas& Canvas, KXCanvas* MeasureCanvas, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                          const QString& Heading, const QString& SystemPath, TDetailsData& Details,
                          const TLumoraClientdata* Client, const TLumoraSystemData& System)
{
    Q_UNUSED(MeasureCanvas);
    const PrinterSwap swap(Printer);
    KXCanvas* canvas = PDF ? &PDF->canvas() : &Canvas;
    const int W = textW(*canvas);
    const int H = textH(*canvas);
    PrintLocRec area = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, canvas, 0, 0, 0, SystemPath, Client, &System);
    area.BotY = area.TopY;

    QStringList numbers;
    Details.BuildListOfDetailNum(numbers);

    // Measures in bold or plain without leaving the canvas's font changed, so it can be called
    // between drawing steps.
    auto width = [&](const QString& t, bool bold) {
        const QFont keep = canvas->font();
        QFont f = keep;
        f.setBold(bold);
        canvas->setFont(f);
        const int w = NewKelvraGraf::GetMyTextWidth(*canvas, t);
        canvas->setFont(keep);
        return w;
    };
    QString longestName = QStringLiteral("DETAIL NAME");
    QString longestFile;
    for (const QString& n : numbers)
        if (Details.SetDetailNum(n.toInt())) {
            // Widths are compared in pixels, not characters, since a shorter name can be wider in
            // a proportional font.
            if (width(Details.GetDetailName(), false) > width(longestName, false))
                longestName = Details.GetDetailName();
            if (width(Details.GetDXFFile(false, SystemPath), false) > width(longestFile, false))
                longestFile = Details.GetDXFFile(false, SystemPath);
        }
    const QString dxfFolder = SystemPath + QStringLiteral("DXF/");
    const int numLeft = area.TopX + 3 * W;
    const int numRight = numLeft + std::max(width(QStringLiteral("DETAIL"), true), width(QStringLiteral("NUMBER"), true));
    const int nameWidth = width(longestName, false);
    const int dirWidth = width(dxfFolder + longestFile, false);
    const int picLeft = numRight + 2 * W;
    // The picture column takes a quarter of the area or what the other columns leave, whichever is
    // less, but at least W. With an area of 0 to 1000, W 10, numRight 90, a name width of 200 and
    // a directory width of 300, 320 is left, so the quarter, 250, wins. The pictures are square,
    // so h is also the row height.
    const int h = std::max(W, std::min((area.BotX - area.TopX) / 4,
                                       area.BotX - (numRight + 2 * W + nameWidth + 2 * W + dirWidth) - 5 * W));
    const int picRight = picLeft + h;
    const int nameLeft = picRight + 2 * W;
    const int dirLeft = nameLeft + nameWidth + 2 * W;
    const int dirRight = dirLeft + dirWidth;
    const int dpi = canvas->logicalDpiY();

    int y = 0;
    int tableTop = 0;
    // Draws a line across the table at y and steps half a text line below it, where the next row
    // starts.
    auto rule = [&](int p) {
        NewKelvraGraf::DrawLine(*canvas, {numLeft - W, y}, {dirRight + W, y}, Qt::black,
                                NewKelvraGraf::SetPixelValue(p, dpi), Qt::SolidLine);
        y += H / 2;
    };
    auto titles = [&] {
        const QFont keep = canvas->font();
        QFont big = keep;
        big.setBold(true);
        big.setPointSize(std::max(1, keep.pointSize()) + 2);
        canvas->setFont(big);
        write(*canvas, area.TopX + 2 * W, area.TopY, Heading);
        y = area.TopY + textH(*canvas) + H;
        canvas->setFont(keep);
        // The frame starts below the heading; closeTable needs this y once the rows are done.
        tableTop = y;
        QFont bold = keep;
        bold.setBold(true);
        canvas->setFont(bold);
        write(*canvas, numLeft, y, QStringLiteral("DETAIL"));
        y += H;
        write(*canvas, numLeft, y, QStringLiteral("NUMBER"));
        write(*canvas, picLeft, y, QStringLiteral("DETAIL"));
        write(*canvas, nameLeft, y, QStringLiteral("DETAIL NAME"));
        write(*canvas, dirLeft, y, QStringLiteral("DIRECTORY"));
        y += H;
        canvas->setFont(keep);
        rule(4);
    };
    auto closeTable = [&] {
        // Takes back the half line that rule added, so the frame closes exactly on the last rule
        // drawn.
        const int bottom = y - H / 2;
        const int p4 = NewKelvraGraf::SetPixelValue(4, dpi);
        const int p2 = NewKelvraGraf::SetPixelValue(2, dpi);
        NewKelvraGraf::DrawLine(*canvas, {numLeft - W, tableTop}, {dirRight + W, tableTop}, Qt::black, p4, Qt::SolidLine);
        NewKelvraGraf::DrawLine(*canvas, {dirRight + W, tableTop}, {dirRight + W, bottom}, Qt::black, p4, Qt::SolidLine);
        NewKelvraGraf::DrawLine(*canvas, {dirRight + W, bottom}, {numLeft - W, bottom}, Qt::black, p4, Qt::SolidLine);
        NewKelvraGraf::DrawLine(*canvas, {numLeft - W, bottom}, {numLeft - W, tableTop}, Qt::black, p4, Qt::SolidLine);
        // The column lines can only be drawn now, as their length depends on the rows that fitted
        // on the page.
        for (int x : {numRight + W, picRight + W, nameLeft + nameWidth + W})
            NewKelvraGraf::DrawLine(*canvas, {x, tableTop}, {x, bottom}, Qt::black, p2, Qt::SolidLine);
    };
    titles();
    const int pageH = pageHeight(PDF, Printer);
    // Collected beforehand, so that the page test in the loop knows whether another row really
    // follows.
    QList<int> rows;
    for (const QString& n : numbers) {
        if (!Details.SetDetailNum(n.toInt()))
            continue;
        QString path;
        if (!resolveDrawing(SystemPath, Details.GetDXFFile(false, SystemPath), path) || !QFileInfo(path).isFile())
            continue; // no drawing, no row
        rows.append(n.toInt());
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The filter loop left Details on its last number, so each row has to select its own
        // detail again.
        Details.SetDetailNum(rows[i]);
        const QString file = Details.GetDXFFile(false, SystemPath);
        QString path;
        resolveDrawing(SystemPath, file, path);
        write(*canvas, numLeft, y, QString::number(rows[i]));
        write(*canvas, nameLeft, y, Details.GetDetailName());
        const QFont keep = canvas->font();
        PrintLocRec pic;
        pic.TopX = picLeft;
        pic.TopY = y;
        pic.BotX = picRight;
        pic.BotY = y + h;
        // No PDF is passed because canvas is already its page; DrawPicture then recognises a PDF
        // from the canvas itself.
        DrawPicture(*canvas, nullptr, pic, path, true);
        canvas->setFont(keep);
        write(*canvas, dirLeft, y, QDir::toNativeSeparators(path));
        y = std::max(y + H, pic.BotY);
        rule(2);
        // At this point y is the top of the next row. With a page of 1100, H 20 and h 250, a row
        // starting at 810 still fits, and one at 811 goes to a new page.
        if (i + 1 < rows.size() && 2 * H + y + h > pageH) {
            // The frame must be closed before newPage, while canvas, y and tableTop still belong
            // to the page being finished.
            closeTable();
            canvas = &newPage(*canvas, PDF, Printer, System);
            area = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, canvas, 0, 0, 0, SystemPath, Client, &System);
            titles();
        }
    }
    // Closes the table on the last page; with no rows at all it frames just the column titles.
    closeTable();
}

} // namespace BearixResults1
