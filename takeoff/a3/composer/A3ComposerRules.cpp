/*
 * Holds the state of an on-screen A3 sheet editor and turns mouse, option, paging and numbering
 * actions into changes of one floor's page layout. The layout record m_layout is what gets loaded
 * and saved per floor; m_graphics holds the blocks that BuildA3Sheet makes for it. Dragging and
 * moving between sheets alter m_graphics, so StoreA3DialogLayout has to copy them back into
 * m_layout before a floor change, a print or a save reads it. Block rectangles are in sheet units
 * at m_dpi and become pixels through ScreenScale times m_zoom. PaintSheet also renews the
 * rectangles that mouse hits are tested against. The free functions near the top make the lists
 * and the block source, and PrintA3FloorSheets uses them to print a floor without an editor.
 */
#include "takeoff/a3/composer/A3ComposerRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/InstallationValues.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/a3/A3TakeoffSource.h"
#include "takeoff/a3/A3TitleBlock.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Gives the installation's own definition (a) as two entries, the second possibly empty. The first
// line decides: when it is missing or blank the default wording is used, even if a second line is
// set.
QStringList A3DefinitionA(const QString& programFolder)
{
    const TKXIniFile ini(SuitePaths::resolve(programFolder, InstallationFileName));
    const QString section = QStringLiteral("Installation");
    const QString first = ini.ReadString(section, QStringLiteral("DefinitionA1"), QString());
    if (first.trimmed().isEmpty())
        return A3TitleBlock::DefaultDefinitionA();
    QString second = ini.ReadString(section, QStringLiteral("DefinitionA2"), QString());
    // the long form's second line begins with five blanks
    if (!second.isEmpty())
        second = QStringLiteral("     ") + second.trimmed();
    return {first.trimmed(), second};
}

namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; equal mouse movements left and
// right therefore shift a block by equal amounts.
int roundInt(double v)
{
    return int(std::lround(v));
}

// Left and top edges belong to the rectangle, right and bottom do not, so two blocks that touch
// never both claim the same pixel.
bool contains(const TRect& r, QPoint p)
{
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

// Cuts at the last dot: "a.b.wmf" gives "a.b". A name whose only dot is its first character is
// kept whole, so the result is empty only for an empty name.
QString withoutExtension(const QString& name)
{
    const int dot = int(name.lastIndexOf(u'.'));
    return dot > 0 ? name.left(dot) : name;
}

// The kinds of block that carry a sheet number of their own; ShownOnSheet tests for the same five,
// so a new kind has to be added in both places.
bool movable(TA3GraphicType t)
{
    return t == Schedule1 || t == Schedule2 || t == ConnDiagram || t == ConnLabel || t == PenetrationSchedule;
}

} // namespace

// Prepares lists, layout and block source but builds no sheet; m_build and m_graphics are filled
// by the first Rebuild. The three steps keep this order because the source is made from both the
// lists and the loaded layout. A dpi of zero or less becomes 300.
A3ComposerRules::A3ComposerRules(const TakeoffDialogContext& context, int floor, SourceMaker sourceMaker,
                                 ListMaker listMaker, int dpi)
    : m_context(context), m_sourceMaker(std::move(sourceMaker)), m_listMaker(std::move(listMaker)),
      m_dpi(dpi > 0 ? dpi : 300), m_floor(std::max(1, floor))
{
    // The upper limit is applied here because NumberOfFloors reads m_context. Floor 5 of a job
    // with 3 floors becomes 3, and a job reporting no floors still gives floor 1.
    m_floor = std::min(m_floor, std::max(1, NumberOfFloors()));
    m_definitionA = A3DefinitionA(m_context.SystemPath);
    if (m_context.TakeoffSettings) {
        // The old colour is read before white replaces it; Close puts it back, or the destructor
        // when Close was never called.
        m_savedScreenColor = m_context.TakeoffSettings->GetScreenColor();
        m_context.TakeoffSettings->PutScreenColor(clWhite);
    }
    makeLists(m_floor, true);
    A3PageLayout::LoadA3PageLayout(m_context.SystemData->GetLastFilePath(), m_context.SystemData->GetLastFileName(),
                                   m_floor, m_layout, *m_context.SystemData, *m_context.TakeoffSettings);
    makeSource();
}

A3ComposerRules::~A3ComposerRules()
{
    // After Close the colour has already been restored, and doing it again could overwrite one set
    // since.
    if (!m_closed && m_context.TakeoffSettings)
        m_context.TakeoffSettings->PutScreenColor(m_savedScreenColor);
    NewKelvraGraf::DisposeRectData(m_selectRects);
}

int A3ComposerRules::NumberOfFloors() const
{
    return m_context.TakeoffData ? m_context.TakeoffData->GetNumberOfFloors() : 1;
}

// Fills the lists for one floor. The member schedule and the penetration flag are made only with
// `first` set; a later floor reuses them, so the caller must pass the same lists object again.
// Order schedule, cutting lines and bracket flag are renewed on each call.
void MakeA3ComposerLists(const TakeoffDialogContext& context, int floor, bool first, A3ComposerLists& lists)
{
    TTakeoffData& job = *context.TakeoffData;
    TLumoraClientdata& client = *context.ClientData;
    TLumoraSystemData& settings = *context.SystemData;
    if (first) {
        TakeoffOutputContext out =
            TakeoffOutputContext::forEdit(client.GetMaterialCodeType(), context.SystemPath, context.DataBaseSystemPath,
                                          context.OrigionalDataBaseSystemPath, &client, &settings);
        out.TakeoffSystemData = context.TakeoffSettings;
        out.ShowPostByOthers = settings.GetShowPostByOthers();
        out.SpecifyIBeamHoles = client.GetSpecifyIBeamHoles();
        out.CostProfile = client.GetTimberCostProfileToUse(context.DataBaseSystemPath,
                                                           context.OrigionalDataBaseSystemPath,
                                                           settings.GetLastFilePath(), settings.GetLastFileName());
        bool penetrations = false;
        lists.MemberSchedule =
            TakeOffScheduleUnit::SetScheduleList(out, job.GetStartMemberSchedule(), job, penetrations, true);
        // Either source is enough: the flag kept in the job, or the one raised while the schedule
        // was being made. It has to be read after SetScheduleList for that reason.
        lists.PenetrationFound = job.GetPenetrationFound() || penetrations;
    }
    // The previous floor's entries are released first, because the same list is handed on to be
    // filled.
    TakeOffScheduleUnit::DisposeOrderList(lists.OrderSchedule);
    TNewNumNails nails;
    TakeOffScheduleUnit::SetOrderScheduleList(lists.OrderSchedule, context.SystemPath, &job, client, settings,
                                              lists.MemberSchedule, floor, job.GetNumberOfFloors(), nails, false,
                                              false, true, nullptr, context.VanrUserID);
    lists.CuttingLines.clear();
    // The cutting lines are worked out from the order schedule, so this cannot move ahead of the
    // call that fills it.
    TakeOffPrintUnit::SetOverRideCuttingList(floor, lists.OrderSchedule, &job, lists.CuttingLines, nullptr);
    // The bracket list is made just to learn whether the floor has any brackets, and is released
    // again at once.
    QList<TBracketSchedulePointer> brackets =
        TakeOffScheduleUnit::SetBracketScheduleList(context.SystemPath, floor, lists.MemberSchedule);
    lists.HasBrackets = !brackets.isEmpty();
    TakeOffScheduleUnit::DisposeBracketScheduleList(brackets);
}

