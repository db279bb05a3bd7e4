/*
 * Keeps the selection, zoom and click modes of a joist area's picture and turns clicks and menu
 * commands into changes of the area. A left click either serves the mode that is on or selects the
 * nearest item; the right-click menu and its commands then work on that selection, where -1 means
 * none. The job has one current joist record, so positionOnArea goes before work on it and is
 * repeated after callbacks. Commands that change how the joists run call RecalculateLayout before
 * design(), and those that change quantities call update().
 */
#include "takeoff/dialogs/JoistAreaPictureRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "takeoff/dialogs/ColourList.h"
#include "takeoff/dialogs/ParallelSupportRules.h"

#include <cmath>

namespace {

void message(const QString& Text)
{
    newkelvrawerr::KELVRAShowMessage(Text);
}

} // namespace

JoistAreaPictureRules::JoistAreaPictureRules(TakeoffDialogContext Context, int Floor, int AreaMark,
                                             int PictureMargin)
    : m_context(std::move(Context))
    , m_floor(Floor)
    , m_area(AreaMark)
    , m_margin(PictureMargin)
{
    // BearingConditionsClick calls this dialog without asking whether it is set, so a stand-by has
    // to be there from the start. The other dialogs are tested before use and may stay empty.
    Dialogs.EndSupport = [](const JoistEndSupportRequest&) {
        message(TakeoffDialogServices::NotAvailableMessage(QStringLiteral("The end support dialog")));
        return false;
    };
}

// Without client data the Australian material codes apply, so the methods below can pass a code on
// in either case.
MaterialCodeTypeSet JoistAreaPictureRules::mct() const
{
    return m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia;
}

// Makes this area the job's current joist record, on which the getters and setters of GetJoistData
// work. It is called for that effect as much as for its result, which is false without a job or
// when the area is not found.
bool JoistAreaPictureRules::positionOnArea() const
{
    return m_context.TakeoffData && m_context.TakeoffData->GetJoistData().SetJoistData(m_area, m_floor);
}

// Fits the area into the picture and lets the job work out the screen points of the floor. It
// leaves the job's extents and scale changed; a caller that needs the old extents has to keep
// them, as Paint does.
bool JoistAreaPictureRules::PositionPicture(QSize Picture)
{
    if (!positionOnArea())
        return false;
    TTakeoffData& J = *m_context.TakeoffData;
    int W = 0, H = 0, minX = 0, minY = 0;
    J.GetJoistData().GetJoistExtents(W, H, minX, minY);
    if (W < 0 || H < 0)
        return false;   // an area without a boundary
    // The room is added on the low side of both axes only. If AreaRoom were 500, an area from x =
    // 2000 and 6000 wide would get the extents 1500 to 8000.
    J.PutExtentXY_(minX + W, minY + H, minX - AreaRoom, minY - AreaRoom);
    const int b = border();
    // Height comes before width in this call.
    J.CacScale(Picture.height(), Picture.width(), b);
    const double s = J.GetPlanScale();
    const int freeWidth = Picture.width() - 2 * b;
    const int freeHeight = Picture.height() - 2 * b;
    const double shownWidth = s * (double(W) + AreaRoom);
    const double shownHeight = s * (double(H) + AreaRoom);
    // The shifts start at 0 and are set below only for a direction with pixels to spare, so a
    // drawing that fills the picture starts at its border.
    m_frame = Frame{s, 0, 0, minX, minY, W, H};
    // Half of the spare pixels go before the drawing: 800 free and 600 shown give a shift of 100.
    if (shownWidth < freeWidth)
        m_frame.Dx = RealToInt::roundToInt((freeWidth - shownWidth) / 2);
    if (shownHeight < freeHeight)
        m_frame.Dy = RealToInt::roundToInt((freeHeight - shownHeight) / 2);
    // The offset is the frame's corner in pixels less the centring shift. At a scale of 0.1, a
    // corner at 1500 and a shift of 100 give 150 - 100 = 50.
    J.CalcScreenCoordinate_(mct(), RealToInt::roundToInt(s * (double(minX) - AreaRoom)) - m_frame.Dx,
                            RealToInt::roundToInt(s * (double(minY) - AreaRoom)) - m_frame.Dy, m_floor,
                            m_context.SystemPath);
    return true;
}

// The new picture size is returned for the caller to apply; ZoomFactor is doubled in step with it.
// The selection goes even when no further zoom is possible, because its joist and blocking points
// are pixels of the picture as it was searched.
QSize JoistAreaPictureRules::ZoomInClick(QSize Picture)
{
    ClearSelection();
    if (!ZoomInEnabled())
        return Picture;
    ZoomFactor *= 2;
    return Picture * 2;
}

