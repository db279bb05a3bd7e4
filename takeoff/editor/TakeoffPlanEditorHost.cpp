#include "takeoff/editor/TakeoffPlanEditorHost.h"

#include "core/controls/newkelvrawerr.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "core/print/KXPainterCanvas.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/dialogs/TakeoffPlanElementDialogs.h"
#include "takeoff/dialogs/TBeamByOthersDlg.h"
#include "takeoff/dialogs/TBeamandLintelDlg.h"
#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/dialogs/TakeoffSubFloorExternalPropertiesDlg.h"
#include "takeoff/dialogs/TakeoffSubFloorInternalBearersPropertiesDlg.h"
#include "takeoff/dialogs/TLeaderTextDlg.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TPlanEditorState.h"
#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/editor/TakeoffPlanWidget.h"

#include <QAction>
#include <QCursor>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QScrollBar>

#include <algorithm>

namespace {

// A dialog or job-model service nobody offers yet: it says so, by the name
// the user knows the command by, and nothing is changed.
bool missing(const QString& Operation)
{
    newkelvrawerr::KELVRAShowMessage(TakeoffDialogServices::NotAvailableMessage(Operation));
    return false;
}

bool missing(const char* Operation)
{
    return missing(QLatin1String(Operation));
}

// A click on a reaction panel or its label is a click on the plan.
class PanelClicks final : public QObject {
public:
    PanelClicks(QObject* Parent, std::function<void()> Clicked) : QObject(Parent), m_clicked(std::move(Clicked)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            m_clicked();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> m_clicked;
};

// The floor beam, or else lintel, of that search mark on the floor.
TElemenData* floorBeamOrLintel(TTakeoffElementData& Elements, int LineMark, int Floor, bool& IsLintel)
{
    IsLintel = false;
    if (Elements.SetFloorBeam(LineMark, Floor))
        return Elements.GetFloorBeamPtr();
    if (Elements.SetLintels(LineMark, Floor)) {
        IsLintel = true;
        return Elements.GetLintelsPtr();
    }
    return nullptr;
}

} // namespace

bool TakeoffPlanEditorDialogs::pickWallType(bool External, QString& WallType)
{
    const QString picked = TakeoffDialogServices::elementDialogs().ShowSelectWallDlg(
        m_window.session().DialogContext(m_window.currentFloor()), External, QCursor::pos());
    if (picked.trimmed().isEmpty())
        return false;
    WallType = picked;
    return true;
}

bool TakeoffPlanEditorDialogs::chooseBearing(const QStringList& BearMarks, int& BearingChoice)
{
    // the question is about the beams the new one meets; walls and posts
    // under it carry it in any case
    TTakeoffElementData& elements = m_window.session().TakeoffData.GetElementData();
    const int floor = m_window.currentFloor();
    const bool meetsBeam = std::any_of(BearMarks.cbegin(), BearMarks.cend(), [&](const QString& Mark) {
        return elements.SetFloorBeam(Mark.toInt(), floor) || elements.SetLintels(Mark.toInt(), floor);
    });
    BearingChoice = 0;
    if (!meetsBeam)
        return true;
    bool supports = false;
    if (!ShowBeamBearingDlg(&m_window, supports))
        return false;
    BearingChoice = supports ? 1 : 0;
    return true;
}

bool TakeoffPlanEditorDialogs::editBeamOrLintel(int& LineMark, int& ReactionFloor, const QPoint& Start,
                                                const QPoint& End, const QStringList& BearMarks, int BearingChoice,
                                                bool IsLintel, bool IsNew)
{
    TakeoffJobSession& s = m_window.session();
    const int floor = m_window.currentFloor();
    if (!IsNew && !IsLintel) {
        // an existing floor beam that is not designed is a beam by others
        TTakeoffElementData& elements = s.TakeoffData.GetElementData();
        if (elements.SetFloorBeam(LineMark, floor) && !elements.GetFloorBeamPtr()->DesignBeam) {
            BeamByOthersInputs in;
            in.LineMark = LineMark;
            BeamByOthersOutputs out;
            if (ShowBeamByOthersDlg(&m_window, s.DialogContext(floor), in, out))
                return true;
            return out.DesignThisBeam && designThisBeam(LineMark, QPoint(), QPoint());
        }
    }
    BeamandLintelInputs in;
    in.Context = s.DialogContext(floor);
    in.NewMember = IsNew;
    in.Lintel = IsLintel;
    in.SupplierOffice = in.Context.UseInVantreesOffice;
    in.LineMark = LineMark;
    in.Floor = floor;
    in.Start = Start;
    in.End = End;
    in.SupportsOtherBeams = BearingChoice == 1;
    if (!IsLintel)
        in.CrossedMembers = BearMarks;
    in.ReactionLevel = ReactionFloor;
    const bool confirmed = ShowBeamandLintelDlg(&m_window, in, &LineMark, &ReactionFloor);
    if (confirmed)
        s.MarkChanged();
    return confirmed;
}

bool TakeoffPlanEditorDialogs::addBeamByOthers(const QPoint& Start, const QPoint& End, const QStringList& BearMarks,
                                               int BearingChoice)
{
    BeamByOthersInputs in;
    in.New = true;
    in.Start = Start;
    in.End = End;
    // a beam that supports the beams it crosses takes the lowest of their marks
    in.LineMarks = BearMarks;
    in.Renumber = BearingChoice != 0;
    BeamByOthersOutputs out;
    if (ShowBeamByOthersDlg(&m_window, m_window.session().DialogContext(m_window.currentFloor()), in, out))
        return true;
    return out.DesignThisBeam && designThisBeam(out.LineMark, Start, End);
}

bool TakeoffPlanEditorDialogs::designThisBeam(int LineMark, const QPoint& Start, const QPoint& End)
{
    // "Design This Beam": the beam, now a designed one, in the beam dialog
    int reactionFloor = 0;
    return editBeamOrLintel(LineMark, reactionFloor, Start, End, QStringList(), 0, false, false);
}

bool TakeoffPlanEditorDialogs::askPostData(const QPoint& Point, bool IsArray, PlanEditorPostData& Data)
{
    // the editor places the post (or the posts of the array) itself: the
    // dialog only gives their data
    BeamByOthersInputs in;
    in.New = true;
    in.Post = !IsArray;
    in.Detached = true;
    in.Start = Point;
    BeamByOthersOutputs out;
    if (!ShowBeamByOthersDlg(&m_window, m_window.session().DialogContext(m_window.currentFloor()), in, out))
        return false;
    Data.Mark = out.Mark;
    Data.Description = out.Description;
    Data.Notes = out.Notes;
    Data.Depth = out.Depth;
    Data.Width = out.Width;
    return true;
}

bool TakeoffPlanEditorDialogs::editSubFloorBearer(int LineMark)
{
    TakeoffJobSession& s = m_window.session();
    const int floor = m_window.currentFloor();
    TSubFloorDataClass& subFloor = s.TakeoffData.GetSubFloorData();
    if (!subFloor.SetInternalBearerRecord(LineMark, floor))
        return false;
    if (openSubFloorDialog(PlanElementKind::SubFloorBearer, LineMark))
        return true;
    // a cancelled new bearer leaves nothing in the design file; the editor
    // takes its line out
    if (subFloor.SetInternalBearerRecord(LineMark, floor))
        TakeoffUtilities::VanrRemoveMark(subFloor.GetInternalBearerRecordPtr()->Mark, s.LastPath(), s.LastName());
    return false;
}

bool TakeoffPlanEditorDialogs::openSubFloorDialog(PlanElementKind Kind, int LineMark)
{
    SubFloorBearerInputs in;
    in.Context = m_window.session().DialogContext(m_window.currentFloor());
    in.Floor = m_window.currentFloor();
    in.SearchMark = LineMark;
    if (Kind == PlanElementKind::OutlineSegment)
        return ShowSubFloorExternalPropertiesDlg(&m_window, in);
    return ShowSubFloorinternalBearersDlg(&m_window, in);
}

bool TakeoffPlanEditorDialogs::addService(const QStringList& ServicePoints)
{
    return TakeoffPlanElementDialogs::addService(&m_window, m_window.session(), m_window.currentFloor(),
                                                 ServicePoints);
}

bool TakeoffPlanEditorDialogs::editLeaderText(int LeaderNumber)
{
    // opened with the new-leader flag clear: the editor itself takes a new
    // leader out again when its dialog gives false
    TakeoffJobSession& s = m_window.session();
    return ShowLeaderTextDlg(&m_window, s.TakeoffData, *s.SystemData, s.TakeoffSettings, LeaderNumber,
                             m_window.currentFloor(), false, s.SystemPath, s.DataBaseSystemPath(),
                             s.OrigionalDataBaseSystemPath());
}

bool TakeoffPlanEditorDialogs::addJoistArea(const QStringList& BoundaryLines)
{
    return editJoistArea(true, 0, BoundaryLines);
}

bool TakeoffPlanEditorDialogs::editJoistArea(bool NewArea, int AreaMark, const QStringList& BoundaryLines)
{
    TakeoffJobSession& s = m_window.session();
    const TakeoffPlanViewState& view = m_window.view();
    JoistPropertiesInputs in;
    in.Context = s.DialogContext(m_window.currentFloor());
    in.NewArea = NewArea;
    in.PictureMargin = 25;
    in.Floor = m_window.currentFloor();
    in.AreaMark = AreaMark;
    in.PlanHeight = view.BasePlanHeight;
    in.PlanWidth = view.BasePlanWidth;
    in.PlanZoom = view.ZoomFactor;
    in.BoundaryList = BoundaryLines;
    // the dialog draws its picture of the area at a scale of its own: the
    // plan comes back at the zoom, extents and scroll position it had
    TTakeoffData& job = s.TakeoffData;
    const int extentX = job.GetExtentX();
    const int extentY = job.GetExtentY();
    const int minX = job.GetMinX();
    const int minY = job.GetMinY();
    const bool ok = ShowJoistPropertiesDlg(&m_window, in);
    job.PutExtentXY_(extentX, extentY, minX, minY);
    m_window.rescaleKeepingZoom();
    if (!ok)
        return false;
    s.MarkChanged();
    return true;
}

bool TakeoffPlanEditorDialogs::editFloorSheeting(int SheetingMark)
{
    const TakeoffPlanViewState& view = m_window.view();
    return TakeoffPlanElementDialogs::editFloorSheeting(&m_window, m_window.session(), m_window.currentFloor(),
                                                        SheetingMark, QSize(view.BasePlanWidth, view.BasePlanHeight),
                                                        view.ZoomFactor);
}

bool TakeoffPlanEditorDialogs::editProperties(PlanElementKind Kind, const QList<int>& Marks)
{
    if (Kind == PlanElementKind::Post && !Marks.isEmpty()) {
        BeamByOthersInputs in;
        in.Post = true;
        in.LineMark = Marks.first();
        BeamByOthersOutputs out;
        return ShowBeamByOthersDlg(&m_window, m_window.session().DialogContext(m_window.currentFloor()), in, out);
    }
    if (Kind == PlanElementKind::JoistArea && !Marks.isEmpty())
        return editJoistArea(false, Marks.first(), {});
    if ((Kind == PlanElementKind::SubFloorBearer || Kind == PlanElementKind::OutlineSegment) && !Marks.isEmpty())
        return openSubFloorDialog(Kind, Marks.first());
    if (const std::optional<bool> edited = TakeoffPlanElementDialogs::editProperties(
            &m_window, m_window.session(), m_window.currentFloor(), Kind, Marks))
        return *edited;
    return missing("Properties");
}

bool TakeoffPlanEditorDialogs::inputText(const QString& Caption, const QString&, QString&)
{
    return missing(Caption);
}

TakeoffPlanEditorHost::TakeoffPlanEditorHost(TMainform& Window)
    : w(Window)
    , m_ownDialogs(Window)
{
}

TTakeoffData& TakeoffPlanEditorHost::job()
{
    return w.m_session->TakeoffData;
}

int TakeoffPlanEditorHost::currentFloor() const
{
    return w.m_currentFloor;
}

void TakeoffPlanEditorHost::setCurrentFloor(int Floor)
{
    w.setFloor(Floor);
    w.m_plan->update();
}

bool TakeoffPlanEditorHost::isSubFloorPlan() const
{
    return w.m_session->TakeoffData.GetSubFloorPlan(w.m_currentFloor);
}

PlanEditorJobContext TakeoffPlanEditorHost::jobContext() const
{
    const TakeoffJobSession& s = *w.m_session;
    PlanEditorJobContext c;
    c.MaterialCodeType = s.ClientData.GetMaterialCodeType();
    c.OverrideMaximumStockLength = s.ClientData.GetOverrideMaximumStockLength();
    c.UseMaximumStockLengths = s.ClientData.GetUseMaximumStockLengths();
    c.SystemPath = s.SystemPath;
    c.DataBaseSystemPath = s.DataBaseSystemPath();
    c.OrigionalDataBaseSystemPath = s.OrigionalDataBaseSystemPath();
    c.JobPath = s.LastPath();
    c.JobName = s.LastName();
    return c;
}

QString TakeoffPlanEditorHost::defaultWallType(bool External) const
{
    const TLumoraClientdata& header = w.m_session->ClientData;
    return External ? header.GetDefaultExternalWall() : header.GetDefaultInternalWall();
}

void TakeoffPlanEditorHost::repaint()
{
    w.m_plan->update();
}

QPoint TakeoffPlanEditorHost::toScreen(const QPoint& Model) const
{
    // where the plan draws the point: converted, then shifted by the view's
    // screen offsets as every element is (the plan's minimum X and Y,
    // widened by the text offsets; X less the first, Y plus the second)
    const TTakeoffData& job = w.m_session->TakeoffData;
    const int shiftX = job.ConvertPointtoScreen(job.GetMinX()) + job.ConvertPointtoScreen(job.GetOffSetFromTextX());
    const int shiftY = job.ConvertPointtoScreen(job.GetMinY()) + job.ConvertPointtoScreen(job.GetOffSetFromTextY());
    return job.ConverttoScreen(Model, true) + QPoint(-shiftX, shiftY);
}

QPoint TakeoffPlanEditorHost::toModel(const QPoint& Screen) const
{
    // the job's conversion puts the plan's minimum X and Y back itself
    return w.m_session->TakeoffData.ConverttoActual(Screen, true, true);
}

QPoint TakeoffPlanEditorHost::pointerPosition() const
{
    return w.m_pointer;
}

void TakeoffPlanEditorHost::movePointer(const QPoint& Screen)
{
    // the platform may refuse to move the pointer; the editor works from
    // the position it was told
    w.m_pointer = Screen;
    // the view follows the point the pointer goes to
    w.m_scrollBox->ensureVisible(Screen.x(), Screen.y(), 50, 50);
    QCursor::setPos(w.m_plan->mapToGlobal(Screen));
}

double TakeoffPlanEditorHost::zoomFactor() const
{
    return w.m_view.ZoomFactor;
}

QSize TakeoffPlanEditorHost::viewSize() const
{
    return w.m_scrollBox->viewport()->size();
}

void TakeoffPlanEditorHost::applyZoom(double ZoomFactor, const QPoint& ScrollTo)
{
    w.scalePlanTo(w.m_view.ZoomWindow(ZoomFactor, w.m_scrollBox->viewport()->size()), true);
    w.m_scrollBox->ensureVisible(ScrollTo.x(), ScrollTo.y());
    w.UpdateZoomButtons();
    w.m_plan->update();
}

void TakeoffPlanEditorHost::rescale()
{
    w.rescaleKeepingZoom();
}

void TakeoffPlanEditorHost::recomputeFloor()
{
    w.recomputeScreen(false);
}

void TakeoffPlanEditorHost::CapturePlanPicture()
{
    // the plan widget paints the plan and the rubber band in one go
    w.m_plan->update();
}

void TakeoffPlanEditorHost::freePlanPicture()
{
    w.m_rubberBand = PlanRubberBand{};
    w.m_plan->update();
}

QCursor TakeoffPlanEditorHost::DrawingCursor() const
{
    // a cross hair that shows on the plan: dark on a white screen, light on
    // any other
    const bool whiteScreen = (w.m_session->TakeoffSettings.GetScreenColor() & 0xFFFFFF) == 0xFFFFFF;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setPen(whiteScreen ? Qt::black : Qt::white);
        painter.drawLine(16, 0, 16, 31);
        painter.drawLine(0, 16, 31, 16);
    }
    return QCursor(pixmap, 16, 16);
}

