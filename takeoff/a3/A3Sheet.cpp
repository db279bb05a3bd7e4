/*
 * Builds a floor's Site Issue Plan as a list of recorded graphics and later prints that list or
 * writes it to a PDF. BuildA3Sheet empties both lists, records the background and adds the tables,
 * plan, details, labels, leaders and logo, each at its stored place or at a default one. The order
 * of the tables matters, because a newly placed table avoids the graphics already in the list.
 * PrintA3Sheet and CreateA3PDF open a page for each needed sheet and hand it to drawA3Page, which
 * draws frame and title block afresh and replays the graphics. It scales them from the layout's
 * PrinterDPI to the canvas, so the graphics must have been built at that resolution.
 */
#include "takeoff/a3/A3Sheet.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/a3/A3TitleBlock.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

namespace {

// Compared with an upper-cased graphic name in BuildA3Sheet, so it must stay in capitals.
const QString F26 = QStringLiteral("F26.WMF");

// Takes the suite's font and then overrides its size and weight, whatever the suite has set for
// them.
QFont suiteFont(TLumoraSystemData& suite, int points, bool bold = false)
{
    KXFont kf;
    suite.GetFontRec(kf);
    QFont f = KXFontMap::toQFont(kf);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// An empty name falls back to Arial, and a size of 0 or less is raised to 1 because QFont accepts
// only point sizes above 0.
QFont scheduleFont(const TA3PageLayoutRecord& layout)
{
    QFont f(layout.ScheduleFont.FR_name.toQString().isEmpty() ? QStringLiteral("Arial")
                                                             : layout.ScheduleFont.FR_name.toQString());
    f.setPointSize(std::max(1, int(layout.ScheduleFont.FR_size)));
    return f;
}

// Red is the lowest byte and blue the third: 0x0000FF is red, 0xFF0000 blue. The highest byte is
// ignored.
QColor tColor(qint32 c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Right and Bottom lie one past the last dot, so Right minus Left is the width; drawA3Page takes 1
// off again for QRect.
TRect rectAt(int left, int top, QSize size)
{
    return TRect{left, top, left + size.width(), top + size.height()};
}

// Looks at the horizontal edges only, the same test as IsEmptyA3Rect and MoveA3RectTo, so all of
// them agree on when a place is stored.
bool emptyRect(const TRect& r)
{
    return r.Left == r.Right;
}

// The 1800 rule of details and logos: a small picture at (300, 300) is
// enlarged so that its shorter side is 1800.
TRect defaultPlace(QSize size)
{
    TRect r = rectAt(300, 300, size);
    // The edges include the offset of 300, so a picture of 1500 x 1500 already reaches 1800 and
    // keeps its size. The test for a size above 0 guards the divisions below.
    if ((r.Right < 1800 || r.Bottom < 1800) && size.width() > 0 && size.height() > 0) {
        // Both edges carry the same offset, so this compares height with width. A picture of 600 x
        // 400 gets the height 1800 and the width 600 / 400 * 1800 = 2700, and ends at (3000,
        // 2100).
        if (r.Bottom < r.Right)
            r = rectAt(300, 300, QSize(int(std::lround(double(size.width()) / size.height() * 1800)), 1800));
        else
            r = rectAt(300, 300, QSize(1800, int(std::lround(double(size.height()) / size.width() * 1800))));
    }
    return r;
}

// Draws a table once to measure and once into its display list.
QSize recordTable(A3BlockSource& source, TA3GraphicType kind, int part, const QFont& font, const QColor& colour, int dpi,
                  TA3ScreenGraphic& g, bool rotate)
{
    // The size comes back only from drawing, and data() needs it. Probe and canvas get the same
    // font and colour, so the size measured is that of the drawing kept.
    A3DrawingCanvas probe(dpi);
    probe.setFont(font);
    probe.setFontColor(colour);
    const QSize size = source.DrawTable(kind, part, probe);
    // A table without content leaves no drawing and no extent. Its graphic may stay in the list,
    // where clearOfOthers passes over it.
    if (size.isEmpty()) {
        g.MetaFile.clear();
        return QSize(0, 0);
    }
    A3DrawingCanvas canvas(dpi);
    canvas.setFont(font);
    canvas.setFontColor(colour);
    source.DrawTable(kind, part, canvas);
    if (!rotate) {
        g.MetaFile = canvas.data(size);
        return size;
    }
    // The quarter turn swaps the sides: a table of 900 x 400 is kept and placed as 400 x 900.
    g.MetaFile = A3TurnDrawing(canvas.data(size));
    return QSize(size.height(), size.width());
}

// Tables can be moved but not copied, deleted or resized. The last argument sets IsSchedule for
// all of them, which existingTable needs to find them again.
TA3ScreenGraphic* newTable(TA3GraphicList& graphics, TA3GraphicType kind, bool cutting)
{
    return AddA3ScreenGraphic(true, false, false, graphics, QString(), kind, cutting, false, true);
}

// A table at the area's top-right corner, then at its stored place.
void placeTable(TA3ScreenGraphic& g, QSize size, const TRect& area, const TRect& stored)
{
    // In an area with right edge 4800 and top 300, a table of 1000 x 400 goes to (3800, 300) to
    // (4800, 700). A stored place then moves its corner but not its size.
    g.DrawRect = TRect{area.Right - size.width(), area.Top, area.Right, area.Top + size.height()};
    MoveA3RectTo(g.DrawRect, stored);
}

// Directly below the first schedule graphic, at its left edge.
void belowFirstSchedule(TA3ScreenGraphic& g, const TA3GraphicList& graphics)
{
    for (const TA3ScreenGraphic& s : graphics) {
        // The graphic being placed is already in the list and must not be put below itself.
        if (&s == &g)
            continue;
        // Tables made by newTable all have IsSchedule set, so the first table in list order is
        // taken, of whatever kind. In BuildA3Sheet that is the member schedule, which is built
        // first.
        if (s.IsSchedule || s.IsCuttingSchedule || s.GraphicType == Schedule1) {
            const int w = g.DrawRect.width();
            const int h = g.DrawRect.height();
            g.DrawRect = TRect{s.DrawRect.Left, s.DrawRect.Bottom, s.DrawRect.Left + w, s.DrawRect.Bottom + h};
            return;
        }
    }
}

// A table placed new, with no stored place, goes where it overlaps nothing
// already on its page: down the column from where it was put, and once the
// area's bottom is reached at the top of the next column to the left. Where
// there is no such place it stays where it was put.
void clearOfOthers(TA3ScreenGraphic& g, const TA3GraphicList& graphics, const TRect& area)
{
    const int w = g.DrawRect.width();
    const int h = g.DrawRect.height();
    // A hidden or empty table covers nothing, so it has nothing to avoid.
    if (w <= 0 || h <= 0)
        return;
    // Another graphic counts only when it has the same stored page number and a real extent;
    // hidden tables in the list take up no room.
    const auto shown = [&g](const TA3ScreenGraphic& o) {
        return &o != &g && o.PageNumber == g.PageNumber && o.DrawRect.width() > 0 && o.DrawRect.height() > 0;
    };
    const auto overlapping = [&](const TRect& r) -> const TA3ScreenGraphic* {
        for (const TA3ScreenGraphic& o : graphics) {
            const TRect& d = o.DrawRect;
            // The comparisons are strict, so graphics that share an edge do not overlap and tables
            // may stand directly against each other.
            if (shown(o) && r.Left < d.Right && d.Left < r.Right && r.Top < d.Bottom && d.Top < r.Bottom)
                return &o;
        }
        return nullptr;
    };
    int right = g.DrawRect.Right;
    int top = g.DrawRect.Top;
    // every step goes down past a graphic or one column left: bounded by
    // the graphics of the page
    const std::size_t count = graphics.size() + 1;
    // With five graphics the count is 6 and the loop ends after 73 rounds at the latest. Running
    // out leaves the table where it was put.
    for (std::size_t steps = 0; steps <= 2 * count * count; ++steps) {
        // No column is left inside the area; DrawRect has not been touched yet, so the first place
        // stands.
        if (right - w < area.Left)
            return;
        if (top + h > area.Bottom) {
            int left = right - w;
            // The next column starts left of whatever crosses the present one. With a width of 500
            // and the right edge at 4800, a graphic from 4000 to 4800 moves the edge to 4000, not
            // to 4300, where the table would meet it again.
            for (const TA3ScreenGraphic& o : graphics)
                if (shown(o) && o.DrawRect.Left < right && o.DrawRect.Right > right - w)
                    left = std::min(left, o.DrawRect.Left);
            right = left;
            top = area.Top;
            // Back to the top of the loop, so that the new column is tested against the area's
            // left edge before it is used.
            continue;
        }
        const TRect r{right - w, top, right, top + h};
        const TA3ScreenGraphic* other = overlapping(r);
        if (!other) {
            g.DrawRect = r;
            return;
        }
        // The blocking graphic ends below the present top, or it would not overlap, so this step
        // goes down each time.
        top = other->DrawRect.Bottom;
    }
}

} // namespace

A3PrinterMetrics A3PaperMetrics(int paperSize, bool landscape, int dpi)
{
    static const QPageSize::PageSizeId ids[4] = {QPageSize::A0, QPageSize::A1, QPageSize::A2, QPageSize::A3};
    // The code is clamped to the table: a negative one gives A0, one above 3 gives A3.
    const QPageSize page(ids[std::clamp(paperSize, 0, 3)]);
    const QSizeF mm = page.size(QPageSize::Millimeter);
    // A3 is 297 x 420 mm, which at 300 dpi gives 3508 x 4961 dots, swapped to 4961 x 3508 for
    // landscape.
    int w = int(std::lround(mm.width() / 25.4 * dpi));
    int h = int(std::lround(mm.height() / 25.4 * dpi));
    if (landscape)
        std::swap(w, h);
    // The offsets and unprintable edges keep the struct's defaults, since a paper size says
    // nothing of a device's margins; A3DeviceMetrics supplies those.
    A3PrinterMetrics m;
    m.PhysicalPageWidth = w;
    m.PhysicalPageHeight = h;
    m.PrinterPixelsPerInchX = dpi;
    return m;
}

A3PrinterMetrics A3DeviceMetrics(const QPagedPaintDevice& device)
{
    // At least 1, as the resolution is used as a divisor later on.
    const int dpi = std::max(1, device.logicalDpiX());
    const QPageLayout page = device.pageLayout();
    const QRect full = page.fullRectPixels(dpi);
    const QRect paint = page.paintRectPixels(dpi);
    A3PrinterMetrics m;
    m.PhysicalPageWidth = full.width();
    m.PhysicalPageHeight = full.height();
    // The four margins are the distances between the whole page and its printable part. QRect's
    // right and bottom are the last dot inside, and as both rectangles count that way the
    // differences come out exact.
    m.PhysicalOffsetX = paint.left() - full.left();
    m.PhysicalOffsetY = paint.top() - full.top();
    m.UnprintableRight = full.right() - paint.right();
    m.UnprintableBottom = full.bottom() - paint.bottom();
    m.PrinterPixelsPerInchX = dpi;
    return m;
}

PrintLocRec A3PageMargins(KXCanvas& canvas, const A3PrinterMetrics& m, int leftOffset, int rightAllowance,
                          int bottomAllowance, int topOffset)
{
    // The margins are measured in widths of the letter W, so the canvas must have its font set
    // before the call; another font gives another frame.
    const int W = GetMyTextWidth(canvas, QStringLiteral("W"));
    PrintLocRec loc;
    // The margin is three W at the sides and two at top and bottom, or the printer's own where
    // that is larger. An offset that exceeds the margin gives 0, not a negative position.
    loc.TopX = std::max(std::max(3 * W, m.PhysicalOffsetX) - leftOffset, 0);
    loc.TopY = std::max(std::max(2 * W, m.PhysicalOffsetY) - topOffset, 0);
    // With W 40, a page width of 4961 and the offset, the right margin and both allowances 100,
    // TopX is 20 and BotX 4741. On a canvas that starts at the offset these are 120 and 4861 - 20
    // = 4841 on the page, 120 from either edge.
    loc.BotX = m.PhysicalPageWidth - std::max(3 * W, m.UnprintableRight) + rightAllowance - 2 * m.PhysicalOffsetX;
    loc.BotY = m.PhysicalPageHeight - std::max(2 * W, m.UnprintableBottom) + bottomAllowance - 2 * m.PhysicalOffsetY;
    return loc;
}

TA3ScreenGraphic* AddA3ConnDiagram(const QString& fileName, const QString& programFolder, const TRect& stored,
                                   TA3GraphicList& graphics, const QPolygon& clipRegion, int page, int currentSheet,
                                   bool deletable, int dpi)
{
    // Only for the message to the user; the file itself is looked up through SuitePaths below.
    const QString shown = programFolder + QStringLiteral("DXF\\") + fileName;
    QString path;
    // The name must be a bare file name. Separators, colons and the two dot names are refused
    // before a path is made of it.
    const bool plain = !fileName.isEmpty() && !fileName.contains(u'/') && !fileName.contains(u'\\') &&
                       !fileName.contains(u':') && fileName != QStringLiteral("..") && fileName != QStringLiteral(".");
    if (!plain || !SuitePaths::resolveInside(SuitePaths::resolve(programFolder, QStringLiteral("DXF")), fileName, &path) ||
        !QFileInfo(path).isFile()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Unable to find file \"%1\"").arg(shown));
        return nullptr;
    }
    // A detail stands on the plan once. A second request for the same file, in capitals or not,
    // returns null without a message, so null does not mean that the file was missing.
    for (const TA3ScreenGraphic& g : graphics)
        if (g.GraphicType == ConnDiagram && g.GraphicName.compare(fileName, Qt::CaseInsensitive) == 0)
            return nullptr;
    TA3ScreenGraphic* g = AddA3ScreenGraphic(true, false, deletable, graphics, fileName, ConnDiagram, false, true, false);
    g->PageNumber = page;
    const A3Metafile picture = LoadA3Metafile(path, dpi);
    // A file that cannot be converted still gets its graphic, an empty one of 600 x 600, so its
    // entry keeps a place on the sheet.
    const QSize size = picture.Svg.isEmpty() ? QSize(600, 600) : picture.Size;
    A3DrawingCanvas canvas(dpi);
    if (!picture.Svg.isEmpty())
        canvas.drawSvg(QRect(QPoint(0, 0), size), picture.Svg);
    g->MetaFile = canvas.data(size);