QSize JoistAreaPictureRules::ZoomOutClick(QSize Picture)
{
    ClearSelection();
    if (!ZoomOutEnabled())
        return Picture;
    ZoomFactor /= 2;
    // Divided as whole numbers, so 801 becomes 400; the division of QSize itself would round to
    // 401.
    return QSize(Picture.width() / 2, Picture.height() / 2);
}

void JoistAreaPictureRules::ClearSelection()
{
    SelectedLine = SelectedJoist = SelectedBlocking = -1;
}

// Each candidate found strikes out the others that lie farther away. With the line at 12, the
// joist at 5 and the blocking at 8 pixels, the line strikes out nothing, then the joist strikes
// out both, and the joist is returned with LineNearest false. Equal distances strike out nobody:
// the result then prefers line, joist, blocking in this order, and the candidates left over all
// keep their Item.
int JoistAreaPictureRules::NearestOf(Candidate& Line, Candidate& Joist, Candidate& Blocking, bool& LineNearest)
{
    auto dropFartherThan = [](const Candidate& By, Candidate& A, Candidate& B) {
        // A candidate not found, or struck out by an earlier pass, must not compare its distance
        // with the others.
        if (By.Item < 0)
            return;
        for (Candidate* c : {&A, &B})
            if (c->Item >= 0 && c->Dist > By.Dist)
                c->Item = -1;
    };
    dropFartherThan(Line, Joist, Blocking);
    dropFartherThan(Joist, Line, Blocking);
    dropFartherThan(Blocking, Line, Joist);
    LineNearest = Line.Item >= 0;
    if (Line.Item >= 0)
        return Line.Item;
    if (Joist.Item >= 0)
        return Joist.Item;
    return Blocking.Item;
}

// Searches the kinds asked for and makes the outcome the new selection; the old one is lost even
// when nothing is found. The result is the item's number or mark, and LineNearest tells which of
// the two it is. A negative result means nothing was found.
int JoistAreaPictureRules::FindNearestItem(bool Joists, bool Lines, bool Blocking, bool Services, QPoint Point,
                                           bool& LineNearest)
{
    ClearSelection();
    Candidate line, joist, blocking;
    QPoint js, je, bs, be;
    if (Joists)
        joist = searchJoist(Point, js, je);
    if (Lines)
        line = searchLine(Point);
    if (Services) {
        // A service that is hit takes the place of the line found, however near that line is, and
        // from there on counts as the line in the comparison and in SelectedLine.
        const int service = searchService(Point);
        if (service >= 0)
            line.Item = service;   // the line search's distance stays
    }
    if (Blocking)
        blocking = searchBlocking(Point, bs, be);
    const int found = NearestOf(line, joist, blocking, LineNearest);
    SelectedLine = line.Item;
    SelectedJoist = joist.Item;
    // The end points are taken over only for a candidate that is still in. Otherwise the old
    // points remain, which does no harm as they are read only along with a selected item.
    if (joist.Item >= 0) {
        JoistStart = js;
        JoistEnd = je;
    }
    SelectedBlocking = blocking.Item;
    if (blocking.Item >= 0) {
        BlockingStart = bs;
        BlockingEnd = be;
    }
    return found;
}

// Finds the span, counted from 1, in which a point at this distance from the joist's start lies.
// For "3000 -900 3000" and 3500 the sums are 3000 and 3900, so the answer is 2.
int JoistAreaPictureRules::SpanNumberAt(const QString& Spans, double Distance)
{
    const QStringList values = Spans.simplified().split(u' ', Qt::SkipEmptyParts);
    // An empty text or a single span needs no search.
    if (values.size() <= 1)
        return 1;
    double sum = 0;
    for (int i = 0; i < values.size(); ++i) {
        // an overhang counts by its length
        sum += std::abs(values[i].toDouble());
        // The comparison is strict, so a point exactly on a support belongs to the span after it.
        // A distance beyond the last support falls through to span 1.
        if (sum > Distance)
            return i + 1;
    }
    return 1;
}

// The area stores a blocking row as this text. Joists are positive and elements negative: "4 2 7
// -31 1" is set out from span 2 of joist 4 and runs from joist 7 to element 31, at third points.
QString JoistAreaPictureRules::BlockingString(int StartJoist, int Span, int From, int To, bool ThirdPoints)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(StartJoist).arg(Span).arg(From).arg(To).arg(ThirdPoints ? 1 : 0);
}

