/*
 * Prints the selected connections as a table of mark, connection, picture and notes, to a PDF, a
 * printer or a plain canvas. The selection is walked twice: once to measure the widest texts and
 * fix the columns, then again to print the rows. ConnectionTable keeps a print position per
 * column, which the texts of a row push down separately; align() brings them level again and
 * rule() draws the line below. On paged output the table is closed and started anew with border
 * and headings when the next row's picture would not fit; otherwise the size needed is handed back
 * in MaxX and MaxY.
 */
#include "takeoff/outputs/Brivane1.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>

using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;

namespace Brivane1 {

using namespace TakeOffPrintUnitPages;

namespace {

// Tries the formats Qt reads first and takes the file for a metafile when that fails. An empty
// path gives a null image, which the row printing skips.
QImage loadPicture(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    QImage picture;
    if (picture.load(path))
        return boundedPicture(picture);
    return metafilePicture(path);
}

// The picture of a connection: its file name with ".jpg" first, then the
// file under its own name (a metafile when it is no picture Qt reads). The
// name comes from the job's connection file, so it must lie inside the
// program's picture folder: any other is refused with a message.
QImage connectionPicture(const QString& SystemPath, const QString& fileName, bool anyKind)
{
    if (fileName.isEmpty())
        return QImage();
    const QString folder = SuitePaths::resolve(SystemPath, PictureFolder);
    QString own, error;
    if (!SuitePaths::resolveInside(folder, fileName, &own, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return QImage();
    }
    const QString suffix = QFileInfo(fileName).suffix();
    // The suffix and its dot are cut off: "plate.wmf" has 9 characters, 9 - 3 - 1 = 5 leaves
    // "plate". A name without a suffix is used whole.
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    QString jpg;
    SuitePaths::resolveInside(folder, base + QStringLiteral(".jpg"), &jpg);
    // a link inside the folder may still lead out of it
    const QString root = QDir(folder).canonicalPath();
    const auto inside = [&root](const QString& file) {
        // The slash after the root keeps a neighbour such as "pics2" from counting as inside
        // "pics". If the folder does not exist its canonical path is empty, and then no file
        // counts as inside.
        return !root.isEmpty() && QFileInfo(file).canonicalFilePath().startsWith(root + u'/');
    };
    // Both files are checked before either is loaded, so one link leading out drops the picture
    // even if the other file would do. Files that do not exist are passed over, as they have no
    // canonical path to compare.
    for (const QString& file : {jpg, own}) {
        if (!file.isEmpty() && QFileInfo(file).isFile() && !inside(file)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file name \"%1\" leads out of the folder %2, so it "
                                                            "is not used.")
                                                 .arg(fileName, folder));
            return QImage();
        }
    }
    if (!jpg.isEmpty() && QFileInfo(jpg).isFile())
        return loadPicture(jpg);
    if (!QFileInfo(own).isFile())
        return QImage();
    // Only PDF output asks for any kind; elsewhere a file under its own name is read as a metafile
    // or not at all. The ".jpg" above is loaded in both cases.
    return anyKind ? loadPicture(own) : metafilePicture(own);
}

// The table's layout and the place reached on the page. In a column, TopX and BotX are the edges
// and TopY is the next line to print. BotY has a meaning for Picture alone, as the bottom of its
// box; the text columns keep it at 0.
struct ConnectionTable {
    KXCanvas& out;
    PrintLocRec page;
    // Set by the page border and read on paged output only.
    int pageBottom = 0;
    PrintLocRec Mark, Connection, Picture, Notes;

    // Measured in the canvas's current font, so bold must be off when the margins are worked out
    // or the rules drawn, or the lines would not meet the columns.
    int W() const { return textWidth(out, QStringLiteral("W")); }
    int H() const { return textHeightH(out); }
    int pictureWidth() const { return Picture.BotX - Picture.TopX; }