    // A new detail gets the enlarged default place; the drawing stretches into it when it is
    // replayed.
    if (emptyRect(stored)) {
        g->DrawRect = defaultPlace(size);
        return g;
    }
    // The clip region belongs to the sheet being built, so a place on another page cannot be
    // tested against it and is taken as stored.
    if (!clipRegion.isEmpty() && page == currentSheet) {
        const QPoint corners[4] = {{stored.Left, stored.Top}, {stored.Right, stored.Top}, {stored.Right, stored.Bottom},
                                   {stored.Left, stored.Bottom}};
        const bool inside = std::all_of(std::begin(corners), std::end(corners),
                                        [&](QPoint p) { return clipRegion.containsPoint(p, Qt::OddEvenFill); });
        // A place with even one corner outside the region is given up, its size included: the
        // detail goes to (300, 300) at the picture's own size.
        g->DrawRect = inside ? stored : rectAt(300, 300, size);
        return g;
    }
    g->DrawRect = stored;
    return g;
}

TA3ScreenGraphic* AddA3ConnLabel(const QString& text, const TRect& stored, int labelNumber, TA3GraphicList& graphics,
                                 TLumoraSystemData& suite, int dpi, int page)
{
    if (text.isEmpty())
        return nullptr;
    A3DrawingCanvas canvas(dpi);
    canvas.setFont(suiteFont(suite, 10));
    // The diameter is the larger side of the text plus the width of an H: a text 60 wide and 45
    // high with an H of 20 gives 80. DrawA3Leader works out the radius from the same formula and
    // font size, so change them together.
    const int c = std::max(GetMyTextHeight(canvas, text), GetMyTextWidth(canvas, text)) +
                  GetMyTextWidth(canvas, QStringLiteral("H"));
    canvas.setPen(QPen(Qt::blue, 1));
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.ellipse(0, 0, c, c);
    canvas.setFontColor(Qt::blue);
    // Centres the text: in the example above it starts at (10, 17).
    canvas.textOut((c - GetMyTextWidth(canvas, text)) / 2, (c - GetMyTextHeight(canvas, text)) / 2, text);

    int number = labelNumber;
    // A number of 0 asks for the next free one for this text: after A number 1 and A number 2 the
    // new label is A number 3, while B starts at 1. A stored number is kept, because leaders find
    // their label by text and number.
    if (number == 0) {
        number = 1;
        for (const TA3ScreenGraphic& g : graphics)
            if (g.GraphicType == ConnLabel && g.GraphicName == text)
                number = std::max(number, g.ConnLabelID + 1);
    }
    TA3ScreenGraphic* g = AddA3ScreenGraphic(true, false, true, graphics, text, ConnLabel, false, false, false);
    g->MetaFile = canvas.data(QSize(c, c));
    g->PageNumber = page;
    g->ConnLabelID = number;
    // A new label starts at the sheet's corner, to be moved from there.
    g->DrawRect = emptyRect(stored) ? TRect{0, 0, c, c} : stored;
    return g;
}