void JoistAreaPictureRules::UpdateModeHint()
{
    ModeHint.clear();
    ModeHintVisible = anyMode();
    // For blocking the hint follows from how far the three clicks have come, where 0 means not
    // clicked yet. The modes exclude each other, so the order of these tests does not matter.
    if (BlockingMode) {
        if (BlockingStartJoist == 0)
            ModeHint = QStringLiteral("Click onto the joist from where to set out the mid span blocking.");
        else if (BlockingFrom == 0)
            ModeHint = QStringLiteral("Click onto the joist/element where the blocking will start.");
        else if (BlockingTo == 0)
            ModeHint = QStringLiteral("Click onto the joist/element where the blocking will end.");
    } else if (SymbolMode) {
        ModeHint = QStringLiteral("Click onto a point where to place the setout symbol.");
    } else if (DefineMode) {
        ModeHint = QStringLiteral("Click onto a point to set out joists from.");
    } else if (DeleteMode) {
        ModeHint = QStringLiteral("Click onto a setout point to delete.");
    }
}

void JoistAreaPictureRules::UpdateSetoutSymbolCaption()
{
    const bool shown = positionOnArea() && m_context.TakeoffData->GetJoistData().GetShowSetoutLabel();
    SetoutSymbolCaption = shown ? QStringLiteral("Delete Setout Symbol") : QStringLiteral("Add Setout Symbol");
}

// Looks for a plan point near the click and gives its plan coordinates; the screen point is
// dropped. The job has to exist, which LeftClick tests before calling.
bool JoistAreaPictureRules::snapPoint(QPoint Point, QPoint& Actual)
{
    QPoint screen;
    return m_context.TakeoffData->SearchForPoint(Point.x(), Point.y(), m_floor, 0, true, false, Actual, screen,
                                                 nullptr);
}

// Blocking takes three clicks: the joist to set out from, the start and the end, each filling the
// next value that is still 0. The set-out modes take one click, hit or miss. Each mode returns
// before the plain search at the end, so a click never does both.
void JoistAreaPictureRules::LeftClick(QPoint Point)
{
    if (!m_context.TakeoffData)
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    bool lineNearest = false;
    if (BlockingMode) {
        if (BlockingStartJoist == 0) {
            const int J = FindNearestItem(true, false, false, false, Point, lineNearest);
            QString spans;
            double distance = 0;
            // Joist and span are taken together: the span comes from where along the joist the
            // click lies. If its spans cannot be determined, the next click tries this step again.
            if (J >= 0 && joistSpans(J, Point, spans, distance)) {
                BlockingSpan = SpanNumberAt(spans, distance);
                BlockingStartJoist = J;
            }
        } else if (BlockingFrom == 0) {
            const int found = FindNearestItem(true, true, false, false, Point, lineNearest);
            // Elements are kept as negative marks to tell them from joist numbers, as
            // BlockingString expects.
            BlockingFrom = found >= 0 && lineNearest ? -found : found;
        } else if (BlockingTo == 0) {
            const int found = FindNearestItem(true, true, false, false, Point, lineNearest);
            if (found >= 0) {
                BlockingTo = lineNearest ? -found : found;
                // The search in between may have left the job on another record, so the area is
                // selected before the row is added to it.
                if (positionOnArea())
                    joists.PutMidSpanBlockingString_(BlockingString(BlockingStartJoist, BlockingSpan, BlockingFrom,
                                                                    BlockingTo, BlockingThirdPoints));
                BlockingMode = false;
                ClearSelection();
                update(true);
            } else {
                // nothing more happens in this mode until a new row starts
                BlockingTo = -1;
            }
        }
        UpdateModeHint();
        return;
    }
    if (DefineMode || SymbolMode) {
        QPoint actual;
        if (!snapPoint(Point, actual)) {
            message(QStringLiteral("No point found."));
        } else if (SymbolMode) {
            message(QStringLiteral("Setout label added."));
            if (positionOnArea()) {
                joists.PutShowSetoutLabel(true);
                joists.PutSetoutLabelPoint(actual);
            }
        } else {
            // The result is the reference number of the point, from 1; anything lower means it was
            // not added.
            const int n = joists.PutSetoutPoint(m_floor, actual);
            if (n < 1) {
                message(QStringLiteral("An error has occured adding the setout point."));
            } else {
                message(QStringLiteral("Setout point added.  Reference number is ") + QString::number(n)
                        + QStringLiteral("."));
                // The number is added only when the list does not show it yet, so a number given
                // out again makes no second entry.
                if (SetoutPointList && !SetoutPointList->items.contains(QString::number(n))) {
                    // the numbers in order, "None" last
                    QStringList& items = SetoutPointList->items;
                    int at = 0;
                    // "None" converts to 0 and so ends the walk. With 1, 3, None in the list and n
                    // = 2, the walk stops at the 3 and the 2 goes in between.
                    while (at < items.size() && items[at].toInt() > 0 && items[at].toInt() < n)
                        ++at;
                    items.insert(at, QString::number(n));
                }
                if (DeleteSetoutPointBtn)
                    DeleteSetoutPointBtn->enabled = true;
            }
        }
        // Reached after a miss too, so the user has to choose the command again for a second try.
        BlockingMode = SymbolMode = DefineMode = DeleteMode = false;
        UpdateModeHint();
        return;
    }
    if (DeleteMode) {
        QPoint actual;
        if (snapPoint(Point, actual)) {
            // only a point that is set counts: the floor keeps the places
            // of deleted points, and one of those is no set-out point
            bool set = false;
            for (int i = 1; i <= 5; ++i)
                set = set || (joists.GetSetoutPointSet(m_floor, i) && joists.GetSetoutPoint(m_floor, i) == actual);
            // The deletion is not even tried for a point that is not set, and 0 then leads to the
            // same message as a failure.
            const int n = set ? joists.DeleteSetoutPoint(m_floor, actual) : 0;
            if (n < 1) {
                message(QStringLiteral("No setout point found."));
            } else {
                message(QStringLiteral("Setout point ") + QString::number(n) + QStringLiteral(" deleted."));
                if (SetoutPointList) {
                    SetoutPointList->items.removeAll(QString::number(n));
                    // The deleted number may be the one shown in the box, where it would still
                    // look like a valid choice.
                    if (SetoutPointList->text == QString::number(n))
                        SetoutPointList->text.clear();
                }
                if (DeleteSetoutPointBtn)
                    DeleteSetoutPointBtn->enabled = SetoutPointList && !SetoutPointList->items.isEmpty();
            }
        }
        DeleteMode = false;
        UpdateModeHint();
        return;
    }
    FindNearestItem(true, true, true, true, Point, lineNearest);
}