void TakeoffPlanEditorHost::setDrawingCursor(bool Drawing)
{
    w.m_plan->setCursor(Drawing ? DrawingCursor() : QCursor(Qt::ArrowCursor));
}

void TakeoffPlanEditorHost::setKeyPreview(bool On)
{
    w.m_keyPreview = On;
}

void TakeoffPlanEditorHost::showMenu(PlanEditorMenu Menu)
{
    w.showEditorMenu(Menu);
}

void TakeoffPlanEditorHost::highlight(const QList<int>& Marks)
{
    w.m_highlighted = Marks;
    w.m_plan->update();
}

namespace {

// Text as it fits in Width: whole words, the last ones given up for "..."
// where they do not fit; never a word cut in two.
QString wholeWordsIn(const QFontMetrics& Metrics, const QString& Text, int Width)
{
    if (Metrics.horizontalAdvance(Text) <= Width)
        return Text;
    const QString dots = QStringLiteral("...");
    QStringList words = Text.split(u' ', Qt::SkipEmptyParts);
    while (!words.isEmpty()) {
        words.removeLast();
        const QString shorter = words.join(u' ') + dots;
        if (Metrics.horizontalAdvance(shorter) <= Width)
            return shorter;
    }
    return dots;
}

} // namespace

void TakeoffPlanEditorHost::setHint(const QString& First, const QString& Second)
{
    w.m_hintLabel->setText(First);
    // the rest on the second line, its last words given up for "..." where
    // even that line is too narrow; the whole prompt is the labels' tool tip
    QLabel* second = w.m_drawingHintLabel;
    const int width = w.m_hintLabel->width();
    second->setText(width > 0 && w.m_hintLabel->isVisible() ? wholeWordsIn(QFontMetrics(second->font()), Second, width)
                                                             : Second);
    second->setVisible(!Second.isEmpty());
    const QString whole = Second.isEmpty() ? First : First + QLatin1Char(' ') + Second;
    w.m_hintLabel->setToolTip(whole);
    second->setToolTip(whole);
}