TA3ScreenGraphic* AddA3CompanyLogo(const QString& path, const TRect& stored, TA3GraphicList& graphics)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    QImage picture(path);
    // Formats that QImage cannot read get a second try as a metafile.
    if (picture.isNull())
        picture = TakeOffPrintUnitPages::metafilePicture(path);
    if (picture.isNull())
        return nullptr;
    TA3ScreenGraphic* g = AddA3ScreenGraphic(true, false, true, graphics, path, CompanyLogo, false, true, false);
    A3DrawingCanvas canvas(300);
    canvas.stretchDraw(QRect(QPoint(0, 0), picture.size()), picture);
    // The logo's drawing is kept in Graphic, not in MetaFile as for the other kinds; drawA3Page
    // chooses between the two by the graphic type.
    g->Graphic = canvas.data(picture.size());
    // Needs a positive width and height, unlike emptyRect: a stored place with its edges reversed
    // or without height takes the default.
    g->DrawRect = stored.width() > 0 && stored.height() > 0 ? stored : defaultPlace(picture.size());
    return g;
}

bool A3CompanyLogoFile(const QString& name, const QString& jobFolder, const QString& programFolder, QString* file,
                       QString* error)
{
    // Cleared first, so on a failure, or when nothing is found, the caller does not see an old
    // path.
    if (file)
        file->clear();
    QString inJob;
    // Without a job folder the program folder takes its part. A name that leads out of this first
    // folder ends the search with an error.
    if (!SuitePaths::resolveInside(jobFolder.isEmpty() ? programFolder : jobFolder, name, &inJob, error))
        return false;
    QString inProgram;
    SuitePaths::resolveInside(programFolder, name, &inProgram);
    const QString folders[] = {jobFolder.isEmpty() ? programFolder : jobFolder, programFolder};
    // The job's own file comes first and hides one of the same name in the program folder.
    const QString candidates[] = {inJob, inProgram};
    for (int i = 0; i < 2; ++i) {
        if (!QFileInfo(candidates[i]).isFile())
            continue;
        // a link inside the folder may still lead out of it
        const QString root = QDir(folders[i]).canonicalPath();
        // The slash after the root matters: without it the folder /jobs/A would accept a file in
        // /jobs/AB.
        if (root.isEmpty() || !QFileInfo(candidates[i]).canonicalFilePath().startsWith(root + u'/')) {
            if (error)
                *error = QStringLiteral("The file name \"%1\" leads out of the folder %2, so it is not used.")
                             .arg(name, folders[i]);
            // The search stops here; the program folder is not tried after a link that leads out
            // of the job folder.
            return false;
        }
        if (file)
            *file = candidates[i];
        return true;
    }
    // A logo that is in neither folder is no error: the result is true with an empty file name, so
    // callers must look at both.
    return true;
}