// Builds the menu from the selection left by the last search and does not look at where the click
// was. A service comes first, then a joist, then blocking; the main menu is for a lone line or
// nothing at all.
JoistAreaPictureRules::MenuState JoistAreaPictureRules::RightClick()
{
    MenuState m;
    if (!positionOnArea())
        return m;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    // Services and lines share SelectedLine, so the mark has to be looked up to tell them apart.
    if (SelectedLine >= 0 && isService(SelectedLine)) {
        m.Shown = Menu::MoveService;
        return m;
    }
    positionOnArea();
    if (SelectedJoist >= 0) {
        m.Shown = Menu::Joist;
        m.DoubleShown = m.RemoveShown = true;
        // A joist has such an entry only once it was doubled or removed. Without one, the check
        // marks stay as MenuState sets them.
        if (joists.SetAdditionalJoistInfo(SelectedJoist)) {
            m.DoubleChecked = joists.GetAdditionalJoistInfoNumberOf() == 2;
            m.RemoveChecked = joists.GetAdditionalJoistInfoRemove();
        }
        // A removed joist cannot be doubled; RemoveJoistClick sets its number back to 1 to match.
        m.DoubleEnabled = !m.RemoveChecked;
        return m;
    }
    if (SelectedBlocking < 0) {
        m.Shown = Menu::Main;
        m.Perpendicular = m.Parallel = SelectedLine >= 0;
        if (SelectedLine >= 0) {
            m.BlockingOverSupport = joists.IsLineInternalSupport(SelectedLine);
            if (m.BlockingOverSupport) {
                // BlockingOverSupportClick writes these three flags. Each check mark asks for its
                // exact combination, so at most one is on: apply and every2nd without at1800
                // checks only the second-joist entry, and without apply none is checked.
                const bool apply = joists.GetApplyBlockingOverInternallSupport(SelectedLine);
                const bool at1800 = joists.GetBlockingAt1800OverInternallSupport(SelectedLine);
                const bool every2nd = joists.GetBlockingEvery2ndJoistOverInternallSupport(SelectedLine);
                m.EveryJoistChecked = apply && !at1800 && !every2nd;
                m.At1800Checked = apply && at1800 && !every2nd;
                m.Every2ndChecked = apply && !at1800 && every2nd;
            }
            // An element of the boundary offers one of two entries: conditions along the wall when
            // it runs parallel to the joists, bearing conditions otherwise. Any other line gets
            // neither.
            m.AlongWall = joists.IsLinePartOfBoundary(SelectedLine) && joists.GetElementParallel(SelectedLine);
            m.BearingConditions = !m.AlongWall && joists.IsLinePartOfBoundary(SelectedLine);
        }
        return m;
    }
    m.Shown = Menu::Blocking;
    m.DeleteBlocking = true;
    return m;
}