// The order list goes in by address and the caller remains its owner: PrintA3FloorSheets and Close
// dispose of it themselves. A source is tied to one floor number, so a change of floor needs a new
// one.
std::unique_ptr<A3BlockSource> MakeA3TakeoffSource(const TakeoffDialogContext& context, int floor,
                                                   const TA3PageLayoutRecord& layout, A3ComposerLists& lists)
{
    return std::make_unique<A3TakeoffBlockSource>(context.SystemPath, floor, *context.TakeoffData,
                                                  *context.TakeoffSettings, *context.SystemData, *context.ClientData,
                                                  layout, lists.MemberSchedule, lists.CuttingLines,
                                                  &lists.OrderSchedule);
}

// Switches options off and never on. Brackets and penetrations are parts of the member schedule's
// output: with ShowSchedule false both go off even when the lists have entries, and turning the
// schedule on later does not bring them back.
void A3OptionsOfLists(const A3ComposerLists& lists, TA3PageLayoutRecord& layout)
{
    if (lists.CuttingLines.isEmpty())
        layout.ShowCuttingSchedule = false;
    if (!layout.ShowSchedule || !lists.HasBrackets)
        layout.ShowBracketSchedule = false;
    if (!layout.ShowSchedule || !lists.PenetrationFound)
        layout.ShowPenetrationSchedule = false;
}

// Prints one floor from its saved layout, with lists, blocks and leaders of its own that are
// released before it returns. Options switched off here are not written back to the layout file.
bool PrintA3FloorSheets(const TakeoffDialogContext& context, int floor, TKELVRAPrinter& printer, TDeviceMode* mode,
                        bool continueJob, int dpi)
{
    dpi = dpi > 0 ? dpi : 300;
    TLumoraSystemData& suite = *context.SystemData;
    // Folder and name are both chosen by whether FName is set, so they cannot come from two
    // different jobs.
    const QString path = context.FName.isEmpty() ? suite.GetLastFilePath() : context.FPath;
    const QString name = context.FName.isEmpty() ? suite.GetLastFileName() : context.FName;
    A3ComposerLists lists;
    MakeA3ComposerLists(context, floor, true, lists);
    TA3PageLayoutRecord layout;
    A3PageLayout::LoadA3PageLayout(path, name, floor, layout, suite, *context.TakeoffSettings);
    // Scaling and option clearing come before the source and the sheet, since both are made from
    // this layout.
    A3PageLayout::ScaleA3PageLayout(layout, dpi);
    A3OptionsOfLists(lists, layout);
    const QStringList definitionA = A3DefinitionA(context.SystemPath);
    std::unique_ptr<A3BlockSource> source = MakeA3TakeoffSource(context, floor, layout, lists);
    const A3PrinterMetrics metrics = A3PaperMetrics(layout.PaperSize, layout.FirstSheetLandscape, dpi);
    TA3GraphicList graphics;
    TA3LeaderList leaders;
    A3DrawingCanvas measure(dpi);
    BuildA3Sheet(context.SystemPath, metrics.PhysicalPageWidth + 10, metrics.PhysicalPageHeight + 10, false, leaders,
                 graphics, *source, suite, *context.ClientData, layout, measure, metrics, 1, definitionA);
    // The result is kept in a variable so that the lists below are released after a failed print
    // too.
    const bool printed = PrintA3Sheet(printer, context.SystemPath, graphics, mode, continueJob, *context.ClientData,
                                      layout, suite, leaders, definitionA);
    DisposeA3ScreenGraphic(nullptr, graphics);
    DisposeA3LeaderData(QString(), 0, 0, leaders);
    TakeOffScheduleUnit::DisposeOrderList(lists.OrderSchedule);
    return printed;
}

// A list maker given to the constructor replaces the standard lists; it receives the same floor
// and `first` flag and has to honour them in the same way.
void A3ComposerRules::makeLists(int floor, bool first)
{
    if (m_listMaker)
        m_listMaker(floor, first, m_lists);
    else
        MakeA3ComposerLists(m_context, floor, first, m_lists);
}

// Call it after makeLists and after the layout is loaded, as both are handed to the new source.
void A3ComposerRules::makeSource()
{
    m_source = m_sourceMaker ? m_sourceMaker(m_floor, m_layout, m_lists)
                             : MakeA3TakeoffSource(m_context, m_floor, m_layout, m_lists);
}

// Right and bottom are found from the rounded size, not rounded by themselves, so a block keeps
// its pixel size wherever it stands. With a factor of 0.1, 14 to 28 becomes 1 to 2 and 16 to 30
// becomes 2 to 3, both 1 wide; rounding each edge alone would make the first one 2 wide.
TRect A3ComposerRules::SheetToScreen(const TRect& r, double s, int z)
{
    const double f = s * z;
    TRect o;
    o.Left = roundInt(r.Left * f);
    o.Top = roundInt(r.Top * f);
    o.Right = o.Left + roundInt((r.Right - r.Left) * f);
    o.Bottom = o.Top + roundInt((r.Bottom - r.Top) * f);
    return o;
}

// The size is rounded separately here as well. A factor of zero or less gives the rectangle back
// unchanged instead of dividing by it.
TRect A3ComposerRules::ScreenToSheet(const TRect& r, double s, int z)
{
    const double f = s * z;
    if (f <= 0)
        return r;
    TRect o;
    o.Left = roundInt(r.Left / f);
    o.Top = roundInt(r.Top / f);
    o.Right = o.Left + roundInt((r.Right - r.Left) / f);
    o.Bottom = o.Top + roundInt((r.Bottom - r.Top) / f);
    return o;
}

// There is no offset between screen and sheet, so this serves for distances as well as positions:
// a mouse movement of -3 pixels at a factor of 0.25 is -12 sheet units.
QPoint A3ComposerRules::ScreenPointToSheet(QPoint p, double s, int z)
{
    const double f = s * z;
    if (f <= 0)
        return p;
    return QPoint(roundInt(p.x() / f), roundInt(p.y() / f));
}

// The floor of 20 keeps a collapsed window from asking for a sheet of no size. The new size takes
// effect at the next rebuild, which passes it to BuildA3Sheet.
void A3ComposerRules::SetViewSize(int width, int height)
{
    m_viewWidth = std::max(20, width);
    m_viewHeight = std::max(20, height);
}

A3PrinterMetrics A3ComposerRules::metrics() const
{
    // Sheets count from 1, so entry 0 is only a filler; the clamp below keeps the index between 1
    // and 3.
    const bool landscape[4] = {true, m_layout.FirstSheetLandscape, m_layout.SecondSheetLandscape,
                               m_layout.ThirdSheetLandscape};
    return A3PaperMetrics(m_layout.PaperSize, landscape[std::clamp(m_sheet, 1, 3)], m_dpi);
}

// Builds the sheet in view from the current layout without rescaling it and without touching the
// selection; the methods that call it deselect themselves.
void A3ComposerRules::rebuildSheet()
{
    // A rebuilt block may look different under the same id and zoom, which the check in
    // PaintOverlay would not notice.
    m_overlayPicture = OverlayPicture{};
    A3DrawingCanvas measure(m_dpi);
    m_build = BuildA3Sheet(m_context.SystemPath, m_viewWidth, m_viewHeight, true, m_leaders, m_graphics, *m_source,
                           *m_context.SystemData, *m_context.ClientData, m_layout, measure, metrics(), m_sheet,
                           m_definitionA);
    // Has to follow the build, because it looks at which sheets the blocks stand on.
    UpdateMinimumSheets();
}