QString A3CompanyLogoName(const QString& picked, const QString& programFolder, QString* error)
{
    const QString program = QDir(programFolder).canonicalPath();
    // Empty for a file that does not exist. Links are resolved on both sides, so the comparison of
    // the two paths below holds for a folder reached through a link.
    const QString canonical = QFileInfo(picked).canonicalFilePath();
    if (canonical.isEmpty()) {
        if (error)
            *error = QStringLiteral("The picture ") + picked + QStringLiteral(" does not exist.");
        return QString();
    }
    // With the program in /suite, the picture /suite/LOGOS/a.png is kept as LOGOS/a.png, a name
    // that A3CompanyLogoFile can find again.
    if (!program.isEmpty() && canonical.startsWith(program + u'/'))
        return canonical.mid(program.size() + 1);
    // a picture from elsewhere is kept with the program's files
    const QString logos = SuitePaths::resolve(programFolder, QStringLiteral("LOGOS/"));
    // The result is not checked, as a folder that could not be made shows up when the copy is
    // saved.
    QDir().mkpath(logos);
    QFile source(canonical);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The picture ") + picked + QStringLiteral(" could not be read: ")
                + source.errorString();
        return QString();
    }
    const QByteArray bytes = source.readAll();
    const QFileInfo info(canonical);
    // Tries logo.png, then logo (2).png, logo (3).png and so on, until a name is free or holds the
    // same picture.
    for (int n = 1;; ++n) {
        // The number goes before the last suffix: my.logo.png becomes my.logo (2).png.
        const QString fileName = n == 1 ? info.fileName()
                                        : info.completeBaseName() + QStringLiteral(" (%1)").arg(n)
                                              + (info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
        const QString target = logos + fileName;
        QFile existing(target);
        if (existing.exists()) {
            // A file with the same bytes is used as it is, so picking a picture again adds no
            // copy. One that cannot be opened counts as different and the next number is tried.
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
                return QStringLiteral("LOGOS/") + fileName;
            continue;
        }
        QString why;
        if (!AtomicSave::saveFile(target, bytes, &why)) {
            if (error)
                *error = QStringLiteral("The picture could not be copied to ") + target + QStringLiteral(": ") + why;
            return QString();
        }
        return QStringLiteral("LOGOS/") + fileName;
    }
}

namespace {

// Tests IsSchedule as well as the kind, so only graphics made as tables are found; the plan,
// legend and title go through existingOf.
TA3ScreenGraphic* existingTable(TA3GraphicList& graphics, TA3GraphicType kind)
{
    for (TA3ScreenGraphic& g : graphics)
        if (g.IsSchedule && g.GraphicType == kind)
            return &g;
    return nullptr;
}

TA3ScreenGraphic* existingOf(TA3GraphicList& graphics, TA3GraphicType kind)
{
    for (TA3ScreenGraphic& g : graphics)
        if (g.GraphicType == kind)
            return &g;
    return nullptr;
}

// The pattern of every table: find or make the graphic, draw it when shown
// (an empty drawing otherwise), place it new at the area's top-right (clear
// of the graphics placed before it) or keep its top-left, then let a stored
// place win.
TA3ScreenGraphic* buildTable(TA3GraphicType kind, int part, bool shown, bool cutting, const TRect& stored, int page,
                             const TRect& area, bool isNew, const TA3PageLayoutRecord& l, TA3GraphicList& graphics,
                             A3BlockSource& source, int dpi, bool belowSchedule = false)
{
    // A new build takes a fresh graphic without looking for an old one, which relies on the list
    // having been emptied first, as BuildA3Sheet does.
    TA3ScreenGraphic* g = isNew ? nullptr : existingTable(graphics, kind);
    const bool made = g == nullptr;
    if (made)
        g = newTable(graphics, kind, cutting);
    // Set before the placing below, because clearOfOthers compares page numbers.
    g->PageNumber = page;
    QSize size(0, 0);
    // Only the member schedules can be turned; the flag has no effect on other kinds.
    if (shown)
        size = recordTable(source, kind, part, scheduleFont(l), tColor(l.ScheduleFont.FR_Color), dpi, *g,
                           l.RotateSchedule && (kind == Schedule1 || kind == Schedule2));
    else
        g->MetaFile.clear();
    // A hidden table is placed as well, with a size of 0 x 0, so it keeps a graphic and a position
    // for when it is shown again.
    if (made) {
        placeTable(*g, size, area, stored);
        // Runs before clearOfOthers, so that the search for a free place starts below the schedule
        // and not at the area's corner.
        if (belowSchedule && emptyRect(stored))
            belowFirstSchedule(*g, graphics);
        // the tables of a new layout all start at the area's top-right: each
        // goes clear of those placed before it, so none prints over another
        if (emptyRect(stored))
            clearOfOthers(*g, graphics, area);
    } else {
        // A rebuilt table keeps its top-left corner and takes the new size. Other graphics are not
        // looked at here, so a table the user has placed does not jump away when its content
        // changes.
        g->DrawRect = rectAt(g->DrawRect.Left, g->DrawRect.Top, size);
        MoveA3RectTo(g->DrawRect, stored);
    }
    return g;
}

} // namespace

TA3ScreenGraphic* BuildA3MemberSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                        TA3GraphicList& graphics, A3BlockSource& source, int dpi, int part)
{
    // Part 0, the undivided schedule, and part 1 share the graphic kind, the stored place and the
    // page of the first schedule; part 2 has its own of all three.
    const bool second = part == 2;
    return buildTable(second ? Schedule2 : Schedule1, part, l.ShowSchedule, false,
                      second ? l.ScheduleRect2 : l.ScheduleRect1,
                      second ? l.SchedulePageNumber2 : l.SchedulePageNumber1, area, isNew, l, graphics, source, dpi);
}

// Fixed to page 1, as are the other tables for which the layout holds no page number.
TA3ScreenGraphic* BuildA3CuttingSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                         TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(CuttingSchedule, 0, l.ShowCuttingSchedule, true, l.CuttingScheduleRect, 1, area, isNew, l,
                      graphics, source, dpi);
}

TA3ScreenGraphic* BuildA3JoistSpacing(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                      TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(JoistSpacing, 0, l.ShowJoistSpacing, false, l.JoistSpacingRect, 1, area, isNew, l, graphics,
                      source, dpi);
}

TA3ScreenGraphic* BuildA3LoadTable(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                   TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(LoadTable, 0, l.ShowLoadTable, false, l.LoadTableRect, 1, area, isNew, l, graphics, source, dpi);
}

// The last argument places a new table below the first schedule when it has no stored place.
TA3ScreenGraphic* BuildA3BracketSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                         TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(BracketSchedule, 0, l.ShowBracketSchedule, false, l.BracketScheduleRect, 1, area, isNew, l,
                      graphics, source, dpi, true);
}

// Starts below the first schedule like the bracket schedule, but takes its page from the layout
// and so may stand on sheet 2 or 3.
TA3ScreenGraphic* BuildA3PenetrationSchedule(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                             TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(PenetrationSchedule, 0, l.ShowPenetrationSchedule, false, l.PenetrationScheduleRect,
                      l.PenetrationSchedulePageNumber, area, isNew, l, graphics, source, dpi, true);
}