QString JoistAreaPictureRules::PerpendicularCaption() const
{
    return QStringLiteral("Run ") + Word + QStringLiteral(" Perpendicular To This Element");
}

QString JoistAreaPictureRules::ParallelCaption() const
{
    return QStringLiteral("Run ") + Word + QStringLiteral(" Parallel To This Element");
}

QString JoistAreaPictureRules::AlongWallCaption() const
{
    return QStringLiteral("Set ") + Word + QStringLiteral(" Conditions Along Wall");
}

QString JoistAreaPictureRules::BearingConditionsCaption() const
{
    return Word + QStringLiteral(" Bearing Conditions");
}

// The host's callback is optional. The area is selected again afterwards, since the callback may
// work on other records and callers go on using the current one.
void JoistAreaPictureRules::design()
{
    if (Host.Design)
        Host.Design();
    positionOnArea();
}

// Selects the area again after the callback for the same reason as design().
void JoistAreaPictureRules::update(bool Copy)
{
    if (Host.UpdateScheduleAndCost)
        Host.UpdateScheduleAndCost(Copy);
    positionOnArea();
}

// Lays the joists out anew from the area's present values. The area is selected again at the end,
// so the caller can go on with its joist data.
void JoistAreaPictureRules::RecalculateLayout()
{
    if (!positionOnArea())
        return;
    TTakeoffData& J = *m_context.TakeoffData;
    // Has to be set before the drawing call, which does the laying out. Without outputs the flag
    // simply stays set on the area.
    J.GetJoistData().PutCalculateLayout(true);
    if (TakeoffOutputs* outputs = takeoffOutputs()) {
        TakeoffOutputContext out = TakeoffOutputContext::forEdit(
            mct(), m_context.SystemPath, m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
            m_context.ClientData, m_context.SystemData);
        out.TakeoffSystemData = m_context.TakeoffSettings;
        outputs->DrawCurrentJoists(out, J, m_floor, m_area, false);
    }
    positionOnArea();
}

// Hands the selected support and the joist's size to the end support dialog. The dialog's answer
// is not read, so layout, schedule and design are worked out again however it was closed.
void JoistAreaPictureRules::BearingConditionsClick()
{
    if (SelectedLine < 0 || !positionOnArea())
        return;
    TTakeoffData& J = *m_context.TakeoffData;
    JoistEndSupportRequest r;
    r.Context = m_context;
    r.Left = true;
    r.IJoist = Host.IBeam && Host.IBeam();
    r.Floor = m_floor;
    r.BearingMark = SelectedLine;
    r.MemberMark = m_area;
    r.Depth = Host.JoistDepth ? Host.JoistDepth() : 0;
    // The dialog gets the width of all joists side by side: two of 45 give 90. Without a host
    // count one joist is assumed.
    r.Width = (Host.JoistWidth ? Host.JoistWidth() : 0) * (Host.JoistCount ? Host.JoistCount() : 1);
    r.TimberListName = Host.TimberListName;
    r.Timber = Host.Timber ? Host.Timber() : QString();
    // An I-joist has no timber grade to hand over, so the grade stays empty for it even when the
    // host gives one.
    r.Grade = !r.IJoist && Host.Grade ? Host.Grade() : QString();
    r.Size = Host.Size ? Host.Size() : QString();
    r.Spacing = J.GetJoistData().GetJoistSpacing();
    int skin = 0, cavity = 0, width = 0;
    J.GetElementWidth(mct(), SelectedLine, m_floor, skin, cavity, width, m_context.SystemPath);
    // The bearing cannot be longer than the element is wide, so the element's width is the upper
    // limit.
    r.MaximumBearing = width;
    // The picture behind the open dialog must not repaint, as Paint changes the job's extents and
    // current record. The flag has to be taken back directly after the call, or the picture stays
    // blank.
    PaintingSuspended = true;
    Dialogs.EndSupport(r);
    PaintingSuspended = false;
    RecalculateLayout();
    SelectedLine = -1;
    update(true);
    design();
}

void JoistAreaPictureRules::AlongWallClick()
{
    if (SelectedLine < 0 || !positionOnArea())
        return;
    ParallelSupportInputs in;
    in.mct = mct();
    in.BearingMark = SelectedLine;
    in.JoistMark = m_area;
    in.JoistDepth = Host.JoistDepth ? Host.JoistDepth() : 0;
    in.JoistWidth = Host.JoistWidth ? Host.JoistWidth() : 0;
    // The plies go separately here, so JoistWidth is the width of a single joist, unlike the width
    // in BearingConditionsClick.
    in.Plies = Host.JoistCount ? Host.JoistCount() : 1;
    in.Floor = m_floor;
    in.SystemPath = m_context.SystemPath;
    in.DataBasePath = m_context.DataBaseSystemPath;
    in.SharedDataBasePath = m_context.OrigionalDataBaseSystemPath;
    in.Settings = m_context.TakeoffSettings;
    in.Job = m_context.TakeoffData;
    in.TimberListName = Host.TimberListName;
    in.Client = m_context.ClientData;
    PaintingSuspended = true;
    if (Dialogs.ParallelSupport)
        Dialogs.ParallelSupport(in);
    PaintingSuspended = false;
    positionOnArea();
    RecalculateLayout();
    design();
    SelectedLine = -1;
    update(true);
}