// The full rebuild: scale, deselect, clear impossible options, build. The actions that end here
// store the block positions first, except where the layout has just been loaded or reset and the
// old blocks must not be written into it.
void A3ComposerRules::Rebuild()
{
    A3PageLayout::ScaleA3PageLayout(m_layout, m_dpi);
    deselect();
    // options that cannot show are off
    A3OptionsOfLists(m_lists, m_layout);
    rebuildSheet();
}

QSize A3ComposerRules::PaintSize() const
{
    return QSize(m_build.ScreenWidth * m_zoom, m_build.ScreenHeight * m_zoom);
}

// Id 0 stands for no selection. The pointer leads into m_graphics, so it must not be used after a
// call that adds, removes or rebuilds blocks.
TA3ScreenGraphic* A3ComposerRules::Graphic(int id)
{
    if (id == 0)
        return nullptr;
    for (TA3ScreenGraphic& g : m_graphics)
        if (g.ScreenSearchID == id)
            return &g;
    return nullptr;
}

// Members supplied by others are left out. Each mark is followed by a comma and a blank, the last
// one too: B1 and J2 give "B1, J2, " after the heading. An empty text means there is nothing to
// warn about.
QString A3ComposerRules::SizeNotSuitableText() const
{
    QString marks;
    for (const TSchedulePointer& s : m_lists.MemberSchedule)
        if (!s.SizeOK && !s.ByOthers)
            marks += s.Mark + QStringLiteral(", ");
    return marks.isEmpty() ? QString() : QStringLiteral("The following marks do not have suitable sizes : ") + marks;
}

bool A3ComposerRules::Preliminary() const
{
    return m_context.ClientData && m_context.ClientData->GetPreliminary();
}

// Ends a drag as well, and drops the cached picture of the block that was selected. Leader mode is
// left as it is.
void A3ComposerRules::deselect()
{
    m_overlayPicture = OverlayPicture{};
    m_selected = 0;
    m_dragging = false;
    m_cursor = Cursor::Default;
}

// No rebuild is needed, since the zoom is multiplied in when the sheet is painted. The hit
// rectangles keep the old zoom until PaintSheet has run again.
void A3ComposerRules::ZoomIn()
{
    if (!CanZoomIn())
        return;
    m_zoom *= 2;
    deselect();
}

void A3ComposerRules::ZoomOut()
{
    if (!CanZoomOut())
        return;
    m_zoom /= 2;
    deselect();
}

// Sheet 1 takes whatever is not expressly on sheet 2 or 3, so a paged block with number 0 appears
// there. Sheets 2 and 3 show the paged kinds and the company logo, and only on an exact match; a
// plan or legend is never shown there.
bool A3ComposerRules::ShownOnSheet(const TA3ScreenGraphic& g, int sheet)
{
    const bool paged = g.GraphicType == Schedule1 || g.GraphicType == Schedule2 || g.GraphicType == ConnDiagram ||
                       g.GraphicType == ConnLabel || g.GraphicType == PenetrationSchedule;
    if (sheet == 1)
        return !(paged && (g.PageNumber == 2 || g.PageNumber == 3));
    return (paged || g.GraphicType == CompanyLogo) && g.PageNumber == sheet;
}

TRect A3ComposerRules::screenRect(const TA3ScreenGraphic& g) const
{
    return SheetToScreen(g.DrawRect, m_build.ScreenScale, m_zoom);
}

// Paints page, background, blocks and leaders in that order, and renews the hit rectangles on the
// way. HitTest and MouseMove depend on those, so after a rebuild the sheet must be painted before
// clicks can find the new blocks.
void A3ComposerRules::PaintSheet(KXCanvas& canvas)
{
    const QSize size = PaintSize();
    canvas.setBrushStyle(Qt::SolidPattern);
    canvas.setBrushColor(Qt::white);
    canvas.setPen(QPen(Qt::white, 1));
    canvas.rectangle(0, 0, size.width(), size.height());
    ReplayA3Drawing(m_build.Background, canvas, QRect(QPoint(0, 0), size));
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.rectangle(0, 0, size.width(), size.height());

    NewKelvraGraf::DisposeRectData(m_selectRects);
    for (const TA3ScreenGraphic& g : m_graphics) {
        if (!ShownOnSheet(g, m_sheet))
            continue;
        const TRect r = screenRect(g);
        // The selected block is left out because PaintOverlay draws it on top; that way it can be
        // dragged without repainting the sheet. Blocks with no area on screen are skipped too.
        if (g.ScreenSearchID != m_selected && r.width() > 0 && r.height() > 0)
            ReplayA3Drawing(g.GraphicType == CompanyLogo ? g.Graphic : g.MetaFile, canvas,
                            QRect(r.Left, r.Top, r.width(), r.height()));
        // The selected block gets its hit rectangle even though it was not drawn, otherwise
        // MouseMove would drop the selection. A block that may not be moved gets none and so
        // cannot be selected by a click.
        if (g.AllowMove)
            NewKelvraGraf::AddSelectRectData(r, g.ScreenSearchID, g.GraphicName, m_selectRects);
    }
    const double scale = m_build.ScreenScale * m_zoom;
    // Leaders come last so that their lines lie over the blocks.
    for (const TA3LeaderData& leader : m_leaders)
        if (leader.PageNumber == m_sheet)
            DrawA3Leader(canvas, leader, *m_context.SystemData, m_graphics, scale);
}

// Draws the selected block with its dashed frame and corner handles; nothing when no block is
// selected. The drawing is kept as an image so that each step of a drag does not replay it.
void A3ComposerRules::PaintOverlay(KXCanvas& canvas)
{
    const TA3ScreenGraphic* g = nullptr;
    for (const TA3ScreenGraphic& each : m_graphics)
        if (each.ScreenSearchID == m_selected && m_selected != 0)
            g = &each;
    if (!g)
        return;
    const TRect r = screenRect(*g);
    const QRect box(r.Left, r.Top, r.width(), r.height());
    const QByteArray& drawing = g->GraphicType == CompanyLogo ? g->Graphic : g->MetaFile;
    // a picture of a few megapixels at most; larger ones are drawn each time
    constexpr qint64 PictureLimit = 16'000'000;
    // The product is taken in 64 bits, as a high zoom could overflow an int. A box of 5000 by 3000
    // (15 million pixels) is kept as an image, one of 5000 by 4000 is replayed on each paint.
    if (!box.isEmpty() && qint64(box.width()) * box.height() <= PictureLimit) {
        OverlayPicture& p = m_overlayPicture;
        // During a drag a changed size does not count as stale: the old image is merely stretched.
        // The first paint after the button is released draws it sharply at its final size.
        const bool stale = p.Id != g->ScreenSearchID || p.Zoom != m_zoom || p.Image.isNull() ||
                           (p.Image.size() != box.size() && !m_dragging);
        if (stale) {
            p.Image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
            p.Image.fill(Qt::transparent);
            // The painter lives only inside this block, so it has finished with the image before
            // stretchDraw uses it.
            QPainter painter(&p.Image);
            KXPainterCanvas picture(&p.Image, &painter);
            ReplayA3Drawing(drawing, picture, QRect(QPoint(0, 0), box.size()));
            p.Id = g->ScreenSearchID;
            p.Zoom = m_zoom;
        }
        canvas.stretchDraw(box, p.Image);
    } else if (!box.isEmpty()) {
        ReplayA3Drawing(drawing, canvas, box);
    }
    canvas.setBrushStyle(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 1, Qt::DashLine));
    canvas.rectangle(r.Left, r.Top, r.Right, r.Bottom);
    if (g->AllowResize) {
        // The circles are smaller than the area that reacts: with a handle of 8 the radius is 2,
        // while MouseMove accepts a corner within 8 pixels each way.
        const int radius = std::max(1, m_handle / 4);
        canvas.setPen(QPen(Qt::black, 1));
        for (const QPoint c : {QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Right, r.Bottom),
                               QPoint(r.Left, r.Bottom)})
            canvas.ellipse(c.x() - radius, c.y() - radius, c.x() + radius, c.y() + radius);
    }
}