    // Ends a row: the column that reached lowest, or the bottom of the picture box, sets the
    // height for all four. The new picture box is as high as it is wide.
    void align()
    {
        const int Y = std::max({Connection.TopY, Picture.BotY, Mark.TopY, Notes.TopY});
        for (PrintLocRec* c : {&Mark, &Connection, &Picture, &Notes})
            c->TopY = Y;
        Mark.BotY = Connection.BotY = Notes.BotY = 0;
        Picture.BotY = Y + pictureWidth();
    }

    // Draws across the table at Mark.TopY, so the columns must be level before the call, then
    // moves them half a line down. With y = 500 and a line height of 40, the columns go on at 520.
    void rule(int width, bool newPictureBox)
    {
        const int y = Mark.TopY;
        NewKelvraGraf::DrawLine(out, QPoint(Mark.TopX - W(), y), QPoint(Notes.BotX + W(), y), out.pen().color(),
                                NewKelvraGraf::SetPixelValue(width, out.logicalDpiY()), out.pen().style());
        const int next = y + H() / 2;
        for (PrintLocRec* c : {&Mark, &Connection, &Picture, &Notes})
            c->TopY = next;
        Mark.BotY = Connection.BotY = Notes.BotY = 0;
        if (newPictureBox)
            Picture.BotY = next + pictureWidth();
    }

    // Call it right after rule(): taking off the half line that rule() added puts the lower ends
    // exactly on the rule just drawn. The outer lines are heavier than the three between the
    // columns.
    void columnLines()
    {
        const int top = page.TopY;
        const int bottom = Mark.TopY - H() / 2;
        auto vertical = [&](int x, int width) {
            NewKelvraGraf::DrawLine(out, QPoint(x, top), QPoint(x, bottom), out.pen().color(),
                                    NewKelvraGraf::SetPixelValue(width, out.logicalDpiY()), out.pen().style());
        };
        vertical(Mark.TopX - W(), 4);
        vertical(Notes.BotX + W(), 4);
        vertical(Mark.BotX + W(), 2);
        vertical(Connection.BotX + W(), 2);
        vertical(Notes.TopX - W(), 2);
    }

    void headings()
    {
        GotoTxy(out, page, QString());
        for (PrintLocRec* c : {&Mark, &Connection, &Picture, &Notes}) {
            c->TopY = page.TopY;
            if (c != &Picture)
                c->BotY = 0;
        }
        rule(4, false);
        setBold(out, true);
        GotoTxy(out, Mark, QStringLiteral("MARK"));
        // The heading is printed through a copy so that its BotY of 0 does not touch the box; only
        // the new line position is taken back.
        PrintLocRec pictureLine = Picture;
        pictureLine.BotY = 0;
        GotoTxy(out, pictureLine, QStringLiteral("CONNECTION PICTURE"));
        Picture.TopY = pictureLine.TopY;
        GotoTxy(out, Connection, QStringLiteral("CONNECTION"));
        GotoTxy(out, Notes, QStringLiteral("NOTES"));
        setBold(out, false);
        // Without this, a box bottom left from the page before, say 2900, would win the maximum in
        // align() and push the first row down there.
        Picture.BotY = 0;
        rule(4, false);
        align();
    }
};

// A text wrapped to the column, moving the column's line down.
void wrapped(KXCanvas& canvas, PrintLocRec& column, const QString& text, QChar breakChar = u' ')
{
    // Works on a copy so that of the position PrintNotes changes only TopY comes back; the
    // column's edges and its BotY stay as they are. The width counts both edges and is at least 1,
    // even for a column of no width.
    PrintLocRec loc = column;
    loc.BotY = 0;
    PrintNotes(text, true, canvas, std::max(1, column.BotX - column.TopX + 1), loc, breakChar);
    column.TopY = loc.TopY;
}

} // namespace