bool TakeoffPlanEditorHost::hintFits(const QString& First) const
{
    // the width the footer gives the prompt; before the window is laid out
    // everything fits
    const QFontMetrics metrics(w.m_hintLabel->font());
    const int width = w.m_hintLabel->width();
    return !w.m_hintLabel->isVisible() || width <= 0 || metrics.horizontalAdvance(First) <= width;
}

void TakeoffPlanEditorHost::setInputLabel(const QString& Text)
{
    w.m_inputLabel->setText(Text);
}

void TakeoffPlanEditorHost::setDirectionLabel(const QString& Text)
{
    w.m_directionLabel->setText(Text);
}

void TakeoffPlanEditorHost::setCoordLabel(const QString& Text)
{
    w.m_coordLabel->setText(Text);
}

bool TakeoffPlanEditorHost::showSnapAssistant() const
{
    return w.m_session->SystemData->GetShowSnapAssistantpopup();
}

void TakeoffPlanEditorHost::setShowSnapAssistant(bool On)
{
    w.m_session->SystemData->PutShowSnapAssistantpopup(On);
}

bool TakeoffPlanEditorHost::snapInternalLines() const
{
    return w.m_session->SystemData->GetSnapInternalLines();
}

bool TakeoffPlanEditorHost::showOutlineBelow() const
{
    return w.m_session->TakeoffSettings.GetOutLineFloorBelow();
}