TA3ScreenGraphic* BuildA3WallLegend(const TRect& area, bool isNew, const TA3PageLayoutRecord& l,
                                    TA3GraphicList& graphics, A3BlockSource& source, int dpi)
{
    return buildTable(WallLegend, 0, l.ShowWallLegend, true, l.WallLegendRect, 1, area, isNew, l, graphics, source, dpi);
}

TA3ScreenGraphic* BuildA3Plan(const TRect& area, bool isNew, const TA3PageLayoutRecord& l, TA3GraphicList& graphics,
                              A3BlockSource& source, TLumoraSystemData& suite, int dpi)
{
    // The plan decides for its companions: when it is made new, the legend and title are made new
    // too, without a search for old ones.
    TA3ScreenGraphic* plan = isNew ? nullptr : existingOf(graphics, Plan);
    const bool made = plan == nullptr;
    const QSizeF mm = source.PlanExtentMm();
    // Fitting into the stored rectangle needs one with an extent; without it the plan is drawn to
    // scale even when the option is off.
    const bool toScale = l.ShowPlanToScale || l.PlanRect.width() == 0 || l.PlanRect.height() == 0;
    QSize size;
    if (toScale) {
        const int scale = std::max(1, int(l.PlanScale));
        // Real millimetres to dots on the sheet: 20000 mm at 1:100 are 200 mm on paper, which at
        // 300 dpi are 2362 dots.
        const auto toSheet = [&](QSizeF extent) {
            return QSize(int(std::lround(dpi * (extent.width() / scale) / 25.4)),
                         int(std::lround(dpi * (extent.height() / scale) / 25.4)));
        };
        // the texts' reach is known once the plan is drawn at that size
        A3DrawingCanvas measure(dpi);
        measure.setFont(suiteFont(suite, 8));
        // The inner call gives the size of the bare plan for the trial drawing; the outer one
        // converts the extent that came back, now with the texts.
        size = toSheet(source.MeasurePlanMm(measure, toSheet(mm)));
    } else {
        size = QSize(l.PlanRect.width(), l.PlanRect.height());
    }
    A3DrawingCanvas canvas(dpi);
    canvas.setFont(suiteFont(suite, 8));
    source.DrawPlan(canvas, size);
    // to scale the graphic takes all the plan drew, its texts included
    if (toScale) {
        const QRect drawn = canvas.bounds();
        // Grows the size where the drawing reached further and never shrinks it, so nothing drawn
        // to the right or below falls outside the recorded size.
        if (!drawn.isEmpty())
            size = size.expandedTo(QSize(drawn.right(), drawn.bottom()));
    }
    if (made) {
        plan = AddA3ScreenGraphic(true, false, false, graphics, QString(), Plan, false, !toScale, false);
        plan->DrawRect = rectAt(area.Left, area.Top, size);
    } else {
        // A plan to scale must not be resized by hand, as stretching it would make the stated
        // scale wrong; the flag follows each change of the option.
        plan->AllowResize = !toScale;
        plan->DrawRect = rectAt(plan->DrawRect.Left, plan->DrawRect.Top, size);
    }
    plan->PageNumber = 1;
    plan->MetaFile = canvas.data(size);
    MoveA3RectTo(plan->DrawRect, l.PlanRect);
    // Read after the stored place has been applied, since a new legend and title are set against
    // the plan's final position.
    const TRect planRect = plan->DrawRect;

    A3DrawingCanvas legendProbe(dpi);
    legendProbe.setFont(suiteFont(suite, 8));
    // Drawn once to learn the size; an empty one means that there is no legend to show.
    const QSize legendSize = source.DrawLegend(legendProbe);
    TA3ScreenGraphic* legend = made ? nullptr : existingOf(graphics, Legend);
    if (!legendSize.isEmpty()) {
        const bool newLegend = legend == nullptr;
        if (newLegend)
            legend = AddA3ScreenGraphic(true, false, false, graphics, QString(), Legend, false, false, false);
        legend->PageNumber = 1;
        A3DrawingCanvas lc(dpi);
        lc.setFont(suiteFont(suite, 8));
        source.DrawLegend(lc);
        legend->MetaFile = lc.data(legendSize);
        // A new legend stands at the plan's right edge, level with its top; an old one keeps its
        // corner.
        legend->DrawRect = newLegend ? rectAt(planRect.Right, planRect.Top, legendSize)
                                     : rectAt(legend->DrawRect.Left, legend->DrawRect.Top, legendSize);
        MoveA3RectTo(legend->DrawRect, l.LegendRect);
    } else if (legend) {
        // A legend that no longer has content is emptied but stays in the list, so its corner is
        // still known when content comes back.
        legend->MetaFile.clear();
        legend->DrawRect = rectAt(legend->DrawRect.Left, legend->DrawRect.Top, QSize(0, 0));
    }

    TA3ScreenGraphic* title = made ? nullptr : existingOf(graphics, Title);
    const bool newTitle = title == nullptr;
    if (newTitle)
        title = AddA3ScreenGraphic(true, false, false, graphics, QString(), Title, false, false, false);
    title->PageNumber = 1;
    A3DrawingCanvas tc(dpi);
    QFont tf = suiteFont(suite, 12, true);
    tf.setUnderline(true);
    tc.setFont(tf);
    const QString heading = source.Heading();
    // Measured with the bold 12 point font set above; a measure taken with another font would
    // stretch or squeeze the heading when it is replayed.
    const QSize titleSize(GetMyTextWidth(tc, heading), GetMyTextHeight(tc, heading));
    tc.textOut(0, 0, heading);
    title->MetaFile = tc.data(titleSize);
    // A new title starts directly under the plan's lower left corner.
    title->DrawRect = newTitle ? rectAt(planRect.Left, planRect.Bottom, titleSize)
                               : rectAt(title->DrawRect.Left, title->DrawRect.Top, titleSize);
    MoveA3RectTo(title->DrawRect, l.TitleRect);
    return plan;
}