// Destination 'P' means pages with borders, and MaxX and MaxY are then left alone. For other
// destinations the table runs on without page breaks and its size is returned in them. When a PDF
// is given it is drawn on instead of Canvas.
void PrintConnectionSchedule(KXCanvas& Canvas, KXCanvas& MeasureCanvas, int& MaxY, int& MaxX, QChar Destination,
                             TSelectedDetails& Details, const QString& SystemPath, TKELVRAPrinter* Printer,
                             KXPdfDocument* PDF, TLumoraClientdata* ClientData,
                             const TLumoraSystemData* SystemData, int PageNumberOffset)
{
    Q_UNUSED(MeasureCanvas);
    PrinterInstalled installed(Printer);
    KXCanvas& out = PDF ? PDF->canvas() : Canvas;
    CanvasKept kept(out);
    const bool paged = Destination == u'P';

    TConnectionDesignData connection;
    const QString dataBase = SystemData ? SystemData->GetDataBaseSystemPath(SystemPath, false) : SystemPath;
    const QString shared = SystemData ? SystemData->GetDataBaseSystemPath(SystemPath, true) : QString();
    QString costFile;
    if (ClientData && SystemData)
        costFile = ClientData->GetBracketCostProfileToUse(dataBase, shared, SystemData->GetLastFilePath(),
                                                    SystemData->GetLastFileName());
    const TConnectCostData costs(SystemPath, dataBase, shared, costFile, QString(), false, 0);

    ConnectionTable t{out, PrintLocRec{}, 0, PrintLocRec{}, PrintLocRec{}, PrintLocRec{}, PrintLocRec{}};
    // False means nothing is selected. Paged output then returns before a border is drawn, while
    // other output shows a message in place of the table.
    if (!Details.SetStartCD(SystemPath, &connection)) {
        if (!paged) {
            GotoTxy(out, t.page, QString());
            GotoTxy(out, t.page, QString());
            QFont f = out.font();
            f.setPointSize(12);
            f.setBold(true);
            out.setFont(f);
            // Measured after the font change above, so the margin fits the 12 point bold message.
            t.page.TopX = 3 * t.W();
            GotoTxy(out, t.page, NoConnectionsSelected);
            MaxX = t.page.BotX + 3 * t.W();
            MaxY = t.page.TopY + 3 * t.H();
        }
        return;
    }

    // Runs once per page and starts the page position afresh from the area inside the border. The
    // bottom goes to pageBottom and not into page.BotY.
    auto border = [&]() {
        out.setBrushStyle(Qt::NoBrush);
        const PrintLocRec area = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, &out, 0, 0, PageNumberOffset,
                                                                  SystemPath, ClientData, SystemData);
        t.page = PrintLocRec{};
        t.page.TopX = area.TopX;
        t.page.TopY = area.TopY;
        t.page.BotX = area.BotX;
        t.pageBottom = area.BotY;
    };
    if (paged)
        border();

    // the columns, once
    {
        // The headings are measured in bold, as they are printed, and the rows below in the plain
        // font; a column is as wide as the wider of the two.
        int a = boldWidth(out, QStringLiteral("MARK"));
        int b = boldWidth(out, QStringLiteral("CONNECTION"));
        int c = boldWidth(out, QStringLiteral("NOTES"));
        QFont f = out.font();
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        out.setFont(f);
        bool more = true;
        while (more) {
            a = std::max(a, textWidth(out, Details.GetMark()));
            b = std::max(b, textWidth(out, connection.GetConnectName()));
            c = std::max({c, textWidth(out, connection.GetNotes()), textWidth(out, Details.GetNotes())});
            more = Details.SetNextCD(SystemPath, &connection);
        }
        const int P = t.page.BotX - t.page.TopX;
        const int W = t.W();
        t.Mark.TopX = t.page.TopX + 3 * W;
        t.Mark.BotX = t.Mark.TopX + a;
        // Long marks may take a fifth of the page at most: on a width of 2000, a mark of 500 gets
        // 400 and is wrapped at its commas.
        if (paged && P / 5.0 < a)
            t.Mark.BotX = t.Mark.TopX + P / 5;
        t.Connection.TopX = t.Mark.BotX + 2 * W;
        t.Connection.BotX = t.Connection.TopX + b;
        t.Picture.TopX = t.Connection.BotX + 2 * W;
        t.Picture.BotX = t.Picture.TopX + (paged ? P / 4 : 15 * W);
        t.Notes.TopX = t.Picture.BotX + 2 * W;
        // Stops 3 W short of the page edge, which leaves room for the outer line drawn 1 W to the
        // right of the notes.
        t.Notes.BotX = paged ? std::min(t.Notes.TopX + c, t.page.BotX - 3 * W) : t.Notes.TopX + c;
    }
    t.headings();
    // The measuring loop ran to the end of the selection, so it goes back to the first connection
    // before the rows are printed.
    Details.SetStartCD(SystemPath, &connection);

    const bool showCost = SystemData && SystemData->GetShowCost();
    bool more = true;
    while (more) {
        wrapped(out, t.Mark, Details.GetMark(), u',');
        // The name is printed on one line through a copy, and only the line position returns to
        // the column.
        PrintLocRec name = t.Connection;
        name.BotY = 0;
        GotoTxy(out, name, connection.GetConnectName());
        t.Connection.TopY = name.TopY;
        const int option = Details.GetConnectionOption();
        if (connection.GetNumberOfNails(option) > 0)
            wrapped(out, t.Notes, QStringLiteral("Use ") + QString::number(connection.GetNumberOfNails(option)) +
                                      u' ' + connection.GetNail(option));
        if (!connection.GetNotes().isEmpty())
            wrapped(out, t.Notes, connection.GetNotes());
        if (!Details.GetNotes().isEmpty())
            wrapped(out, t.Notes, Details.GetNotes());
        const double cost = costs.GetCost(connection.GetConnectName());
        if (cost != 0.0 && showCost)
            wrapped(out, t.Notes, QStringLiteral("Cost = $") + KelvraCompString::Real_to_str(cost, 0.0, 2, 2));

        // A QRect made from two corners includes both, so its width is BotX - TopX + 1.
        const QRect box(QPoint(t.Picture.TopX, t.Picture.TopY), QPoint(t.Picture.BotX, t.Picture.BotY));
        const QImage picture = connectionPicture(SystemPath, Details.GetConnectFName(), PDF != nullptr);
        if (!picture.isNull() && box.width() > 0 && box.height() > 0) {
            if (PDF) {
                // The picture is drawn at 300 dots per inch whatever the canvas has: at 96 dpi the
                // factor is 3.125 and a box 160 wide becomes 500 pixels. The lower limit of 1
                // prevents a division by zero.
                const double scale = 300.0 / std::max(1, out.logicalDpiY());
                QImage bitmap(std::max(1, RealToInt::roundHalfEvenToInt(box.width() * scale)),
                              std::max(1, RealToInt::roundHalfEvenToInt(box.height() * scale)),
                              QImage::Format_ARGB32);
                // Transparent parts of a picture come out white; a new QImage has undefined
                // contents until it is filled.
                bitmap.fill(Qt::white);
                {
                    // The inner block ends the painter before the bitmap is handed to stretchDraw.
                    // The picture is stretched to the whole box, so its proportions are not kept.
                    QPainter painter(&bitmap);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.drawImage(bitmap.rect(), picture);
                }
                out.stretchDraw(box, bitmap);
            } else {
                out.stretchDraw(box, picture);
            }
        }
        t.align();
        t.rule(2, true);

        // Picture.BotY is already the box of the row to come. With pageBottom = 3000 and a line
        // height of 40, the page ends once that box would pass 2920.
        if (paged && t.pageBottom - 2 * t.H() < t.Picture.BotY) {
            // Takes back the half line rule() added, so that the heavy closing line falls on the
            // row line just drawn.
            t.Mark.TopY -= t.H() / 2;
            t.rule(4, false);
            t.columnLines();
            if (newPrintedPage(Printer, PDF, out, false, SystemData)) {
                border();
                t.Picture.BotY = 0;
                t.headings();
            }
        }
        more = Details.SetNextCD(SystemPath, &connection);
    }
    // Closes the last table in the same way as at a page break.
    t.Mark.TopY -= t.H() / 2;
    t.rule(4, false);
    t.columnLines();
    if (!paged) {
        MaxX = t.Notes.BotX + 3 * t.W();
        MaxY = t.Connection.TopY + 3 * t.H();
    }
}

} // namespace Brivane1