bool TakeoffPlanEditorHost::showOutlineAbove() const
{
    return w.m_session->TakeoffSettings.GetOutLineFloorAbove();
}

void TakeoffPlanEditorHost::openSnapAssistant(const QStringList& Items, const QPoint& At)
{
    // the list reads the candidates themselves: their texts, marks and
    // points; the editor keeps them in the order of its items
    const QStringList& candidates = w.m_editor->SnapCandidates;
    w.ShowSnapAssistant(candidates.size() == Items.size() ? candidates : Items, w.m_plan->mapTo(&w, At));
}

void TakeoffPlanEditorHost::closeSnapAssistant()
{
    w.CloseSnapAssistant(false);
}

void TakeoffPlanEditorHost::recordUndo()
{
    w.m_session->TakeSnapshot();
    updateUndoMenu();
}

void TakeoffPlanEditorHost::updateUndoMenu()
{
    w.UpdateUndoMenu();
    // no undo while a reaction is picked for a member
    if (w.m_editor->Mode == dmReactionPick)
        w.m_undo->setEnabled(false);
}

void TakeoffPlanEditorHost::refreshMarks()
{
    QStringList& marks = w.m_session->FindMarks;
    marks.clear();
    w.m_session->TakeoffData.GetAllMarks(marks);
    marks.removeDuplicates();
    marks.sort();
    w.fillFindMarks();
}