// Where blocks overlap, a later one wins if it is narrower or lower than the choice so far. A 60
// by 20 label on a 400 by 300 plan is found whichever comes first in the list; of 100 by 20 and 50
// by 80 the later one is taken. Gives 0 when nothing is hit.
int A3ComposerRules::HitTest(QPoint p) const
{
    const TselectRect* choice = nullptr;
    for (const TselectRect& s : m_selectRects) {
        if (!contains(s.R, p))
            continue;
        if (!choice || s.R.width() < choice->R.width() || s.R.height() < choice->R.height())
            choice = &s;
    }
    return choice ? choice->Id : 0;
}

// Gives true only when the click placed a leader, in which case the sheet has been rebuilt.
// Otherwise it selects the block under the mouse and starts a drag, or clears the selection.
bool A3ComposerRules::LeftButtonDown(QPoint p)
{
    if (m_leaderMode) {
        // Leader mode lasts for one click, also when no label is selected any more and no leader
        // can be made.
        m_leaderMode = false;
        const TA3ScreenGraphic* label = SelectedGraphic();
        if (!label || label->GraphicType != ConnLabel)
            return false;
        // The arrow point is kept in sheet units so that it holds at any zoom.
        const QPoint at = ScreenPointToSheet(p, m_build.ScreenScale, m_zoom);
        AddA3LeaderData(label->GraphicName, at, label->ConnLabelID, m_leaders, m_sheet);
        StoreA3DialogLayout();
        Rebuild();
        return true;
    }
    m_selected = HitTest(p);
    m_dragging = m_selected != 0;
    // The cursor left by the last MouseMove decides what the drag does: a corner cursor stays and
    // resizes, the default one turns into a move.
    if (m_dragging && m_cursor == Cursor::Default)
        m_cursor = Cursor::Move;
    if (!m_dragging)
        m_cursor = Cursor::Default;
    m_last = p;
    return false;
}

// Passes movement on while dragging; otherwise it only picks the cursor for the selected block,
// and that cursor settles the kind of the next drag.
void A3ComposerRules::MouseMove(QPoint p)
{
    if (m_dragging) {
        dragTo(p);
        return;
    }
    if (m_selected == 0)
        return;
    const TselectRect* own = nullptr;
    for (const TselectRect& s : m_selectRects)
        if (s.Id == m_selected)
            own = &s;
    // The selected block is no longer among those painted on this sheet, so the selection is given
    // up.
    if (!own) {
        deselect();
        return;
    }
    const TA3ScreenGraphic* g = SelectedGraphic();
    const TRect r = own->R;
    const int h = m_handle;
    const auto near = [&](int x, int y) { return std::abs(p.x() - x) <= h && std::abs(p.y() - y) <= h; };
    // Corners are tested before the inside, since the handles overlap it and the move cursor would
    // otherwise win there.
    if (g && g->AllowResize && (near(r.Left, r.Top) || near(r.Right, r.Bottom)))
        m_cursor = Cursor::SizeNWSE;
    else if (g && g->AllowResize && (near(r.Right, r.Top) || near(r.Left, r.Bottom)))
        m_cursor = Cursor::SizeNESW;
    else if (contains(r, p))
        m_cursor = Cursor::Move;
    else
        m_cursor = Cursor::Default;
}

// Width and height of the drawing itself, so that repeated resizing cannot distort the block.
// Without a usable drawing size the current rectangle serves; both results are at least 1, as
// dragTo divides by the height.
QSize A3ComposerRules::aspectOf(const TA3ScreenGraphic& g) const
{
    const QSize s = A3DrawingSize(g.GraphicType == CompanyLogo ? g.Graphic : g.MetaFile);
    if (s.width() > 0 && s.height() > 0)
        return s;
    return QSize(std::max(1, g.DrawRect.width()), std::max(1, g.DrawRect.height()));
}

// Tests the four corners, which is enough because the clip region is itself the frame's rectangle.
// An empty region sets no limit.
bool A3ComposerRules::insideFrame(const TRect& r) const
{
    const QPolygon& clip = m_build.ClipRegion;
    if (clip.isEmpty())
        return true;
    for (const QPoint c : {QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Right, r.Bottom),
                           QPoint(r.Left, r.Bottom)})
        if (!clip.containsPoint(c, Qt::OddEvenFill))
            return false;
    return true;
}

// Performs one step of a resize or move. A step that would leave the frame, or make the block too
// small, is refused as a whole and the block stays at its last accepted place.
void A3ComposerRules::dragTo(QPoint p)
{
    TA3ScreenGraphic* g = SelectedGraphic();
    if (!g)
        return;
    const TRect screen = screenRect(*g);
    if (m_cursor == Cursor::SizeNWSE || m_cursor == Cursor::SizeNESW) {
        if (!g->AllowResize)
            return;
        // the two corners of the diagonal; the nearer one moves
        QPoint a, b;
        if (m_cursor == Cursor::SizeNWSE) {
            a = QPoint(screen.Left, screen.Top);
            b = QPoint(screen.Right, screen.Bottom);
        } else {
            a = QPoint(screen.Right, screen.Top);
            b = QPoint(screen.Left, screen.Bottom);
        }
        const auto dist = [&](QPoint c) { return (c - p).manhattanLength(); };
        const QPoint moving = dist(a) <= dist(b) ? a : b;
        const QPoint fixed = moving == a ? b : a;
        const QSize aspect = aspectOf(*g);
        const double ratio = double(aspect.width()) / aspect.height();
        // The signs tell on which side of the fixed corner the moving one lies, so w and h stay
        // positive until the mouse crosses over it.
        const int sx = moving.x() >= fixed.x() ? 1 : -1;
        const int sy = moving.y() >= fixed.y() ? 1 : -1;
        const int ox = p.x() - moving.x();
        const int oy = p.y() - moving.y();
        double w, h;
        // The longer of the two mouse movements sets the size and the ratio gives the other side.
        // Pulling the lower right corner of a 200 by 100 box by 30 across and 10 down gives 230 by
        // 115.
        if (std::abs(ox) >= std::abs(oy)) {
            w = (moving.x() + ox - fixed.x()) * sx;
            h = w / ratio;
        } else {
            h = (moving.y() + oy - fixed.y()) * sy;
            w = h * ratio;
        }
        if (w <= 0 || h <= 0)
            return; // inverted
        // the fixed corner stays where it is in sheet units
        const double f = m_build.ScreenScale * m_zoom;
        // Taken from the sheet rectangle and not converted back from pixels; otherwise rounding
        // would make the fixed corner creep during a long drag.
        const QPoint fs(sx > 0 ? g->DrawRect.Left : g->DrawRect.Right, sy > 0 ? g->DrawRect.Top : g->DrawRect.Bottom);
        const int nx = fs.x() + sx * roundInt(w / f);
        const int ny = fs.y() + sy * roundInt(h / f);
        const TRect sheet{std::min(fs.x(), nx), std::min(fs.y(), ny), std::max(fs.x(), nx), std::max(fs.y(), ny)};
        // The smallest size is measured in sheet units, so it does not depend on the zoom.
        if (sheet.width() < 1800 || sheet.height() < 1800 || !insideFrame(sheet))
            return;
        g->DrawRect = sheet;
    } else if (m_cursor == Cursor::Move) {
        const QPoint d = p - m_last;
        if (d.isNull())
            return;
        // the mouse's movement in sheet units; the size stays what it was
        const QPoint shift = ScreenPointToSheet(d, m_build.ScreenScale, m_zoom);
        const TRect sheet{g->DrawRect.Left + shift.x(), g->DrawRect.Top + shift.y(), g->DrawRect.Right + shift.x(),
                          g->DrawRect.Bottom + shift.y()};
        // Leaving here keeps m_last at the last accepted point. The refused movement is therefore
        // not lost: the block catches up with the mouse once it is back within the frame.
        if (!insideFrame(sheet))
            return;
        g->DrawRect = sheet;
    } else {
        return;
    }
    // Keeps the hit rectangle in step with the block, because the sheet below is not necessarily
    // repainted during a drag.
    if (TselectRect* s = NewKelvraGraf::FindSelectRectByNumber(g->ScreenSearchID, m_selectRects))
        NewKelvraGraf::SetSelectRectData(g->ScreenSearchID, screenRect(*g), s);
    m_last = p;
}