// Writes all three flags on each call, so the choices exclude each other: after At1800, choosing
// Every2ndJoist switches the first one off again. None clears them all.
void JoistAreaPictureRules::BlockingOverSupportClick(SupportBlocking Kind)
{
    if (SelectedLine < 0 || !positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    const bool apply = Kind != SupportBlocking::None;
    joists.PutApplyBlockingOverInternallSupport(SelectedLine, apply);
    joists.PutBlockingAt1800OverInternallSupport(SelectedLine, Kind == SupportBlocking::At1800);
    joists.PutBlockingEvery2ndJoistOverInternallSupport(SelectedLine, Kind == SupportBlocking::Every2ndJoist);
    update(true);
}

// Takes the direction from the element's plan points and not from the screen. SelectedLine has to
// be set still, so the callers ask for the angle before they clear it.
void JoistAreaPictureRules::selectedLineAngle(double& Angle)
{
    QPoint start, end;
    m_context.TakeoffData->GetLineMarkExternalActual(SelectedLine, m_floor, start, end);
    Angle = KelvraCompMath::GetLineAngle(start, end, true);
}

void JoistAreaPictureRules::RunParallelClick()
{
    if (SelectedLine < 0 || !positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    double angle = 0;
    selectedLineAngle(angle);
    // The joists are also set out from this element, where RunPerpendicularClick takes such a link
    // away with -1.
    joists.PutJoistSetoutfromElementMark(SelectedLine);
    RecalculateLayout();
    joists.PutJoistAngle(angle);
    // Doubled and removed joists are kept by joist number. After the turn the numbers stand for
    // other joists, so the entries have to go.
    TTakeJoistData::DisposeAdditionalJoistInfo(*joists.GetJoistDataPtr(), true);
    joists.PutCalculateLayout(true);
    SelectedLine = -1;
    // the repaint lays the joists out at their new angle: the design works
    // on them as they now run, never on the run before the turn
    RecalculateLayout();
    design();
}

void JoistAreaPictureRules::RunPerpendicularClick()
{
    if (SelectedLine < 0 || !positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    double angle = 0;
    selectedLineAngle(angle);
    RecalculateLayout();
    angle += 90;
    // A line has the same direction after half a turn, so the angle is kept below 180: 120 becomes
    // 210 and then 30, while 45 becomes 135.
    if (angle >= 180)
        angle -= 180;
    joists.PutJoistAngle(angle);
    SelectedLine = -1;
    TTakeJoistData::DisposeAdditionalJoistInfo(*joists.GetJoistDataPtr(), true);
    joists.PutJoistSetoutfromElementMark(-1);
    joists.PutCalculateLayout(true);
    // laid out at the new angle before the design, as the repaint does
    RecalculateLayout();
    design();
}

void JoistAreaPictureRules::DoubleJoistClick()
{
    if (SelectedJoist < 0 || !positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    // The entry is made when the joist has none yet, because the calls below work on the current
    // entry.
    if (!joists.SetAdditionalJoistInfo(SelectedJoist))
        joists.AddAdditionalJoistInfo(SelectedJoist);
    // Switches between one and two: 2 goes back to 1, and any other number becomes 2.
    const bool doubled = joists.GetAdditionalJoistInfoNumberOf() != 2;
    joists.PutAdditionalJoistInfoNumberOf(doubled ? 2 : 1);
    update(true);
}

void JoistAreaPictureRules::RemoveJoistClick()
{
    if (SelectedJoist < 0 || !positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    if (!joists.SetAdditionalJoistInfo(SelectedJoist))
        joists.AddAdditionalJoistInfo(SelectedJoist);
    const bool removed = !joists.GetAdditionalJoistInfoRemove();
    joists.PutAdditionalJoistInfoRemove(removed);
    // Doubling is dropped with the removal, so a joist that is put back later comes back single.
    if (removed)
        joists.PutAdditionalJoistInfoNumberOf(1);
    design();
    update(true);
}

void JoistAreaPictureRules::DeleteMidSpanBlockingClick()
{
    if (SelectedBlocking < 1 || !positionOnArea())
        return;
    m_context.TakeoffData->GetJoistData().DeleteMidSpanBlockingString(SelectedBlocking);
    // The row is gone, so its number must not stay selected for a second deletion or for the next
    // paint.
    SelectedBlocking = -1;
    update(true);
}

void JoistAreaPictureRules::MidspanClick(bool ThirdPoints)
{
    // Zeros send LeftClick back to the first of its three steps, also when an earlier row was left
    // half done.
    BlockingStartJoist = BlockingSpan = BlockingFrom = BlockingTo = 0;
    BlockingMode = true;
    SymbolMode = DefineMode = DeleteMode = false;
    BlockingThirdPoints = ThirdPoints;
    UpdateModeHint();
}

void JoistAreaPictureRules::MidSpanBlockingMaterialClick()
{
    if (!positionOnArea() || !Dialogs.MidSpanBlockingMaterial)
        return;
    TJoistData& a = *m_context.TakeoffData->GetJoistData().GetJoistDataPtr();
    // The dialog works on copies, so a cancel leaves the area as it was.
    QString material = a.MidSpanBlockingMaterial, grade = a.MidSpanBlockingGrade, depth = a.MidSpanBlockingDepth,
            width = a.MidSpanBlockingWidth;
    bool treated = a.MidSpanBlockingTreated;
    int treatment = a.MidSpanBlockingTreatmentClass, selection = a.MidSpanBlockingMaterialSelection;
    if (!Dialogs.MidSpanBlockingMaterial(material, grade, depth, width, treated, treatment, selection))
        return;
    // The area is selected and its record fetched anew after the dialog, instead of trusting the
    // pointer taken before it.
    if (!positionOnArea())
        return;
    TJoistData& b = *m_context.TakeoffData->GetJoistData().GetJoistDataPtr();
    b.MidSpanBlockingMaterial = material;
    b.MidSpanBlockingGrade = grade;
    b.MidSpanBlockingDepth = depth;
    b.MidSpanBlockingWidth = width;
    b.MidSpanBlockingTreated = treated;
    b.MidSpanBlockingTreatmentClass = treatment;
    b.MidSpanBlockingMaterialSelection = selection;
}

void JoistAreaPictureRules::MoveServiceClick()
{
    // Whether the selection is a service is not tested here; the menu with this command is shown
    // for services only.
    if (SelectedLine < 0 || !m_context.TakeoffData || !Dialogs.MoveLine)
        return;
    QPoint offset;
    if (!Dialogs.MoveLine(offset))
        return;
    TTakeoffData& J = *m_context.TakeoffData;
    const TLumoraClientdata* client = m_context.ClientData;
    bool moved = false;
    TakeoffUtilities::MoveCurrentLine(mct(), offset, SelectedLine, m_floor,
                                      client ? client->GetOverrideMaximumStockLength() : 0,
                                      client && client->GetUseMaximumStockLengths(), m_context.SystemPath,
                                      m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, J, moved);
    // The design runs whether or not the line could be moved; only the check of the beams' holes
    // depends on it.
    design();
    if (moved) {
        QString marks;
        // Moving a service moves the holes it needs in the floor beams. The marks come back as
        // text, and an empty text means there is no beam to warn about.
        TakeoffUtilities::UpdateFloorBeamHoleStrings(mct(), m_context.SystemPath, m_floor, marks, J);
        if (!marks.isEmpty())
            message(QStringLiteral("The following beams may be affected by moving the service : ") + marks
                    + QStringLiteral(". Check that the size for these marks are still suitable."));
    }
    positionOnArea();
}

// Switches on one mode and the others off, which LeftClick and UpdateModeHint rely on. Nothing in
// the job changes until the next click.
void JoistAreaPictureRules::DefineSetoutPointClick()
{
    BlockingMode = SymbolMode = DeleteMode = false;
    DefineMode = true;
    UpdateModeHint();
}

void JoistAreaPictureRules::DeleteSetoutPointClick()
{
    BlockingMode = SymbolMode = DefineMode = false;
    DeleteMode = true;
    UpdateModeHint();
}

void JoistAreaPictureRules::SetoutSymbolClick()
{
    if (!positionOnArea())
        return;
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    // A symbol that is shown is taken away at once, while a new one needs a place first and so
    // waits for a click.
    if (joists.GetShowSetoutLabel()) {
        joists.PutShowSetoutLabel(false);
    } else {
        BlockingMode = DefineMode = DeleteMode = false;
        SymbolMode = true;
    }
    UpdateModeHint();
}

void JoistAreaPictureRules::SetoutPointListClick(const QString& Item)
{
    if (!positionOnArea())
        return;
    // "None" gives 0
    m_context.TakeoffData->GetJoistData().PutSelectedSetoutPoint(Item.toInt());
    if (SetoutPointList)
        SetoutPointList->text = Item;
    // The choice moves the point the joists are set out from, so they are laid out before the
    // design looks at them.
    RecalculateLayout();
    design();
}

void JoistAreaPictureRules::LineColorChange(int Index)
{
    if (positionOnArea())
        m_context.TakeoffData->GetJoistData().PutLineColor(ColourList::ColourIndexToColour(Index));
}

void JoistAreaPictureRules::LineThickChange(int Thickness)
{
    // Values outside 1 to 6 are brought to the nearer end: 0 gives 1 and 9 gives 6.
    if (positionOnArea())
        m_context.TakeoffData->GetJoistData().PutLineThickness(std::clamp(Thickness, 1, 6));
}

JoistAreaPictureRules::Candidate JoistAreaPictureRules::searchJoist(QPoint Point, QPoint& Start, QPoint& End)
{
    Candidate c;
    double dist = 0;
    const int J = m_context.TakeoffData->GetJoistData().FindClosestJoist(Point.x(), Point.y(), m_area, m_floor,
                                                                         Start, End, dist);
    // Only a hit is taken over, so a miss keeps the candidate's initial state; NearestOf reads a
    // negative Item as not found. The other searches do the same.
    if (J >= 0)
        c = Candidate{J, dist};
    return c;
}

JoistAreaPictureRules::Candidate JoistAreaPictureRules::searchLine(QPoint Point)
{
    Candidate c;
    QPoint s1, e1, s2, e2;
    int mark = -1;
    bool internalSkin = false;
    double dist = 0;
    if (m_context.TakeoffData->SearchForLine(Point.x(), Point.y(), m_floor, 0, s1, e1, s2, e2, mark, internalSkin,
                                             dist))
        c = Candidate{mark, dist};
    return c;
}

int JoistAreaPictureRules::searchService(QPoint Point)
{
    int mark = -1;
    if (m_context.TakeoffData->SearchForServiceData(Point.x(), Point.y(), m_floor, mark) && mark >= 0)
        return mark;
    return -1;
}

JoistAreaPictureRules::Candidate JoistAreaPictureRules::searchBlocking(QPoint Point, QPoint& Start, QPoint& End)
{
    Candidate c;
    double dist = 9999999;
    TTakeoffData& J = *m_context.TakeoffData;
    const int n = J.GetJoistData().FindClosestMidSpanBlocking(mct(), Point.x(), Point.y(), m_area, m_floor,
                                                              m_context.SystemPath, J, Start, End, dist);
    if (n >= 0)
        c = Candidate{n, dist};
    return c;
}

// Gives the joist's spans as text and the distance in plan millimetres from its start to the
// clicked point, the two values SpanNumberAt needs. False when the area has no joist of that
// number.
bool JoistAreaPictureRules::joistSpans(int Joist, QPoint Point, QString& Spans, double& Distance)
{
    TTakeoffData& J = *m_context.TakeoffData;
    TTakeJoistData& joists = J.GetJoistData();
    const PJoistPointData p = joists.GetJoistPointDataPointer(m_area, m_floor, Joist);
    if (!p)
        return false;
    bool flip = false;
    int minBearing = 0;
    QString supporting;
    QStringList cornerX, cornerY;
    Spans = J.DetermineMemberSpan(mct(), p->StartActualPoint, p->EndActualPoint, true, false, false, false, false,
                                  false, false, false, false, false, true, false, false, true, false, false,
                                  p->StartBearMark, p->EndBearMark, 0, 0, 0, 0, 0, m_floor, m_area, 0,
                                  m_context.SystemPath, nullptr, nullptr, nullptr, 0.0, flip, false, minBearing,
                                  supporting, 0, 0);
    // the picture point in plan mm: the joists' screen offsets off, then
    // the plan's conversion (which adds the job's minimum)
    const QPoint plan = J.ConverttoActual(Point - QPoint(joists.GetJoistXOffSet(), joists.GetJoistYOffSet()), true,
                                          true)
                        - QPoint(J.GetMinX(), J.GetMinY());
    // Measured from the same end point that was given first to DetermineMemberSpan, so the
    // distance and the order of the spans belong together.
    Distance = KelvraCompMath::FindDistanceBetweenPoints(plan, p->StartActualPoint);
    return true;
}

// A hit also makes the service the job's current one. Without a job no mark is a service.
bool JoistAreaPictureRules::isService(int LineMark)
{
    return m_context.TakeoffData && m_context.TakeoffData->SetServiceData(LineMark, m_floor);
}