void TakeoffPlanEditorHost::setSubFloorTools(const SubFloorTools& Tools)
{
    w.applySubFloorTools(Tools);
}

bool TakeoffPlanEditorHost::addSubFloorOutline(const QPoint& Start, const QPoint& End, const QString& WallType)
{
    TakeoffJobSession& s = *w.m_session;
    // the segment takes the job header's default sub-floor data
    return s.TakeoffData.AddSubFloorExternalData(
        s.ClientData.GetMaterialCodeType(), Start, End, w.m_currentFloor, s.ClientData.GetOverrideMaximumStockLength(),
        s.ClientData.GetUseMaximumStockLengths(), WallType, s.SystemPath, s.DataBaseSystemPath(),
        s.OrigionalDataBaseSystemPath(), true, &s.ClientData);
}

void TakeoffPlanEditorHost::layoutSubFloor(SubFloorLayout Parts)
{
    TakeoffJobSession& s = *w.m_session;
    TTakeoffData& j = s.TakeoffData;
    const bool outline = Parts != SubFloorLayout::InternalBearers;
    const bool internal = Parts != SubFloorLayout::Outline;
    j.GetSubFloorData().DetermineSubFloorLayOut(
        s.ClientData.GetMaterialCodeType(), w.m_currentFloor, -1, s.ClientData.GetOverrideMaximumStockLength(),
        outline, outline, internal, s.ClientData.GetUseMaximumStockLengths(), s.SystemPath,
        s.DataBaseSystemPath(), s.OrigionalDataBaseSystemPath(), &j, false);
}