// Takes the last step to the release point and only then stores the layout, so the rectangles in
// m_layout change once per drag.
void A3ComposerRules::LeftButtonUp(QPoint p)
{
    if (m_dragging) {
        dragTo(p);
        StoreA3DialogLayout();
        m_dragging = false;
    }
    m_cursor = Cursor::Default;
}

// A number for the kind of menu the selected block gets; 0 means none. Both halves of a split
// schedule share one.
int A3ComposerRules::PopupKind() const
{
    for (const TA3ScreenGraphic& g : m_graphics) {
        if (g.ScreenSearchID != m_selected || m_selected == 0)
            continue;
        switch (g.GraphicType) {
        case ConnDiagram: return 1;
        case ConnLabel: return 2;
        case Schedule1:
        case Schedule2: return 3;
        case PenetrationSchedule: return 4;
        default: return 0;
        }
    }
    return 0;
}

// Copies positions, sizes and sheet numbers from m_graphics into m_layout. Diagrams, labels and
// leaders are written as whole new lists, so deleted ones disappear and a call with m_graphics
// already emptied would wipe them.
void A3ComposerRules::StoreA3DialogLayout()
{
    TA3PageLayoutRecord& l = m_layout;
    QStringList diagrams, labels, leaders;
    for (const TA3ScreenGraphic& g : m_graphics) {
        // These blocks stand on sheet 1 and have no sheet number in the layout. With another sheet
        // in view their stored rectangles are left alone.
        if (m_sheet == 1) {
            switch (g.GraphicType) {
            case Plan: l.PlanRect = g.DrawRect; break;
            case Legend: l.LegendRect = g.DrawRect; break;
            case Title: l.TitleRect = g.DrawRect; break;
            case WallLegend: l.WallLegendRect = g.DrawRect; break;
            case BracketSchedule: l.BracketScheduleRect = g.DrawRect; break;
            case JoistSpacing: l.JoistSpacingRect = g.DrawRect; break;
            case CompanyLogo:
                l.CompanyLogoRect = g.DrawRect;
                // The logo's place is also kept in the settings, beyond this one floor's layout.
                if (m_context.TakeoffSettings)
                    m_context.TakeoffSettings->PutCompanyLogoRect(g.DrawRect);
                break;
            case CuttingSchedule: l.CuttingScheduleRect = g.DrawRect; break;
            case LoadTable: l.LoadTableRect = g.DrawRect; break;
            default: break;
            }
        }
        switch (g.GraphicType) {
        case Schedule1:
            l.ScheduleRect1 = g.DrawRect;
            // Here and below an unset number of 0 is stored as sheet 1, in line with ShownOnSheet.
            l.SchedulePageNumber1 = std::max(1, int(g.PageNumber));
            break;
        case Schedule2:
            l.ScheduleRect2 = g.DrawRect;
            l.SchedulePageNumber2 = std::max(1, int(g.PageNumber));
            break;
        case PenetrationSchedule:
            l.PenetrationScheduleRect = g.DrawRect;
            l.PenetrationSchedulePageNumber = std::max(1, int(g.PageNumber));
            break;
        case ConnDiagram:
            diagrams << A3PageLayout::ConnDiagramText(g.GraphicName, g.DrawRect, std::max(1, int(g.PageNumber)));
            break;
        case ConnLabel:
            labels << A3PageLayout::ConnLabelText(g.GraphicName, g.DrawRect, g.ConnLabelID,
                                                  std::max(1, int(g.PageNumber)));
            break;
        default: break;
        }
    }
    for (const TA3LeaderData& d : m_leaders)
        leaders << A3PageLayout::ConnLeaderText(d.ConnLabel, d.ArrowPoint, d.ConnLabelIDLink,
                                                std::max(1, int(d.PageNumber)));
    l.ConnDiagram = diagrams;
    l.ConnLabel = labels;
    l.ConnLeader = leaders;
    // Records the resolution the rectangles above are in.
    l.PrinterDPI = m_dpi;
}

// Brackets, penetrations and cutting schedule read as unchecked whenever they have nothing to
// show, even if their flag is still set.
bool A3ComposerRules::OptionChecked(Option o) const
{
    const TA3PageLayoutRecord& l = m_layout;
    switch (o) {
    case Option::TitleAlongRight: return l.PrintTitleAlongRight;
    case Option::PrintInColor: return l.PrintInColor;
    case Option::PlanToScale: return l.ShowPlanToScale;
    case Option::SupportDetails: return l.ShowSupport;
    case Option::Notes: return l.ShowNotes;
    case Option::SupplyLengthCount: return l.ShowLengths_Count_JoistNumber;
    case Option::MemberSchedule: return l.ShowSchedule;
    case Option::BracketSchedule: return l.ShowBracketSchedule && OptionVisible(o);
    case Option::PenetrationSchedule: return l.ShowPenetrationSchedule && OptionVisible(o);
    case Option::CuttingSchedule: return l.ShowCuttingSchedule && OptionVisible(o);
    case Option::JoistSpacing: return l.ShowJoistSpacing;
    case Option::LoadTable: return l.ShowLoadTable;
    case Option::WallLegend: return l.ShowWallLegend;
    }
    return false;
}

// The cutting schedule depends on its own lines alone, while brackets and penetrations need the
// member schedule switched on as well as entries of their own.
bool A3ComposerRules::OptionVisible(Option o) const
{
    switch (o) {
    case Option::CuttingSchedule: return !m_lists.CuttingLines.isEmpty();
    case Option::BracketSchedule: return m_layout.ShowSchedule && m_lists.HasBrackets;
    case Option::PenetrationSchedule: return m_layout.ShowSchedule && m_lists.PenetrationFound;
    case Option::SupportDetails:
    case Option::Notes:
    case Option::SupplyLengthCount: return m_layout.ShowSchedule;
    default: return true;
    }
}