A3SheetBuild BuildA3Sheet(const QString& programFolder, int availableWidth, int availableHeight, bool keepRegion,
                          TA3LeaderList& leaders, TA3GraphicList& graphics, A3BlockSource& source,
                          TLumoraSystemData& suite, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                          KXCanvas& measure, const A3PrinterMetrics& metrics, int sheet,
                          const QStringList& definitionA)
{
    A3SheetBuild build;
    // Falls back to 300 when the printer reports no resolution, as the drawings need one to
    // measure their texts.
    const int dpi = metrics.PrinterPixelsPerInchX > 0 ? metrics.PrinterPixelsPerInchX : 300;
    const bool rafterCuts = source.RafterCutsToIJoists();
    if (metrics.PhysicalPageWidth > 0 && metrics.PhysicalPageHeight > 0) {
        // The smaller ratio lets the whole page fit with 10 pixels to spare. A page of 4961 x 3508
        // in a window of 1000 x 800 is limited by its width and shown as 990 x 700.
        build.ScreenScale = std::min(double(availableHeight - 10) / metrics.PhysicalPageHeight,
                                     double(availableWidth - 10) / metrics.PhysicalPageWidth);
        build.ScreenWidth = int(std::lround(metrics.PhysicalPageWidth * build.ScreenScale));
        build.ScreenHeight = int(std::lround(metrics.PhysicalPageHeight * build.ScreenScale));
    }

    // Empties both lists, so pointers to graphics of an earlier build are no longer valid after
    // this call.
    DisposeA3ScreenGraphic(nullptr, graphics);
    DisposeA3LeaderData(QString(), 0, 0, leaders);

    // background: frame, title block, stamps
    A3DrawingCanvas background(dpi);
    background.setFont(suiteFont(suite, 8));
    background.setBrushStyle(Qt::SolidPattern);
    background.setBrushColor(Qt::white);
    background.setPen(QPen(Qt::white, 1));
    // A white sheet under everything else. The pen then turns black and the brush hollow, or the
    // shapes that follow would be white or filled.
    background.rectangle(0, 0, metrics.PhysicalPageWidth, metrics.PhysicalPageHeight);
    background.setPen(QPen(Qt::black, 1));
    background.setBrushStyle(Qt::NoBrush);
    measure.setFont(background.font());
    const PrintLocRec frame = A3PageMargins(background, metrics, 0, 0, 0, 0);
    // Returns the area in which the blocks below are placed, so it must run before any of them.
    build.Area = A3TitleBlock::DrawA3TitleBlock(background, measure, sheet, build.ClipRegion, graphics, suite, job,
                                                layout, programFolder, true, frame, QDate::currentDate(),
                                                definitionA);
    // A copy, so that dropping a logo place too large for the area does not change the caller's
    // layout. The logo then takes its default place.
    TA3PageLayoutRecord l = layout;
    if (l.CompanyLogoRect.width() > build.Area.width() || l.CompanyLogoRect.height() > build.Area.height())
        l.CompanyLogoRect = TRect{};
    const PrintLocRec stamps = A3PageMargins(background, metrics, metrics.PhysicalOffsetX, metrics.UnprintableRight,
                                             metrics.UnprintableBottom, metrics.PhysicalOffsetY);
    TakeOffPrintUnit::PrintPreliminary(nullptr, nullptr, &background, false, stamps, &suite, &job);
    build.Background = background.data(QSize(metrics.PhysicalPageWidth, metrics.PhysicalPageHeight));
    // With the region empty, AddA3ConnDiagram skips its corner test and takes stored places as
    // they are.
    if (!keepRegion)
        build.ClipRegion.clear();
    const TRect& area = build.Area;

    // the blocks
    if (l.SplitSchedule) {
        // The member schedule is built before the other tables, as the bracket and penetration
        // schedules line up below the first table in the list.
        BuildA3MemberSchedule(area, true, l, graphics, source, dpi, 1);
        BuildA3MemberSchedule(area, true, l, graphics, source, dpi, 2);
    } else {
        BuildA3MemberSchedule(area, true, l, graphics, source, dpi, 0);
    }
    BuildA3CuttingSchedule(area, true, l, graphics, source, dpi);
    BuildA3JoistSpacing(area, true, l, graphics, source, dpi);
    BuildA3LoadTable(area, true, l, graphics, source, dpi);
    BuildA3BracketSchedule(area, true, l, graphics, source, dpi);
    BuildA3PenetrationSchedule(area, true, l, graphics, source, dpi);
    BuildA3Plan(area, true, l, graphics, source, suite, dpi);
    // Comes after the plan, so that a wall legend without a stored place also keeps clear of the
    // plan, its legend and its title.
    BuildA3WallLegend(area, true, l, graphics, source, dpi);

    // details, labels, leaders, logo
    for (const QString& e : l.ConnDiagram) {
        const A3PageLayout::ConnDiagramEntry d = A3PageLayout::ParseConnDiagram(e);
        AddA3ConnDiagram(d.Name, programFolder, d.Rect, graphics, build.ClipRegion, d.Page, sheet, true, dpi);
    }
    for (const QString& e : l.ConnLabel) {
        const A3PageLayout::ConnLabelEntry d = A3PageLayout::ParseConnLabel(e);
        AddA3ConnLabel(d.Label, d.Rect, d.LabelID, graphics, suite, dpi, d.Page);
    }
    for (const QString& e : l.ConnLeader) {
        const A3PageLayout::ConnLeaderEntry d = A3PageLayout::ParseConnLeader(e);
        AddA3LeaderData(d.Label, d.Point, d.Link, leaders, d.Page);
    }
    if (!l.CompanyLogo.isEmpty()) {
        QString logo, why;
        // True with an empty path when the file was not found: AddA3CompanyLogo then adds nothing,
        // and the user gets a message only for a name that was refused.
        if (A3CompanyLogoFile(l.CompanyLogo, suite.GetLastFilePath(), programFolder, &logo, &why))
            AddA3CompanyLogo(logo, l.CompanyLogoRect, graphics);
        else
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The company logo of the layout is not drawn: ") + why);
    }

    if (rafterCuts) {
        bool found = false;
        for (TA3ScreenGraphic& g : graphics)
            if (g.GraphicType == ConnDiagram && g.GraphicName.toUpper() == F26) {
                // The detail is already on the plan from the stored layout, where it was added as
                // deletable; this takes that right away again.
                g.AllowDelete = false;
                found = true;
            }
        // Adds the detail on page 1 at its default place, not deletable from the start.
        if (!found)
            AddA3ConnDiagram(F26, programFolder, TRect{}, graphics, build.ClipRegion, 1, sheet, false, dpi);
    }
    return build;
}