int TakeoffPlanEditorHost::addSubFloorBearer(const QPoint& Start, const QPoint& End)
{
    TakeoffJobSession& s = *w.m_session;
    TTakeoffData& job = s.TakeoffData;
    int mark = -1;
    if (!job.AddSubFloorInternalBearerData(Start, End, w.m_currentFloor, s.ClientData.GetOverrideMaximumStockLength(),
                                           s.ClientData.GetUseMaximumStockLengths(), mark))
        return -1;
    // the new bearer is the current one: the job header's defaults for an
    // internal bearer
    if (PInternalBearerRecord bearer = job.GetSubFloorData().GetInternalBearerRecordPtr()) {
        const TDefaultSubFloorData& d = *s.ClientData.GetDefaultSubFloorData();
        bearer->ModelMark = d.DefaultInternalModel.toQString();
        bearer->MaxPierSpacing = d.DefaultInternalPierSpacing;
        bearer->UseIGPiers = d.DefaultInternalUseIGPier;
    }
    return mark;
}

bool TakeoffPlanEditorHost::deleteElement(int LineMark, bool& ChangeExtents, bool& ServiceDeleted)
{
    if (LineMark <= 0)
        return false;
    TakeoffJobSession& s = *w.m_session;
    return s.TakeoffData.DeleteLine(LineMark, w.m_currentFloor, s.LastPath(), s.LastName(), true, true, ChangeExtents,
                                    s.SystemPath, s.DataBaseSystemPath(), s.OrigionalDataBaseSystemPath(),
                                    &s.ClientData, s.SystemData.get(), ServiceDeleted);
}

void TakeoffPlanEditorHost::rebuildMemberSchedule()
{
    w.RebuildMemberSchedule(false);
}

void TakeoffPlanEditorHost::offsetElement(int LineMark, int Distance, int XFactor, int YFactor)
{
    TakeoffJobSession& s = *w.m_session;
    TakeoffUtilities::OffSetCurrentElement(
        s.ClientData.GetMaterialCodeType(), LineMark, w.m_currentFloor, Distance, XFactor, YFactor,
        s.ClientData.GetOverrideMaximumStockLength(), s.ClientData.GetUseMaximumStockLengths(), s.SystemPath,
        s.DataBaseSystemPath(), s.OrigionalDataBaseSystemPath(), s.LastPath(), s.LastName(), s.TakeoffData,
        s.TakeoffSettings, &s.ClientData, s.SystemData.get(), true);
}

void TakeoffPlanEditorHost::putMemberLine(int LineMark, const QPoint& Start, const QPoint& End, bool Extended)
{
    TakeoffJobSession& s = *w.m_session;
    TTakeoffData& job = s.TakeoffData;
    TTakeoffElementData& elements = job.GetElementData();
    const int floor = w.m_currentFloor;
    bool isLintel = false;
    TElemenData* member = floorBeamOrLintel(elements, LineMark, floor, isLintel);
    if (!member)
        return;
    const MaterialCodeTypeSet mct = s.ClientData.GetMaterialCodeType();
    TTakeoffElementData::PutElementEnteredActual(*member, Start, End);
    elements.FindElementBearingMarks(*member, s.SystemPath, floor, &job);
    elements.SetElementSkinValues(mct, nullptr, member, s.SystemPath, floor, &job, false);
    // a longer member is to be checked again
    if (Extended)
        member->MemberOK = false;

    // its member schedule entry follows the new line
    TakeoffOutputs* outputs = takeoffOutputs();
    QList<TSchedulePointer> schedule = job.GetStartMemberSchedule();
    const auto entry = std::find_if(schedule.begin(), schedule.end(),
                                    [&](const TSchedulePointer& e) { return e.SearchMark == LineMark; });
    if (!outputs || entry == schedule.end())
        return;
    TakeoffOutputContext context = TakeoffOutputContext::forEdit(
        mct, s.SystemPath, s.DataBaseSystemPath(), s.OrigionalDataBaseSystemPath(), &s.ClientData, s.SystemData.get());
    context.CostProfile = context.timberCostProfile(s.LastPath(), s.LastName());
    if (isLintel)
        outputs->SetLintelMemberSchedulePtr(context, *entry, job, floor, LineMark);
    else
        outputs->SetFloorBeamMemberSchedulePtr(context, *entry, job, floor, LineMark);
    job.PutStartMemberSchedule(schedule);
}