// Rebuilds a single block and leaves the others where they are. It uses the area found by the last
// full build, so one must have run before.
void A3ComposerRules::rebuildBlock(Option o)
{
    const TRect& area = m_build.Area;
    switch (o) {
    case Option::BracketSchedule:
        BuildA3BracketSchedule(area, false, m_layout, m_graphics, *m_source, m_dpi);
        break;
    case Option::PenetrationSchedule:
        BuildA3PenetrationSchedule(area, false, m_layout, m_graphics, *m_source, m_dpi);
        break;
    case Option::CuttingSchedule: BuildA3CuttingSchedule(area, false, m_layout, m_graphics, *m_source, m_dpi); break;
    case Option::JoistSpacing: BuildA3JoistSpacing(area, false, m_layout, m_graphics, *m_source, m_dpi); break;
    case Option::LoadTable: BuildA3LoadTable(area, false, m_layout, m_graphics, *m_source, m_dpi); break;
    case Option::WallLegend:
        BuildA3WallLegend(area, false, m_layout, m_graphics, *m_source, m_dpi);
        // The plan is built again together with the wall legend, after it.
        BuildA3Plan(area, false, m_layout, m_graphics, *m_source, *m_context.SystemData, m_dpi);
        break;
    default: break;
    }
    deselect();
}

// Options that concern one block rebuild just that block; the rest change the whole sheet and go
// through Rebuild.
void A3ComposerRules::SetOption(Option o, bool checked)
{
    TA3PageLayoutRecord& l = m_layout;
    // Saves dragged positions before anything is rebuilt from the layout.
    StoreA3DialogLayout();
    switch (o) {
    case Option::TitleAlongRight: l.PrintTitleAlongRight = checked; break;
    case Option::PrintInColor: l.PrintInColor = checked; break;
    case Option::PlanToScale: l.ShowPlanToScale = checked; break;
    case Option::SupportDetails: l.ShowSupport = checked; break;
    case Option::Notes: l.ShowNotes = checked; break;
    case Option::SupplyLengthCount: l.ShowLengths_Count_JoistNumber = checked; break;
    case Option::MemberSchedule: l.ShowSchedule = checked; break;
    case Option::BracketSchedule: l.ShowBracketSchedule = checked && OptionVisible(o); break;
    case Option::PenetrationSchedule: l.ShowPenetrationSchedule = checked && OptionVisible(o); break;
    case Option::CuttingSchedule: l.ShowCuttingSchedule = checked && OptionVisible(o); break;
    case Option::JoistSpacing: l.ShowJoistSpacing = checked; break;
    case Option::LoadTable: l.ShowLoadTable = checked; break;
    case Option::WallLegend: l.ShowWallLegend = checked; break;
    }
    switch (o) {
    case Option::BracketSchedule:
    case Option::PenetrationSchedule:
    case Option::CuttingSchedule:
    case Option::JoistSpacing:
    case Option::LoadTable:
    case Option::WallLegend:
        rebuildBlock(o);
        // Stores a second time to take over the rectangle the rebuilt block was given.
        StoreA3DialogLayout();
        break;
    default:
        // the member schedule's dependants follow it
        if (!OptionVisible(Option::BracketSchedule))
            l.ShowBracketSchedule = false;
        if (!OptionVisible(Option::PenetrationSchedule))
            l.ShowPenetrationSchedule = false;
        Rebuild();
        break;
    }
}

void A3ComposerRules::SetPlanScale(int scale)
{
    StoreA3DialogLayout();
    m_layout.PlanScale = std::max(1, scale);
    Rebuild();
}

// The flag belongs to the client data, not the layout, so it applies to the job and not to one
// floor.
void A3ComposerRules::SetPreliminary(bool checked)
{
    m_context.ClientData->PutPreliminary(checked);
    deselect();
    rebuildSheet();
}

// The flag is set before the rebuild because metrics() reads it to choose the page's orientation.
void A3ComposerRules::SetLandscape(int sheet, bool checked)
{
    if (sheet == 1)
        m_layout.FirstSheetLandscape = checked;
    else if (sheet == 2)
        m_layout.SecondSheetLandscape = checked;
    else if (sheet == 3)
        m_layout.ThirdSheetLandscape = checked;
    StoreA3DialogLayout();
    deselect();
    rebuildSheet();
}

void A3ComposerRules::SetPaperSize(int index)
{
    StoreA3DialogLayout();
    m_layout.PaperSize = std::clamp(index, 0, 3);
    Rebuild();
}

// The smallest total allowed is the number printed on the last sheet that holds a block. If that
// is sheet 3 and it is numbered 7, a total of 5 is raised to 7. The total is never lowered here.
void A3ComposerRules::UpdateMinimumSheets()
{
    bool on2 = false;
    bool on3 = false;
    for (const TA3ScreenGraphic& g : m_graphics) {
        const int s = A3OutputSheet(g);
        on2 = on2 || s == 2;
        on3 = on3 || s == 3;
    }
    m_minSheets = on3 ? m_layout.SheetNumber3 : on2 ? m_layout.SheetNumber2 : m_layout.SheetNumber1;
    m_minSheets = std::clamp(m_minSheets, 0, 100);
    if (m_layout.NumberOfSheets < m_minSheets)
        m_layout.NumberOfSheets = m_minSheets;
}

// Keeps the three sheet numbers rising. The one just changed stands and its neighbours give way:
// with 1, 2, 3 and the first set to 5, the second becomes 6 and the third 7, and these are also
// their new minimums.
void A3ComposerRules::sheetNumberRules(int sheet)
{
    TA3PageLayoutRecord& l = m_layout;
    const auto raise = [](qint32& value, int minimum) { value = std::max<qint32>(value, minimum); };
    if (sheet == 1) {
        m_min2 = std::max(2, int(l.SheetNumber1) + 1);
        raise(l.SheetNumber2, m_min2);
        m_min3 = std::max(3, int(l.SheetNumber2) + 1);
        raise(l.SheetNumber3, m_min3);
    } else if (sheet == 2) {
        m_min3 = std::max(3, int(l.SheetNumber2) + 1);
        raise(l.SheetNumber3, m_min3);
        if (l.SheetNumber1 >= l.SheetNumber2)
            l.SheetNumber1 = l.SheetNumber2 - 1;
    } else {
        if (l.SheetNumber2 >= l.SheetNumber3)
            l.SheetNumber2 = l.SheetNumber3 - 1;
        if (l.SheetNumber1 >= l.SheetNumber2)
            l.SheetNumber1 = l.SheetNumber2 - 1;
    }
    l.SheetNumber1 = std::clamp<qint32>(l.SheetNumber1, 1, 100);
    l.SheetNumber2 = std::clamp<qint32>(l.SheetNumber2, m_min2, 100);
    l.SheetNumber3 = std::clamp<qint32>(l.SheetNumber3, m_min3, 100);
}

void A3ComposerRules::SetSheetNumber(int sheet, int value)
{
    const int minimum = MinimumSheetNumber(sheet);
    value = std::clamp(value, minimum, 100);
    if (sheet == 1)
        m_layout.SheetNumber1 = value;
    else if (sheet == 2)
        m_layout.SheetNumber2 = value;
    else
        m_layout.SheetNumber3 = value;
    // The rules run first, as the smallest total is taken from the sheet numbers they may have
    // moved.
    sheetNumberRules(sheet);
    UpdateMinimumSheets();
    StoreA3DialogLayout();
    A3PageLayout::ScaleA3PageLayout(m_layout, m_dpi);
    deselect();
    rebuildSheet();
}