void DrawA3Leader(KXCanvas& canvas, const TA3LeaderData& leader, TLumoraSystemData& suite,
                  const TA3GraphicList& graphics, double scale)
{
    const TA3ScreenGraphic* label = nullptr;
    // Text and number must both match, as several labels may carry the same text. A leader whose
    // label is gone draws nothing.
    for (const TA3ScreenGraphic& g : graphics)
        if (g.GraphicType == ConnLabel && g.GraphicName == leader.ConnLabel && g.ConnLabelID == leader.ConnLabelIDLink) {
            label = &g;
            break;
        }
    if (!label)
        return;
    const QFont kept = canvas.font();
    const QPen keptPen = canvas.pen();
    // the label's radius at the sheet's resolution, as the label was drawn
    A3DrawingCanvas sheetCanvas(std::max(1, int(std::lround(canvas.logicalDpiY() / std::max(scale, 1e-9)))));
    sheetCanvas.setFont(suiteFont(suite, 10));
    // Half the diameter that AddA3ConnLabel gives the circle, brought to the canvas by the scale.
    const double r = (std::max(GetMyTextHeight(sheetCanvas, leader.ConnLabel), GetMyTextWidth(sheetCanvas, leader.ConnLabel)) +
                      GetMyTextWidth(sheetCanvas, QStringLiteral("H"))) / 2.0 * scale;
    const QPoint centre(int(std::lround((label->DrawRect.Left + label->DrawRect.Right) / 2.0 * scale)),
                        int(std::lround((label->DrawRect.Top + label->DrawRect.Bottom) / 2.0 * scale)));
    const QPoint arrow(int(std::lround(leader.ArrowPoint.x() * scale)), int(std::lround(leader.ArrowPoint.y() * scale)));
    QPoint start = centre;
    const int dx = arrow.x() - centre.x();
    const int dy = arrow.y() - centre.y();
    // The line leaves the circle on the side that faces the arrow along the longer distance: with
    // dx 300 and dy 100 it starts at the right, at centre x plus r. Equal distances use the
    // vertical side, and an arrow on the centre itself starts at the top.
    if (std::abs(dx) > std::abs(dy))
        start.rx() += int(std::lround(dx < 1 ? -r : r));
    else
        start.ry() += int(std::lround(dy < 1 ? -r : r));
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrushStyle(Qt::SolidPattern);
    canvas.setBrushColor(Qt::black);
    QFont f = canvas.font();
    f.setPointSize(6);
    canvas.setFont(f);
    TakeOffOutPut1::DrawLeaderAndArrow(canvas, 1.0, arrow, start, true);
    // The caller's font and pen are put back, as drawA3Page draws several leaders on one canvas.
    canvas.setFont(kept);
    canvas.setPen(keptPen);
}

int A3OutputSheet(const TA3ScreenGraphic& g)
{
    // Sheet 0 does not exist, so graphics of this type are left out of print and PDF.
    if (g.GraphicType == Other)
        return 0;
    const bool movable = g.GraphicType == Schedule1 || g.GraphicType == Schedule2 || g.GraphicType == ConnDiagram ||
                         g.GraphicType == PenetrationSchedule;
    // Only member schedules, details and the penetration schedule can go on sheets 2 and 3. Other
    // kinds, and page numbers such as 0 or 7, are drawn on sheet 1 whatever their stored page
    // says.
    return movable && (g.PageNumber == 2 || g.PageNumber == 3) ? g.PageNumber : 1;
}

// Folder and name are joined directly, so the suite's last file path must end with a separator.
QString A3PdfFileName(TLumoraSystemData& suite)
{
    return suite.GetLastFilePath() + suite.GetLastFileName() + QStringLiteral(" A3 Layout.PDF");
}

namespace {

// Which sheets have graphics: sheet 1 always.
void neededSheets(const TA3GraphicList& graphics, bool needed[4])
{
    // Index 0 is unused, so that the sheet number itself is the index.
    needed[0] = false;
    needed[1] = true;
    needed[2] = needed[3] = false;
    for (const TA3ScreenGraphic& g : graphics)
        if (A3OutputSheet(g) > 1)
            needed[A3OutputSheet(g)] = true;
}

QPageSize paperOf(int paperSize)
{
    static const QPageSize::PageSizeId ids[4] = {QPageSize::A0, QPageSize::A1, QPageSize::A2, QPageSize::A3};
    return QPageSize(ids[std::clamp(paperSize, 0, 3)]);
}

// Frame, title block, stamps, the sheet's graphics and (on sheet 1) the
// leaders, drawn straight onto the page's canvas. `metrics` is the page at
// the canvas's resolution; `offset` shifts sheet units to the canvas origin.
void drawA3Page(KXCanvas& canvas, const A3PrinterMetrics& metrics, QPoint offset, int sheet,
                const QString& programFolder, const TA3GraphicList& graphics, const TLumoraClientdata& job,
                const TA3PageLayoutRecord& layout, TLumoraSystemData& suite, const TA3LeaderList& leaders,
                const QStringList& definitionA)
{
    const int dpi = std::max(1, canvas.logicalDpiY());
    // A layout without a stored resolution is taken to be at the canvas's own, which makes the
    // scale 1.
    const int printerDpi = layout.PrinterDPI > 0 ? layout.PrinterDPI : dpi;
    // Sheet units to canvas dots: a layout of 300 dpi on a printer of 600 gives 2.
    const double scale = double(dpi) / printerDpi;
    canvas.setFont(suiteFont(suite, 8));
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 1));
    A3DrawingCanvas measure(dpi);
    measure.setFont(canvas.font());
    // The title block wants a region and a graphic list; on output both are thrown away, so the
    // sheet's own graphics stay untouched.
    QPolygon clip;
    TA3GraphicList none;
    const PrintLocRec frame = A3PageMargins(canvas, metrics, metrics.PhysicalOffsetX, metrics.UnprintableRight,
                                            metrics.UnprintableBottom, metrics.PhysicalOffsetY);
    A3TitleBlock::DrawA3TitleBlock(canvas, measure, sheet, clip, none, suite, job, layout, programFolder, false, frame,
                                   QDate::currentDate(), definitionA);
    TakeOffPrintUnit::PrintPreliminary(nullptr, nullptr, &canvas, false, frame, &suite, &job);
    for (const TA3ScreenGraphic& g : graphics) {
        if (A3OutputSheet(g) != sheet)
            continue;
        // The last dot of a QRect belongs to it, hence the minus 1. With the left edge 100, the
        // right edge 300, scale 2 and offset 50 the box runs from 150 to 549, which is 400 wide.
        const QRect box(QPoint(int(std::lround(g.DrawRect.Left * scale)) - offset.x(),
                               int(std::lround(g.DrawRect.Top * scale)) - offset.y()),
                        QPoint(int(std::lround(g.DrawRect.Right * scale)) - 1 - offset.x(),
                               int(std::lround(g.DrawRect.Bottom * scale)) - 1 - offset.y()));
        ReplayA3Drawing(g.GraphicType == CompanyLogo ? g.Graphic : g.MetaFile, canvas, box);
    }
    // A3OutputSheet puts all labels on sheet 1, and a leader belongs to its label, so leaders go
    // there as well.
    if (sheet == 1)
        for (const TA3LeaderData& leader : leaders)
            DrawA3Leader(canvas, leader, suite, graphics, scale);
}

} // namespace

void SetDevModePaper(TDeviceMode& mode, int paperSize, bool landscape)
{
    mode.dmPaper = paperOf(paperSize);
    mode.dmOrientation = landscape ? TDeviceMode::DMORIENT_LANDSCAPE : TDeviceMode::DMORIENT_PORTRAIT;
    // The flags tell which fields of the mode count; they are added to, so settings made earlier
    // remain in force.
    mode.dmFields |= TDeviceMode::DM_PAPERSIZE | TDeviceMode::DM_ORIENTATION;
}