void TakeoffPlanEditorHost::putMemberPosition(int LineMark, const QString& Orientation)
{
    TakeoffJobSession& s = *w.m_session;
    TTakeoffData& job = s.TakeoffData;
    TTakeoffElementData& elements = job.GetElementData();
    bool isLintel = false;
    TElemenData* member = floorBeamOrLintel(elements, LineMark, w.m_currentFloor, isLintel);
    if (!member)
        return;
    TTakeoffElementData::PutElementWallOrientation(*member, Orientation);
    elements.SetElementSkinValues(s.ClientData.GetMaterialCodeType(), nullptr, member, s.SystemPath,
                                  w.m_currentFloor, &job, false);
}

void TakeoffPlanEditorHost::showJoistSizes()
{
    w.m_plan->update();
}

QString TakeoffPlanEditorHost::beamsAffectedByServices()
{
    TakeoffJobSession& s = *w.m_session;
    QString marks;
    TakeoffUtilities::UpdateFloorBeamHoleStrings(s.ClientData.GetMaterialCodeType(), s.SystemPath, w.m_currentFloor,
                                                 marks, s.TakeoffData);
    return marks;
}

QStringList TakeoffPlanEditorHost::memberBearings(const QPoint& Start, const QPoint& End)
{
    TakeoffJobSession& s = *w.m_session;
    const TTakeoffData& job = s.TakeoffData;
    const int floor = w.m_currentFloor;
    // the supports under the two ends first, then every support between
    bool leftInner = false, leftParallel = false, rightInner = false, rightParallel = false;
    const int left =
        job.FindElementBearMark(End, Start, leftInner, leftParallel, false, true, -1, floor, s.SystemPath);
    const int right =
        job.FindElementBearMark(Start, End, rightInner, rightParallel, false, true, -1, floor, s.SystemPath);
    QStringList marks;
    bool flip = false;
    int minBearing = 0;
    QString supporting;
    job.DetermineMemberSpan(s.ClientData.GetMaterialCodeType(), Start, End, false, true, false, false, false, false,
                            leftInner, rightInner, leftParallel, rightParallel, false, false, false, false, true,
                            false, left, right, 0, 0, 0, 0, 0, floor, -1, 0, s.SystemPath, nullptr, nullptr, &marks,
                            0.0, flip, false, minBearing, supporting, 0, 0);
    // an end without a support is listed as -1
    marks.removeIf([](const QString& mark) { return mark.toInt() <= 0; });
    // the floor beams and lintels the new line crosses or ends on
    auto side = [](const QPoint& A, const QPoint& B, const QPoint& P) {
        const qint64 c = qint64(B.x() - A.x()) * (P.y() - A.y()) - qint64(B.y() - A.y()) * (P.x() - A.x());
        return (c > 0) - (c < 0);
    };
    auto crosses = [&](const QPoint& A, const QPoint& B) {
        return side(Start, End, A) * side(Start, End, B) <= 0 && side(A, B, Start) * side(A, B, End) <= 0
               && !(side(Start, End, A) == 0 && side(Start, End, B) == 0);
    };
    TTakeoffElementData& elements = s.TakeoffData.GetElementData();
    for (int kind = 0; kind < 2; ++kind)
        for (bool more = kind == 0 ? elements.SetFloorBeamToStart(floor) : elements.SetLintelsToStart(floor); more;
             more = kind == 0 ? elements.SetNextFloorBeam() : elements.SetNextLintels()) {
            const TElemenData* e = kind == 0 ? elements.GetFloorBeamPtr() : elements.GetLintelsPtr();
            const QString mark = QString::number(e->SearchMark);
            if (!marks.contains(mark) && crosses(e->StartActualCo_ord, e->EndActualCo_ord))
                marks.append(mark);
        }
    return marks;
}

void TakeoffPlanEditorHost::copySelectedPost(const QPoint& Target)
{
    // the post under the job's post cursor, with the next free post mark
    TakeoffJobSession& s = *w.m_session;
    s.TakeoffData.CopyCurrentPostToNew(w.m_currentFloor, Target, s.TakeoffSettings, s.LastPath(), s.LastName());
}