void A3ComposerRules::SetNumberOfSheets(int value)
{
    // m_minSheets is itself held to at most 100, so the lower limit cannot pass the upper one.
    m_layout.NumberOfSheets = std::clamp(value, m_minSheets, 100);
    StoreA3DialogLayout();
    deselect();
    rebuildSheet();
}

void A3ComposerRules::ResetNumbering()
{
    m_layout.SheetNumber1 = 1;
    m_layout.SheetNumber2 = 2;
    m_layout.SheetNumber3 = 3;
    m_min2 = 2;
    m_min3 = 3;
    UpdateMinimumSheets();
    // UpdateMinimumSheets can only raise the total, so it is brought down here: with blocks on
    // sheets 1 and 2 the total becomes 2.
    m_layout.NumberOfSheets = m_minSheets;
    StoreA3DialogLayout();
    Rebuild();
}

// Writes the layout under the current m_floor, so it must run before the floor number changes. A
// failure is shown to the user here; callers need only act on the result.
bool A3ComposerRules::saveFloor()
{
    QString error;
    if (!A3PageLayout::SaveA3PageLayout(m_context.SystemData->GetLastFilePath(),
                                        m_context.SystemData->GetLastFileName(), m_floor, m_layout, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    return true;
}

// Saves the floor in view before leaving it. If that fails the editor stays on the floor with its
// changes still in m_layout, and false is returned.
bool A3ComposerRules::NextFloor()
{
    if (!CanNextFloor())
        return false;
    StoreA3DialogLayout();
    if (!saveFloor())
        return false;
    ++m_floor;
    // Without `first` the member schedule made for the first floor is kept and only the per-floor
    // lists are renewed.
    makeLists(m_floor, false);
    A3PageLayout::LoadA3PageLayout(m_context.SystemData->GetLastFilePath(), m_context.SystemData->GetLastFileName(),
                                   m_floor, m_layout, *m_context.SystemData, *m_context.TakeoffSettings);
    // The old source belongs to the floor just left; the new one needs the lists and layout loaded
    // above.
    makeSource();
    Rebuild();
    return true;
}

// The same sequence as NextFloor, downwards: the save comes before the floor number changes and
// the source after lists and layout.
bool A3ComposerRules::PreviousFloor()
{
    if (!CanPreviousFloor())
        return false;
    StoreA3DialogLayout();
    if (!saveFloor())
        return false;
    --m_floor;
    makeLists(m_floor, false);
    A3PageLayout::LoadA3PageLayout(m_context.SystemData->GetLastFilePath(), m_context.SystemData->GetLastFileName(),
                                   m_floor, m_layout, *m_context.SystemData, *m_context.TakeoffSettings);
    makeSource();
    Rebuild();
    return true;
}

void A3ComposerRules::NextSheet()
{
    if (!CanNextSheet())
        return;
    // Must come before the sheet number changes: coming from sheet 1, the store would otherwise
    // skip the plan, legends and the other blocks that are saved from there only.
    StoreA3DialogLayout();
    ++m_sheet;
    Rebuild();
}

void A3ComposerRules::PreviousSheet()
{
    if (!CanPreviousSheet())
        return;
    // Stored under the old number too; after the step from 2 to 1 the store would treat the blocks
    // built for sheet 2 as those of sheet 1.
    StoreA3DialogLayout();
    --m_sheet;
    Rebuild();
}

// False when nothing is selected, when the kind has no sheet of its own, or when the block is
// already there; number 0 counts as sheet 1.
bool A3ComposerRules::CanMoveToSheet(int sheet) const
{
    for (const TA3ScreenGraphic& g : m_graphics)
        if (g.ScreenSearchID == m_selected && m_selected != 0)
            return movable(g.GraphicType) && std::max(1, int(g.PageNumber)) != sheet;
    return false;
}

// The view stays on its present sheet, so the block disappears from it. The new number has to be
// stored before Rebuild.
void A3ComposerRules::MoveSelectedToSheet(int sheet)
{
    if (!CanMoveToSheet(sheet))
        return;
    SelectedGraphic()->PageNumber = std::clamp(sheet, 1, 3);
    UpdateMinimumSheets();
    StoreA3DialogLayout();
    Rebuild();
}

// Splits the member schedule in two. With the first half selected, the second is put on the same
// sheet, slightly offset so that both can be seen and grabbed.
void A3ComposerRules::SplitSchedule()
{
    if (!CanSplit())
        return;
    const TA3ScreenGraphic* g = SelectedGraphic();
    const bool fromFirst = g && g->GraphicType == Schedule1;
    // Position and sheet are copied now, because the rebuild below makes g unusable.
    const TRect first = fromFirst ? g->DrawRect : TRect{};
    const int page = fromFirst ? std::max(1, int(g->PageNumber)) : 1;
    m_layout.SplitSchedule = true;
    StoreA3DialogLayout();
    deselect();
    rebuildSheet();
    if (fromFirst) {
        // The second half exists only after the first rebuild. With the first at 500, 300 and the
        // second 900 by 600, it goes to left 600, top 400, right 1500, bottom 1000.
        for (TA3ScreenGraphic& s : m_graphics)
            if (s.GraphicType == Schedule2) {
                s.PageNumber = page;
                s.DrawRect = TRect{first.Left + 100, first.Top + 100, first.Left + 100 + s.DrawRect.width(),
                                   first.Top + 100 + s.DrawRect.height()};
            }
        StoreA3DialogLayout();
        rebuildSheet();
    }
    deselect();
}

void A3ComposerRules::MergeSchedule()
{
    if (!CanMerge())
        return;
    const TA3ScreenGraphic* g = SelectedGraphic();
    m_layout.SplitSchedule = false;
    StoreA3DialogLayout();
    // When the second half was selected, the joined schedule takes its place and sheet. This comes
    // after the store, which would otherwise overwrite it with the first half's values.
    if (g && g->GraphicType == Schedule2) {
        m_layout.ScheduleRect1 = g->DrawRect;
        m_layout.SchedulePageNumber1 = std::max(1, int(g->PageNumber));
    }
    deselect();
    rebuildSheet();
}

// A size under 6 is refused with a message and changes nothing. An accepted font goes into this
// layout and into the system settings as well.
bool A3ComposerRules::SetScheduleFont(const QString& name, int size, qint32 colour)
{
    if (size < 6) {
        newkelvrawerr::KELVRAShowMessage(FontTooSmall);
        return false;
    }
    m_layout.ScheduleFont.FR_name = name;
    m_layout.ScheduleFont.FR_size = size;
    m_layout.ScheduleFont.FR_Color = colour;
    KXFont font;
    font.name = name;
    font.color = colour;
    font.setSize(size);
    m_context.SystemData->PutA3ScheduleFontRec(font);
    StoreA3DialogLayout();
    Rebuild();
    return true;
}

// Starts at the present logo file if it can be found, otherwise in the program folder.
QString A3ComposerRules::LogoDialogStart() const
{
    QString file;
    if (!m_layout.CompanyLogo.isEmpty()
        && A3CompanyLogoFile(m_layout.CompanyLogo, m_context.SystemData->GetLastFilePath(), m_context.SystemPath,
                             &file)
        && !file.isEmpty())
        return file;
    return m_context.SystemPath;
}

void A3ComposerRules::SetCompanyLogo(const QString& picked)
{
    if (picked.isEmpty())
        return;
    // the layout and the settings keep a name inside the program folder
    QString why;
    const QString file = A3CompanyLogoName(picked, m_context.SystemPath, &why);
    if (file.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return;
    }
    // Asks whether the logo should become the default, but only when it differs from the present
    // one. Answering no still puts it on this layout.
    if (m_context.TakeoffSettings && file != m_context.TakeoffSettings->GetCompanyLogo() &&
        newkelvrawerr::KELVRAMessageDlg(DefaultLogoQuestion, mtInformation, mbYes | mbNo, 0) == mrYes)
        m_context.TakeoffSettings->PutCompanyLogo(file);
    m_layout.CompanyLogo = file;
    StoreA3DialogLayout();
    Rebuild();
}

// Puts the default layout in place of the current floor's after asking. Positions are not stored
// first, since that would write the old blocks back over the defaults.
bool A3ComposerRules::ResetLayout()
{
    if (newkelvrawerr::KELVRAMessageDlg(ResetQuestion, mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    DisposeA3ScreenGraphic(nullptr, m_graphics);
    DisposeA3LeaderData(QString(), 0, 0, m_leaders);
    NewKelvraGraf::DisposeRectData(m_selectRects);
    // the floor on view only: the other floors keep their sections
    A3PageLayout::DefaultA3PageLayout(m_layout, *m_context.SystemData, *m_context.TakeoffSettings);
    if (!saveFloor())
        return false;
    Rebuild();
    return true;
}

// Prints from the blocks and layout in memory, so the layout is stored first to make the two
// agree. A document file name on the printer means the output went to a file, and the message then
// names it.
bool A3ComposerRules::Print(TKELVRAPrinter& printer)
{
    StoreA3DialogLayout();
    if (!PrintA3Sheet(printer, m_context.SystemPath, m_graphics, printer.GetDevMode(), false, *m_context.ClientData,
                      m_layout, *m_context.SystemData, m_leaders, m_definitionA))
        return false;
    const QString pdf = printer.DocumentFileName();
    newkelvrawerr::KELVRAShowMessage(pdf.isEmpty() ? PrintedMessage : WrittenMessage.arg(pdf));
    return true;
}

void A3ComposerRules::SelectA3Printer(const QString& name)
{
    m_context.SystemData->PutA3Printer(name);
    if (TKELVRAPrinter* printer = KELVRAPrinter()) {
        // The adapter is needed only for this call; without a printer object just the name is
        // kept.
        PrinterSelectionAdapter printers(*printer);
        m_context.SystemData->SetA3Printer(&printers);
    }
    StoreA3DialogLayout();
    Rebuild();
}

// Adds the named diagrams directly to m_graphics, so no rebuild follows. A refused name is
// reported and the rest still go on; the result counts those added.
int A3ComposerRules::AddConnectionDetails(const QStringList& names)
{
    int added = 0;
    for (const QString& name : names) {
        // Only a bare file name passes: "joint.wmf" does, "sub/joint.wmf" and "C:joint.wmf" do
        // not.
        const bool plain = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
                           name != QStringLiteral("..") && name != QStringLiteral(".");
        if (!plain) {
            newkelvrawerr::KELVRAShowMessage(NotPlainName.arg(name));
            continue;
        }
        if (AddA3ConnDiagram(name, m_context.SystemPath, TRect{}, m_graphics, m_build.ClipRegion, 1, 1, true, m_dpi))
            ++added;
    }
    if (added > 0) {
        StoreA3DialogLayout();
        UpdateMinimumSheets();
    }
    return added;
}

void A3ComposerRules::CreateLabelForDiagram()
{
    const TA3ScreenGraphic* g = SelectedGraphic();
    if (!g || g->GraphicType != ConnDiagram)
        return;
    // The label's text is the diagram's name without its extension, "joint" for "joint.wmf".
    // DeleteSelected finds a diagram's labels by this same text.
    AddA3ConnLabel(withoutExtension(g->GraphicName), TRect{}, 0, m_graphics, *m_context.SystemData, m_dpi, 1);
    StoreA3DialogLayout();
}

// Needs a selected label; the next left click then sets the arrow point. Any drag is ended so that
// moving the mouse there does not take the label along.
void A3ComposerRules::StartLeaderMode()
{
    const TA3ScreenGraphic* g = SelectedGraphic();
    if (!g || g->GraphicType != ConnLabel)
        return;
    m_leaderMode = true;
    m_dragging = false;
    m_cursor = Cursor::Default;
}

// Removes leaders whose label is gone. Text and id must both match, since several labels can have
// the same text.
void A3ComposerRules::removeOrphanLeaders()
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto it = m_leaders.begin(); it != m_leaders.end(); ++it) {
            const bool found = std::any_of(m_graphics.begin(), m_graphics.end(), [&](const TA3ScreenGraphic& g) {
                return g.GraphicType == ConnLabel && g.GraphicName == it->ConnLabel && g.ConnLabelID == it->ConnLabelIDLink;
            });
            if (!found) {
                // Erasing invalidates the iterator, so the search starts again from the beginning
                // until a pass removes nothing.
                m_leaders.erase(it);
                removed = true;
                break;
            }
        }
    }
}

// Deletes the selected block and what hangs on it: a diagram takes its labels along, and labels
// their leaders. Gives false, with nothing changed, for a block that may not be deleted.
bool A3ComposerRules::DeleteSelected()
{
    TA3ScreenGraphic* g = SelectedGraphic();
    if (!g || !g->AllowDelete)
        return false;
    bool removedLabels = false;
    switch (g->GraphicType) {
    case ConnDiagram: {
        // The text is taken before the block is disposed of, as g cannot be used afterwards.
        const QString text = withoutExtension(g->GraphicName);
        DisposeA3ScreenGraphic(g, m_graphics);
        for (auto it = m_graphics.begin(); it != m_graphics.end();) {
            if (it->GraphicType == ConnLabel && it->GraphicName == text)
                it = m_graphics.erase(it);
            else
                ++it;
        }
        removedLabels = true;
        break;
    }
    case ConnLabel:
        DisposeA3ScreenGraphic(g, m_graphics);
        removedLabels = true;
        break;
    case CompanyLogo:
        // The logo leaves this layout in any case; the question only decides whether the default
        // in the settings is cleared too.
        m_layout.CompanyLogo.clear();
        if (newkelvrawerr::KELVRAMessageDlg(DeleteLogoQuestion, mtInformation, mbYes | mbNo, 0) == mrYes &&
            m_context.TakeoffSettings)
            m_context.TakeoffSettings->PutCompanyLogo(QString());
        break;
    default: return false;
    }
    if (removedLabels)
        removeOrphanLeaders();
    deselect();
    // Comes after the leaders are cleaned up, so that none without a label is written into the
    // layout.
    StoreA3DialogLayout();
    UpdateMinimumSheets();
    return true;
}

// Stores, saves and releases everything, and gives whether the save worked; the editor is closed
// even if it did not. A second call does nothing and gives true.
bool A3ComposerRules::Close()
{
    if (m_closed)
        return true;
    // Has to precede the disposal below, because the layout's diagram, label and leader lists are
    // written from those blocks.
    StoreA3DialogLayout();
    const bool saved = saveFloor();
    if (m_context.TakeoffSettings)
        m_context.TakeoffSettings->PutScreenColor(m_savedScreenColor);
    DisposeA3ScreenGraphic(nullptr, m_graphics);
    DisposeA3LeaderData(QString(), 0, 0, m_leaders);
    NewKelvraGraf::DisposeRectData(m_selectRects);
    TakeOffScheduleUnit::DisposeOrderList(m_lists.OrderSchedule);
    m_lists.CuttingLines.clear();
    m_closed = true;
    return saved;
}