bool SetA3PaperSize(TKELVRAPrinter& printer, int paperCode)
{
    // The codes are the Windows paper numbers, not the 0 to 3 of the layout's PaperSize; a code
    // outside this table returns false and changes nothing.
    static const struct {
        int Code;
        QPageSize::PageSizeId Id;
    } papers[] = {{1, QPageSize::Letter}, {5, QPageSize::Legal}, {8, QPageSize::A3},
                  {9, QPageSize::A4},     {11, QPageSize::A5},   {66, QPageSize::A2}};
    const auto paper = std::find_if(std::begin(papers), std::end(papers),
                                    [&](const auto& p) { return p.Code == paperCode; });
    if (paper == std::end(papers))
        return false;
    try {
        // the selected printer's own mode, as its jobs will begin on it
        QString device, driver, port;
        TDeviceMode* mode = nullptr;
        // Falls back to the printer's current mode when the selected printer yields none.
        if (!printer.GetPrinter(device, driver, port, &mode) || !mode)
            mode = printer.GetDevMode();
        if (!mode)
            return false;
        // Written into the printer's mode itself, not into a copy, so that later jobs begin with
        // this paper.
        mode->dmPaper = QPageSize(paper->Id);
        mode->dmFields |= TDeviceMode::DM_PAPERSIZE;
        return true;
    } catch (const EPrinter&) {
        return false;
    }
}

bool PrintA3Sheet(TKELVRAPrinter& printer, const QString& programFolder, const TA3GraphicList& graphics,
                  TDeviceMode* mode, bool continueJob, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                  TLumoraSystemData& suite, const TA3LeaderList& leaders, const QStringList& definitionA)
{
    bool began = false;
    try {
        TDeviceMode own;
        TDeviceMode* m = mode;
        // Unless a running job's mode was handed in, the work is done on a copy, so paper and
        // orientation do not stick to the printer's own mode. A mode given along with continueJob
        // is changed.
        if (!continueJob || !m) {
            if (const TDeviceMode* current = printer.GetDevMode())
                own = *current;
            m = &own;
        }
        SetDevModePaper(*m, layout.PaperSize, layout.FirstSheetLandscape);
        // A caller that asks to continue while nothing is printing gets a new job here, and began
        // records that.
        if (continueJob && printer.Printing()) {
            printer.NewPageDC(m);
        } else {
            printer.BeginDocDC(m);
            began = true;
        }
        bool needed[4];
        neededSheets(graphics, needed);
        // Index 0 only fills the place, so that the sheet number can be the index.
        const bool landscape[4] = {true, layout.FirstSheetLandscape, layout.SecondSheetLandscape,
                                   layout.ThirdSheetLandscape};
        for (int sheet = 1; sheet <= 3; ++sheet) {
            if (!needed[sheet])
                continue;
            // The page for sheet 1 is already open from above; asking for another would print a
            // blank one first. Paper and orientation must be set before the page begins.
            if (sheet > 1) {
                SetDevModePaper(*m, layout.PaperSize, landscape[sheet]);
                printer.NewPageDC(m);
            }
            KXCanvas& canvas = printer.GetCanvas();
            A3PrinterMetrics metrics =
                A3PaperMetrics(layout.PaperSize, landscape[sheet], std::max(1, canvas.logicalDpiY()));
            // The paper size alone gives the page without margins; when the handle is a paged
            // device, its real margins replace these.
            if (auto* paged = dynamic_cast<QPagedPaintDevice*>(printer.GetHandle()))
                metrics = A3DeviceMetrics(*paged);
            // The canvas starts at the printable corner while the graphics count from the paper's,
            // so the offset is taken off their positions.
            drawA3Page(canvas, metrics, QPoint(metrics.PhysicalOffsetX, metrics.PhysicalOffsetY), sheet, programFolder,
                       graphics, job, layout, suite, leaders, definitionA);
        }
        // In a continued job the end is left to the caller, who may add more pages, even when the
        // job began here.
        if (!continueJob)
            printer.EndDoc();
        return true;
    } catch (const std::exception& e) {
        // the job is never left open for the next print
        try {
            // Aborts a job that was begun here or is not shared. A job the caller had already
            // started is left to the caller, who learns of the failure from the result.
            if (printer.Printing() && (began || !continueJob))
                printer.Abort();
        } catch (const std::exception&) {
        }
        // a PDF file name the user did not give ends the print quietly
        const auto* failure = dynamic_cast<const EPrinter*>(&e);
        if (!failure || !failure->cancelled())
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("An unexpected error was encountered printing the Site Issue Plan."));
        return false;
    }
}

bool CreateA3PDF(const QString& programFolder, const TA3GraphicList& graphics, KXPdfDocument* pdf,
                 const TLumoraClientdata& job, const TA3PageLayoutRecord& layout, TLumoraSystemData& suite,
                 const TA3LeaderList& leaders, const std::function<bool(const QString&)>& opener,
                 const QStringList& definitionA)
{
    // Holds a document only when the caller passed none. The caller's document gets the pages
    // added but is neither closed nor opened here.
    std::unique_ptr<KXPdfDocument> own;
    const QString fileName = A3PdfFileName(suite);
    if (!pdf) {
        own = std::make_unique<KXPdfDocument>(fileName, KXPdfDocument::DefaultResolution);
        own->setTitle(QStringLiteral("LUMORA Printout"));
        pdf = own.get();
    }
    pdf->setExactPageSizes(true);
    bool ok = true;
    try {
        bool needed[4];
        neededSheets(graphics, needed);
        const bool landscape[4] = {true, layout.FirstSheetLandscape, layout.SecondSheetLandscape,
                                   layout.ThirdSheetLandscape};
        for (int sheet = 1; sheet <= 3 && ok; ++sheet) {
            if (!needed[sheet])
                continue;
            // Each sheet has its own orientation, so the page is set up again for each one; a
            // refused page ends the loop.
            if (!pdf->newPage(paperOf(layout.PaperSize), landscape[sheet] ? QPageLayout::Landscape : QPageLayout::Portrait)) {
                ok = false;
                break;
            }
            KXCanvas& canvas = pdf->canvas();
            // A PDF page has no unprintable edge, so the plain paper metrics and an offset of 0
            // are used here.
            const A3PrinterMetrics metrics = A3PaperMetrics(layout.PaperSize, landscape[sheet], std::max(1, canvas.logicalDpiY()));
            drawA3Page(canvas, metrics, QPoint(0, 0), sheet, programFolder, graphics, job, layout, suite, leaders,
                       definitionA);
        }
        // Closing completes the file, so a failure here counts as a failure of the whole PDF.
        if (own && ok)
            ok = own->close();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An error was encountered generating a PDF copy of the Site Issue Plan."));
        return false;
    }
    // Only a file made here is shown, after it has been closed. The opener may be empty, and what
    // it returns does not change the result.
    if (own && opener)
        opener(fileName);
    return true;
}