QString TakeoffPlanEditorHost::newPostMark()
{
    TakeoffJobSession& s = *w.m_session;
    return s.TakeoffData.SetMark(6, w.m_currentFloor, s.TakeoffSettings, s.LastPath(), s.LastName(), false);
}

int TakeoffPlanEditorHost::addLeader(const QPoint& Start, const QPoint& End)
{
    KXFont font;
    w.m_session->SystemData->GetFontRec(font);
    return w.m_session->TakeoffData.GetTextData().AddNewLeader(Start, End, w.m_currentFloor, font);
}

QList<TSelectReactionPtr> TakeoffPlanEditorHost::reactionSpots()
{
    // the plan drawing lists the pick points as it draws the floor: draw it
    // now, unseen, rather than wait for the next paint (the drawing asks
    // its canvas for resolution and text sizes only, so a single pixel
    // does, whatever the zoom)
    QImage unseen(1, 1, QImage::Format_RGB32);
    QPainter painter(&unseen);
    KXPainterCanvas canvas(&unseen, &painter);
    w.DrawPlanView(canvas);
    return *w.m_reactionSpots;
}

void TakeoffPlanEditorHost::setReactionPickControls(bool Enabled)
{
    w.menuBar()->setEnabled(Enabled);
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        bar->setEnabled(Enabled);
    w.m_floorSelect->setEnabled(Enabled);
    // the wheel and the keys reach the zoom and undo commands past their
    // disabled bars: a zoom would move the reaction spots, an undo could
    // take away the member the reaction is for
    if (Enabled) {
        w.UpdateZoomButtons();
        w.UpdateUndoMenu();
    } else {
        for (QAction* action : {w.m_zoomIn, w.m_zoomOut, w.m_zoomArea, w.m_undo})
            action->setEnabled(false);
    }
}

void TakeoffPlanEditorHost::showReactionPanels(bool Show, const QString& Mark, const QString& Number,
                                               const QPoint& At)
{
    if (!Show) {
        for (QFrame* panel : {m_reactionPanel.data(), m_reactionPanel2.data()})
            if (panel)
                panel->hide();
        return;
    }
    if (!m_reactionPanel) {
        const auto clicked = [this] {
            TakeoffCommandScope scope(*w.m_session);
            w.m_editor->mouseDown(TPlanEditorState::Button::Left, w.m_pointer);
            w.m_plan->update();
        };
        const auto panel = [&](const char* PanelName, const char* LabelName, QLabel*& Label) {
            auto* frame = new QFrame(w.m_plan);
            frame->setObjectName(QLatin1String(PanelName));
            frame->setFrameShape(QFrame::Box);
            frame->setAutoFillBackground(true);
            QPalette colours = frame->palette();
            colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
            colours.setColor(QPalette::WindowText, Qt::black);
            frame->setPalette(colours);
            auto* layout = new QHBoxLayout(frame);
            layout->setContentsMargins(4, 2, 4, 2);
            Label = new QLabel(frame);
            Label->setObjectName(QLatin1String(LabelName));
            layout->addWidget(Label);
            auto* clicks = new PanelClicks(frame, clicked);
            frame->installEventFilter(clicks);
            Label->installEventFilter(clicks);
            frame->hide();
            return frame;
        };
        m_reactionPanel = panel("SelectReactionPanel", "MarkLabel", m_markLabel);
        m_reactionPanel2 = panel("SelectReactionPanel2", "ReactionNumberLabel", m_reactionNumberLabel);
    }
    m_markLabel->setText(Mark);
    m_reactionNumberLabel->setText(Number);
    m_reactionPanel->adjustSize();
    m_reactionPanel2->adjustSize();
    // the mark at the spot's corner, the reaction number above and to the
    // right of it; at the top of the plan, where there is no room above, it
    // goes below instead so that it can be read
    m_reactionPanel->move(At);
    const int above = At.y() - m_reactionPanel2->height();
    m_reactionPanel2->move(At.x() + m_reactionPanel->width(),
                           above >= 0 ? above : At.y() + m_reactionPanel->height());
    m_reactionPanel->show();
    m_reactionPanel2->show();
    m_reactionPanel->raise();
    m_reactionPanel2->raise();
}

void TakeoffPlanEditorHost::updateFloorControls()
{
    w.UpdateFloorControls();
}

PlanEditorDialogs& TakeoffPlanEditorHost::dialogs()
{
    return m_dialogs ? *m_dialogs : m_ownDialogs;
}
