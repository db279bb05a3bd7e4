/*
 * Runs a page editor for form templates: it turns mouse input into selecting, moving, resizing and
 * placing items, and it saves and loads the template. The box checks a mouse event against the
 * working area and passes it to the current mode, either the select mode or the one place mode,
 * and both work back on the box's selection, active layer and snapping. Items belong to the tree
 * under m_root, while the selection, the active layer and the modes' item and handle members are
 * plain pointers into it, so they are dropped before the tree is emptied or replaced. Page and
 * zoom setters rebuild the page-to-screen transform and the control size.
 */
#include "drawing/forms/KXEditFormBoxRules.h"

#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/kit/KXScene2d.h"

#include <algorithm>
#include <cmath>

const QString KXEditFormBoxRules::NewerVersionMessage =
    QStringLiteral("This file cannot be loaded because it has been created by a newer version of this application.");

namespace {

// Written as the first value of a template. Read takes this number and lower ones and refuses
// higher ones before reading on.
constexpr int TemplateVersion = 3;

// Pairs a placing mode with the class name given to CreateRegistered. SetMode searches the table
// by mode and GetMode by class name, so both columns must stay free of duplicates.
struct PlaceClassOfMode {
    TKXEditFormBoxMode mode;
    const char* className;
};
// Text places a field and Table a report table
const PlaceClassOfMode PlaceClasses[] = {
    {TKXEditFormBoxMode_Line, "TKXEditFormLine"},   {TKXEditFormBoxMode_Text, "TKXEditFormField"},
    {TKXEditFormBoxMode_Rect, "TKXEditFormRect"},   {TKXEditFormBoxMode_Image, "TKXEditFormImage"},
    {TKXEditFormBoxMode_Table, "TKXEditFormReportTable"},
};

// Looks at the type of the next value without consuming it, so Read can tell a stored margin from
// the integer layer index that follows the margins.
bool nextIsFloat(TKXReader& r)
{
    if (r.atEnd())
        return false;
    const TValueType t = r.NextValue();
    return t == vaExtended || t == vaDouble || t == vaSingle;
}

} // namespace

// Ends a drag early: once the flag is down, DoMouseMove stops calling DoMouseDrag until the next
// left press.
void TKXEditFormMode::ResetMouseDown()
{
    m_editFormBox.LeftButtonDown = false;
}

// Stores, for each selected item, its origin minus the press point, in selection order.
// DoMouseDrag adds the offset back, so an item doesn't jump to the pointer: origin 100 pressed at
// 110 gives -10, and dragging to 150 aims at 140 before snapping.
void TKXEditFormSelectMode::CalcClickOffset(const TKXPoint2& APos)
{
    KXEditFormBoxRules& box = EditFormBox();
    ClickOffset.resize(static_cast<size_t>(box.GetSelectedItemCount()));
    for (int i = 0; i < box.GetSelectedItemCount(); ++i)
        ClickOffset[static_cast<size_t>(i)] = KXMath::TKXPoint2Sub(box.GetSelectedItem(i)->originOnPage(), APos);
}

void TKXEditFormSelectMode::ToggleItemSelected(TKXEditFormItem* AItem)
{
    KXEditFormBoxRules& box = EditFormBox();
    if (box.IsItemSelected(AItem)) {
        box.RemoveSelectedItem(AItem);
    } else {
        box.AddSelectedItem(AItem);
        AItem->UpdateHandles();
    }
    box.repaint();
}

// Tries the meanings of a left press in a fixed order: double click, shift, handle, item, empty
// space. SelectedHandle is cleared first, so a following drag moves whole items unless this press
// picks a handle.
void TKXEditFormSelectMode::DoMouseDown(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& APos)
{
    KXEditFormBoxRules& box = EditFormBox();
    SelectedHandle = nullptr;
    if (AButton != KXMouseButton::Left)
        return;
    if (AShift & ssDouble) {
        box.ShowPropertySheet(VantreesFeatures);
        // The box raised its left-button flag before calling this method. It is lowered here so
        // that pointer moves after the property sheet do not drag the selection.
        ResetMouseDown();
        return;
    }
    TKXEditFormItem* item = nullptr;
    if (AShift & ssShift) {
        const double d = box.FindClosestItem(item, APos);
        // The null test is needed beside the distance: with no item to find, FindClosestItem
        // returns -1, which would pass as a distance below the limit.
        if (!item || d >= MaxSelectDistSq)
            return;
        ToggleItemSelected(item);
        // The toggle changed the length of the selection, so the offsets are rebuilt to match it
        // index by index.
        CalcClickOffset(APos);
        return;
    }
    TKXEditFormHandle* handle = nullptr;
    const double hd = box.FindClosestHandle(item, handle, APos);
    // Handles are tried before items because they belong to the same shapes and would otherwise be
    // taken as a press on the item. This distance is a Manhattan one, not squared: a handle at
    // (10,10) and a press at (12,13) give 5.
    if (handle && hd > 0.0 && hd < box.HandleSize) {
        // The handle's owner becomes the only selected item, which is why DoMouseDrag can take
        // item 0 as the one being resized. No click offsets are needed, since the handle itself
        // follows the pointer.
        box.ClearSelectedItems();
        box.AddSelectedItem(item);
        item->UpdateHandles();
        SelectedHandle = handle;
        box.repaint();
        return;
    }
    const double d = box.FindClosestItem(item, APos);
    if (!item || d >= MaxSelectDistSq) {
        box.ClearSelectedItems();
        return;
    }
    // Pressing an item that is already selected leaves the selection alone, so several items can
    // be dragged together by one of them.
    if (!box.IsItemSelected(item)) {
        box.ClearSelectedItems();
        box.AddSelectedItem(item);
        item->UpdateHandles();
        box.repaint();
    }
    CalcClickOffset(APos);
}

// Builds the bounding rectangle from the handles' world positions: handles at (10,20) and (60,50)
// give X 10, Y 20, width 50, height 30. An item without handles yields the invalid rectangle.
TKXRect TKXEditFormSelectMode::GetErrorPoints(const TKXEditFormItem& AItem)
{
    if (AItem.GetHandleCount() == 0)
        return KXMath::invalidRect();
    double minX = AItem.GetHandle(0)->WorldPos.X, maxX = minX;
    double minY = AItem.GetHandle(0)->WorldPos.Y, maxY = minY;
    for (int i = 1; i < AItem.GetHandleCount(); ++i) {
        const TKXPoint2 p = AItem.GetHandle(i)->WorldPos;
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return TKXRect{minX, minY, maxX - minX, maxY - minY};
}

// Accepts a move if each side either lies within the working area or has come strictly closer to
// it, so an item that starts outside can be brought back in steps. A left edge going from -20 to
// -5 passes, from -5 to -20 fails; with W 500, a right edge going from 520 to 510 passes.
bool TKXEditFormSelectMode::ValidateCurrentMove1(const TKXRect& ABefore, const TKXRect& AAfter, double W, double H)
{
    const double bMaxX = ABefore.X + ABefore.Width, bMaxY = ABefore.Y + ABefore.Height;
    const double aMaxX = AAfter.X + AAfter.Width, aMaxY = AAfter.Y + AAfter.Height;
    return (AAfter.X >= 0.0 || AAfter.X > ABefore.X) && (AAfter.Y >= 0.0 || AAfter.Y > ABefore.Y)
           && (aMaxX <= W || aMaxX < bMaxX) && (aMaxY <= H || aMaxY < bMaxY);
}

void TKXEditFormSelectMode::DoMouseDrag(TShiftState AShift, const TKXPoint2& APos)
{
    KXEditFormBoxRules& box = EditFormBox();
    if (box.GetSelectedItemCount() == 0)
        return;
    const double W = box.workingWidth(), H = box.workingHeight();
    if (SelectedHandle) {
        TKXEditFormItem* item = box.GetSelectedItem(0);
        // The bounds are taken before the move because the check compares old and new sides. The
        // new ones can be read only after DoMove, since they come from the handles.
        const TKXRect before = GetErrorPoints(*item);
        item->DoMove(box.snapped(APos), AShift, SelectedHandle);
        if (ValidateCurrentMove1(before, GetErrorPoints(*item), W, H)) {
            box.LastValidPos = APos;
            box.repaint();
        } else {
            item->DoMove(box.snapped(box.LastValidPos), AShift, SelectedHandle);
        }
        return;
    }
    // Offsets are matched to items by index, so a selection whose length has changed since the
    // press is not dragged; the loop below would otherwise read past the end of ClickOffset.
    if (static_cast<size_t>(box.GetSelectedItemCount()) != ClickOffset.size())
        return;
    for (int i = 0; i < box.GetSelectedItemCount(); ++i) {
        TKXEditFormItem* item = box.GetSelectedItem(i);
        const TKXPoint2 offset = ClickOffset[static_cast<size_t>(i)];
        const TKXRect before = GetErrorPoints(*item);
        // The offset is added before snapping, so it is the item's origin that lands on the grid,
        // not the pointer.
        item->DoMove(box.snapped(KXMath::TKXPoint2Add(APos, offset)), AShift, nullptr);
        if (ValidateCurrentMove1(before, GetErrorPoints(*item), W, H)) {
            box.LastValidPos = APos;
            box.repaint();
        } else {
            item->DoMove(box.snapped(KXMath::TKXPoint2Add(box.LastValidPos, offset)), AShift, nullptr);
        }
    }
}

TKXEditFormItem* TKXEditFormPlaceMode::CreateObject(const TKXPoint2& APos)
{
    TKXEditFormItem* item = KXEditFormBox::CreateRegistered(PlaceClass);
    item->InitNewObject(APos);
    // A new field takes over the box's current setting here, because SetShowFieldNames visits only
    // the fields already in the tree.
    if (auto* field = dynamic_cast<TKXEditFormField*>(item))
        field->SetShowFieldName(EditFormBox().ShowFieldNames);
    return item;
}

// Creates the item at the snapped press point, puts it in the active layer and makes it the sole
// selection. Nothing happens without a class name or an active layer.
void TKXEditFormPlaceMode::DoMouseDown(KXMouseButton, TShiftState, const TKXPoint2& APos)
{
    KXEditFormBoxRules& box = EditFormBox();
    if (PlaceClass.isEmpty() || !box.ActiveLayer())
        return;
    Item = CreateObject(box.snapped(APos));
    // The drag that follows moves this handle, so one press-and-drag both places the new item and
    // shapes it.
    Handle = Item->GetNewObjectDefaultHandle();
    box.ActiveLayer()->AddChild(Item);
    box.SelectedItemList.clear();
    box.AddSelectedItem(Item);
    box.repaint();
}

void TKXEditFormPlaceMode::DoMouseDrag(TShiftState AShift, const TKXPoint2& APos)
{
    if (!Item)
        return;
    Item->DoMove(EditFormBox().snapped(APos), AShift, Handle);
    EditFormBox().repaint();
}

// Lets go of the item, which stays in its layer, and returns to select mode. That switch also
// clears the selection, so each choice of a placing mode serves for one item.
void TKXEditFormPlaceMode::DoMouseUp(KXMouseButton, TShiftState, const TKXPoint2&)
{
    Item = nullptr;
    Handle = nullptr;
    EditFormBox().SetMode(TKXEditFormBoxMode_Select);
}

KXEditFormBoxRules::KXEditFormBoxRules()
    : m_root(std::make_unique<TKXEditFormGroup>()),
      m_selectMode(std::make_unique<TKXEditFormSelectMode>(*this)),
      m_placeMode(std::make_unique<TKXEditFormPlaceMode>(*this))
{
    // Set directly rather than through SetCurrentMode, so no mode change is reported. Reset needs
    // a current mode and both mode objects, and it gives the root its first layer.
    m_currMode = m_selectMode.get();
    UpdatePageToScreenTransform();
    Reset();
}

KXEditFormBoxRules::~KXEditFormBoxRules()
{
    SelectedItemList.clear();
}

// Rebuilds the transform from identity, so repeated calls do not pile up scales and shifts. A
// screen resolution of twice NATIVE_DPI at zoom 1.5 makes one page unit three screen units. The
// margins are part of the shift, so item coordinates start at the corner inside them.
void KXEditFormBoxRules::UpdatePageToScreenTransform()
{
    m_pageToScreen.SetIdentity();
    m_pageToScreen.Scale(ScreenDpi.X / NATIVE_DPI, ScreenDpi.Y / NATIVE_DPI);
    m_pageToScreen.Scale(Zoom, Zoom);
    m_pageToScreen.Translate(CanvasBorder.X, CanvasBorder.Y);
    m_pageToScreen.Translate(PageMarginLeft, PageMarginTop);
    UpdateControlSize();
    repaint();
}

// The border counts twice, once for each side. The sum is rounded to whole pixels only at the end.
void KXEditFormBoxRules::UpdateControlSize()
{
    double pw = PageWidth, ph = PageHeight, bx = CanvasBorder.X, by = CanvasBorder.Y;
    m_pageToScreen.TransformVector(pw, ph);
    m_pageToScreen.TransformVector(bx, by);
    m_controlSize = QSize(static_cast<int>(std::nearbyint(pw + 2 * bx)), static_cast<int>(std::nearbyint(ph + 2 * by)));
}

void KXEditFormBoxRules::SetZoom(double Value)
{
    // A zoom of zero would leave a transform with no inverse, which TransformScreenToPage needs.
    KXMath::kxAssert(Value > 0.0, "Assertion failure");
    Zoom = Value;
    UpdatePageToScreenTransform();
}

void KXEditFormBoxRules::SetScreenDpi(double AX, double AY)
{
    KXMath::kxAssert(AX > 0.0 && AY > 0.0, "Assertion failure");
    ScreenDpi = TKXPoint2{AX, AY};
    UpdatePageToScreenTransform();
}

void KXEditFormBoxRules::SetPageWidth(double Value)
{
    PageWidth = Value;
    // The page size is not part of the transform, so only the control size has to follow.
    UpdateControlSize();
}

void KXEditFormBoxRules::SetPageHeight(double Value)
{
    PageHeight = Value;
    UpdateControlSize();
}

// Shared by the four margin setters. An unchanged value returns early, so writing back the same
// margin does not mark the template as modified.
void KXEditFormBoxRules::setMargin(double& field, double Value)
{
    if (field == Value)
        return;
    field = Value;
    UpdatePageToScreenTransform();
    Modified = true;
}

void KXEditFormBoxRules::SetPageMarginLeft(double Value) { setMargin(PageMarginLeft, Value); }
void KXEditFormBoxRules::SetPageMarginRight(double Value) { setMargin(PageMarginRight, Value); }
void KXEditFormBoxRules::SetPageMarginTop(double Value) { setMargin(PageMarginTop, Value); }
void KXEditFormBoxRules::SetPageMarginBottom(double Value) { setMargin(PageMarginBottom, Value); }

void KXEditFormBoxRules::SetPaperSize(const QString& Value)
{
    if (PaperSize == Value)
        return;
    PaperSize = Value;
    Modified = true;
}

void KXEditFormBoxRules::SetPrinterName(const QString& Value)
{
    if (PrinterName == Value)
        return;
    PrinterName = Value;
    Modified = true;
}

TKXPoint2 KXEditFormBoxRules::GetPageLeftTopBorder() const
{
    return TKXPoint2{PageMarginLeft - CanvasBorder.X / 2, PageMarginTop - CanvasBorder.Y / 2};
}

void KXEditFormBoxRules::TransformScreenToPage(TKXPoint2& APos) const
{
    m_pageToScreen.InvTransformPoint(APos.X, APos.Y);
}

// Coordinates count from the inner corner of the margins, and points exactly on an edge are
// inside.
bool KXEditFormBoxRules::IsPointInsideWorkingArea(const TKXPoint2& P) const
{
    return P.X >= 0.0 && P.X <= workingWidth() && P.Y >= 0.0 && P.Y <= workingHeight();
}

void KXEditFormBoxRules::SetEdittingEnabled(bool Value)
{
    EdittingEnabled = Value;
    ClearSelectedItems();
}

void KXEditFormBoxRules::SetShowFieldNames(bool Value)
{
    ShowFieldNames = Value;
    TKXEditFormFieldUpdateVisitor visitor(Value);
    m_root->Accept(visitor);
    repaint();
}

// The place mode serves all the placing tools, so the mode is worked out from its class name
// through the table.
TKXEditFormBoxMode KXEditFormBoxRules::GetMode() const
{
    if (m_currMode == m_selectMode.get())
        return TKXEditFormBoxMode_Select;
    for (const PlaceClassOfMode& p : PlaceClasses)
        if (m_placeMode->PlaceClass == QLatin1String(p.className))
            return p.mode;
    KXMath::kxAssert(false, "Unknown Mode!");
    return TKXEditFormBoxMode_Select;
}

void KXEditFormBoxRules::SetMode(TKXEditFormBoxMode Value)
{
    if (Value == TKXEditFormBoxMode_Select) {
        SetCurrentMode(m_selectMode.get());
        return;
    }
    for (const PlaceClassOfMode& p : PlaceClasses)
        if (p.mode == Value) {
            // The class name is set before the switch so that an OnModeChange handler calling
            // GetMode already gets the new mode.
            m_placeMode->PlaceClass = QString::fromLatin1(p.className);
            SetCurrentMode(m_placeMode.get());
            return;
        }
    KXMath::kxAssert(false, "Not supported yet!");
}

void KXEditFormBoxRules::SetCurrentMode(TKXEditFormMode* AMode)
{
    // The placing tools share one mode object, so going from one to another returns here with only
    // PlaceClass changed: the selection stays and OnModeChange is not called.
    if (AMode == m_currMode)
        return;
    ClearSelectedItems();
    m_currMode = AMode;
    if (OnModeChange)
        OnModeChange();
}

void KXEditFormBoxRules::Reset()
{
    // These pointers lead into the tree, so they are dropped before DeleteAllChildren destroys
    // what they point to. The selection is cleared explicitly because SetCurrentMode returns early
    // when select mode is already current.
    SelectedItemList.clear();
    m_placeMode->Item = nullptr;
    m_placeMode->Handle = nullptr;
    m_selectMode->SelectedHandle = nullptr;
    m_root->DeleteAllChildren();
    m_activeLayer = new TKXEditFormLayer;
    m_root->AddChild(m_activeLayer);
    SetCurrentMode(m_selectMode.get());
    repaint();
}

bool KXEditFormBoxRules::GetModified() const
{
    return Modified || m_root->GetModified();
}

void KXEditFormBoxRules::SetModified(bool Value)
{
    Modified = Value;
    m_root->SetModified(Value);
    if (m_activeLayer)
        m_activeLayer->SetModified(Value);
}

// Searches the handles of all direct children of the active layer, selected or not, and returns
// the Manhattan distance to the nearest. With nothing found the result is -1 and both out pointers
// are null.
double KXEditFormBoxRules::FindClosestHandle(TKXEditFormItem*& AClosestItem, TKXEditFormHandle*& AClosestHandle,
                                             const TKXPoint2& APos) const
{
    AClosestItem = nullptr;
    AClosestHandle = nullptr;
    if (!m_activeLayer)
        return -1.0;
    double best = -1.0;
    for (int i = 0; i < m_activeLayer->GetChildCount(); ++i) {
        TKXEditFormItem* item = m_activeLayer->GetChild(i);
        for (int h = 0; h < item->GetHandleCount(); ++h) {
            const double d = KXMath::TKXManhattanDist(item->GetHandle(h)->WorldPos, APos);
            // A negative best means nothing has been found yet. The strict comparison lets the
            // earlier child win a tie.
            if (best < 0.0 || d < best) {
                best = d;
                AClosestItem = item;
                AClosestHandle = item->GetHandle(h);
            }
        }
    }
    return best;
}

// Works like FindClosestHandle but returns a squared distance, so its limit must be squared too. A
// group counts as one item, since only direct children are asked.
double KXEditFormBoxRules::FindClosestItem(TKXEditFormItem*& AClosestItem, const TKXPoint2& APos) const
{
    AClosestItem = nullptr;
    if (!m_activeLayer)
        return -1.0;
    double best = -1.0;
    for (int i = 0; i < m_activeLayer->GetChildCount(); ++i) {
        TKXEditFormItem* item = m_activeLayer->GetChild(i);
        const double d = item->DistSqToPoint(APos);
        if (best < 0.0 || d < best) {
            best = d;
            AClosestItem = item;
        }
    }
    return best;
}

void KXEditFormBoxRules::SnapToGrid(TKXPoint2& AOut, const TKXPoint2& AIn) const
{
    // Rounds to the nearest multiple of the grid: with grid 10, 14 becomes 10 and 26 becomes 30. A
    // half goes to the even multiple in the default rounding mode, so 15 and 25 both become 20.
    // Grid 0 leaves the axis free and avoids a division by zero.
    auto snapAxis = [](double v, double grid) { return grid == 0.0 ? v : grid * std::nearbyint(v / grid); };
    AOut = TKXPoint2{snapAxis(AIn.X, GridSize.X), snapAxis(AIn.Y, GridSize.Y)};
}

void KXEditFormBoxRules::Snap(TKXPoint2& AOut, const TKXPoint2& AIn) const
{
    if (SnapToGridEnabled)
        SnapToGrid(AOut, AIn);
    else
        AOut = AIn;
}

void KXEditFormBoxRules::ClearSelectedItems()
{
    SelectedItemList.clear();
    repaint();
}

void KXEditFormBoxRules::DeleteSelectedItems()
{
    // The loop runs over a copy and the list is emptied first, so the selection holds no deleted
    // item at any point. SelectedHandle may belong to one of them and is dropped as well.
    const QList<TKXEditFormItem*> doomed = SelectedItemList;
    SelectedItemList.clear();
    m_selectMode->SelectedHandle = nullptr;
    for (TKXEditFormItem* item : doomed)
        delete item;
    repaint();
    Modified = true;
}

void KXEditFormBoxRules::GroupSelected()
{
    if (GetSelectedItemCount() == 1 || !m_activeLayer)
        return;
    auto* group = new TKXEditFormGroup;
    for (TKXEditFormItem* item : SelectedItemList)
        group->AddChild(item);
    m_activeLayer->AddChild(group);
    // The group takes the place of its members in the selection. Its handles are updated once the
    // children are in it.
    SelectedItemList = {group};
    group->UpdateHandles();
    repaint();
    Modified = true;
}

// Breaks up each selected group by one level: an inner group stays whole and becomes selected.
// Selected items that are not groups are selected again as they were.
void KXEditFormBoxRules::UngroupSelected()
{
    const QList<TKXEditFormItem*> copy = SelectedItemList;
    SelectedItemList.clear();
    for (TKXEditFormItem* item : copy) {
        auto* group = dynamic_cast<TKXEditFormGroup*>(item);
        if (!group || !m_activeLayer) {
            AddSelectedItem(item);
            continue;
        }
        // Takes child 0 each time because RemoveChild shortens the list; counting an index upward
        // would skip children.
        while (group->GetChildCount() > 0) {
            TKXEditFormItem* child = group->GetChild(0);
            // The child's transform is relative to the group, so the group's is appended to keep
            // the child where it appears. With plain shifts, (10,5) in a group at (100,50) becomes
            // (110,55). It must be computed while the group still exists.
            TKXMatrix32 onPage = child->GetNode()->Transform();
            onPage.Multiply(group->GetNode()->Transform(), TKXMatrixOrder_Append);
            group->RemoveChild(child);
            child->GetNode()->SetTransform(onPage);
            child->UpdateHandles();
            m_activeLayer->AddChild(child);
            AddSelectedItem(child);
        }
        // Deleted only when empty, so the children, which now belong to the layer, do not go with
        // it.
        delete group;
    }
    repaint();
    Modified = true;
}

void KXEditFormBoxRules::ShowPropertySheet(bool VantreeFeatures)
{
    // repainted also when the dialog raises, before the error goes on
    struct Repaint {
        const KXEditFormBoxRules& box;
        ~Repaint() { box.repaint(); }
    } repaintAfter{*this};
    if (OnShowPropertySheet)
        OnShowPropertySheet(VantreeFeatures);
}

// The list stores the pointer as given, and removing a source does not delete it. The list changes
// before the visitor runs, so the tree is updated against the new set of sources.
void KXEditFormBoxRules::AddReportSource(TKXEditFormReportTableSource* ADataSource)
{
    DataSourceList.append(ADataSource);
    UpdateReportSources();
}

void KXEditFormBoxRules::RemoveReportSource(TKXEditFormReportTableSource* ADataSource)
{
    // Takes out one entry at most, so a source added twice is still listed after one removal.
    DataSourceList.removeOne(ADataSource);
    UpdateReportSources();
}

// Returns the first source with the name, so a later one with the same name is not reached; null
// if there is none.
TKXEditFormReportTableSource* KXEditFormBoxRules::GetReportSource(const QString& AName) const
{
    for (TKXEditFormReportTableSource* s : DataSourceList)
        if (s->Name == AName)
            return s;
    return nullptr;
}

void KXEditFormBoxRules::UpdateReportSources()
{
    TKXEditFormFieldUpdateReportSource visitor(*this);
    m_root->Accept(visitor);
}

// The order and types here are the file format and must match Read step by step. Margins have to
// go out as floats and the layer index as an integer, because Read uses that difference to see
// whether margins are present.
void KXEditFormBoxRules::Write(TKXWriter& AFile) const
{
    AFile.WriteInteger(TemplateVersion);
    AFile.WriteFloat(GridSize.X);
    AFile.WriteFloat(GridSize.Y);
    AFile.WriteBoolean(SnapToGridEnabled);
    AFile.WriteString(PrinterName);
    AFile.WriteString(PaperSize);
    AFile.WriteFloat(PageWidth);
    AFile.WriteFloat(PageHeight);
    AFile.WriteFloat(PageMarginLeft);
    AFile.WriteFloat(PageMarginRight);
    AFile.WriteFloat(PageMarginTop);
    AFile.WriteFloat(PageMarginBottom);
    // The active layer is stored as its position among the root's children, which Read turns back
    // into a pointer.
    AFile.WriteInteger(m_root->indexOf(m_activeLayer));
    m_root->Write(AFile);
}

// Reads everything into local values and a separate tree first, and touches the editor only when
// all of it has been read and checked. On a TKXReadError or a newer version it returns false with
// m_lastError set, and the template being edited stays as it was.
bool KXEditFormBoxRules::Read(TKXReader& AFile, bool& TakeOffVariable, const QString& LumoraSignatureFileName)
{
    TakeOffVariable = false;
    // The read version is set outside this object for the time of the read. The destructor puts it
    // back to -1 on every way out, including exceptions not caught here.
    struct VersionScope {
        ~VersionScope() { KXEditFormBox::setEditFormReadVersion(-1); }
    } versionScope;
    try {
        const qint32 version = AFile.ReadInteger();
        KXEditFormBox::setEditFormReadVersion(version);
        if (version > TemplateVersion) {
            m_lastError = NewerVersionMessage;
            return false;
        }
        TKXPoint2 grid;
        grid.X = AFile.ReadFloat();
        grid.Y = AFile.ReadFloat();
        const bool snap = AFile.ReadBoolean();
        const QString printer = AFile.ReadString();
        const QString paper = AFile.ReadString();
        const double width = AFile.ReadFloat();
        const double height = AFile.ReadFloat();
        // A margin missing from the file keeps the editor's present value. Without margins the
        // next value is the integer layer index, so the loop consumes nothing.
        double margins[4] = {PageMarginLeft, PageMarginRight, PageMarginTop, PageMarginBottom};
        for (double& m : margins)
            if (nextIsFloat(AFile))
                m = AFile.ReadFloat();
        // A page the suite cannot print (infinite, not a number, empty or
        // beyond an A3 sheet) is refused before anything is made of it.
        const double largest = 72.0 * 420.0 / 25.4 * 1.01;
        // The limit works out at about 1202.5 points: 420 mm is 1190.6 points, plus one percent.
        // Width and height share it, so a sheet may lie either way.
        auto onPage = [&](double v, double limit) { return std::isfinite(v) && v >= 0.0 && v <= limit; };
        if (!onPage(width, largest) || !onPage(height, largest) || width <= 0.0 || height <= 0.0)
            throw TKXReadError(QStringLiteral("The page of this file (%1 by %2 points) is not a page size the program "
                                              "prints.")
                                   .arg(width)
                                   .arg(height));
        // Each margin is checked as well as each pair, since a sum alone would let -10 and 50 pass
        // as 40. A grid of 0 is accepted and means no snapping on that axis.
        if (!onPage(margins[0] + margins[1], width) || !onPage(margins[2] + margins[3], height) ||
            !onPage(margins[0], width) || !onPage(margins[1], width) || !onPage(margins[2], height) ||
            !onPage(margins[3], height) || !onPage(grid.X, width) || !onPage(grid.Y, height))
            throw TKXReadError(QStringLiteral("The margins or the grid of this file do not fit its page."));
        const qint32 activeIndex = AFile.ReadInteger();
        auto root = std::make_unique<TKXEditFormGroup>();
        KXEditFormReadState state;
        state.LumoraSignatureFileName = LumoraSignatureFileName;
        root->Read(AFile, state);

        // the template is whole: it replaces what the editor held
        SelectedItemList.clear();
        // The modes' pointers lead into the old tree, which is destroyed when m_root is assigned
        // below.
        m_placeMode->Item = nullptr;
        m_placeMode->Handle = nullptr;
        m_selectMode->SelectedHandle = nullptr;
        m_selectMode->ClickOffset.clear();
        m_root = std::move(root);
        GridSize = grid;
        SnapToGridEnabled = snap;
        PrinterName = printer;
        PaperSize = paper;
        PageWidth = width;
        PageHeight = height;
        PageMarginLeft = margins[0];
        PageMarginRight = margins[1];
        PageMarginTop = margins[2];
        PageMarginBottom = margins[3];
        // The old layer went with the old tree. An index out of range, or one naming a child that
        // is not a layer, leads to a fresh empty layer, so a successful read leaves an active
        // layer in place.
        m_activeLayer = nullptr;
        if (activeIndex >= 0 && activeIndex < m_root->GetChildCount())
            m_activeLayer = dynamic_cast<TKXEditFormLayer*>(m_root->GetChild(activeIndex));
        if (!m_activeLayer) {
            m_activeLayer = new TKXEditFormLayer;
            m_root->AddChild(m_activeLayer);
        }
        TakeOffVariable = state.TakeOffVariable;
    } catch (const TKXReadError& e) {
        m_lastError = e.message();
        return false;
    }
    // The new tree has not yet met the report sources held by the box, so they are applied now.
    // The transform then follows the new margins and page size.
    UpdateReportSources();
    UpdatePageToScreenTransform();
    // Comes last, so marks left by building and updating the new tree do not make a just-loaded
    // template count as modified.
    SetModified(false);
    return true;
}

void KXEditFormBoxRules::DoMouseDown(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& P)
{
    if (!EdittingEnabled)
        return;
    // Raised before the mode is called, because the select mode may lower it again through
    // ResetMouseDown.
    if (AButton == KXMouseButton::Left)
        LeftButtonDown = true;
    // Remembers whether the press fell inside the working area; DoMouseUp passes a release on only
    // after such a press.
    StartNewItem = false;
    if (IsPointInsideWorkingArea(P)) {
        StartNewItem = true;
        m_currMode->DoMouseDown(AButton, AShift, P);
    }
}

void KXEditFormBoxRules::DoMouseUp(KXMouseButton AButton, TShiftState AShift, const TKXPoint2& P)
{
    if (!EdittingEnabled)
        return;
    // a placement ends with any release, inside the working area or not
    const bool placing = m_currMode == m_placeMode.get() && m_placeMode->placing();
    if (StartNewItem && (IsPointInsideWorkingArea(P) || placing))
        m_currMode->DoMouseUp(AButton, AShift, P);
    if (AButton == KXMouseButton::Left)
        LeftButtonDown = false;
}

void KXEditFormBoxRules::DoMouseMove(TShiftState AShift, const TKXPoint2& P)
{
    if (!EdittingEnabled)
        return;
    if (IsPointInsideWorkingArea(P))
        m_currMode->DoMouseMove(AShift, P);
    // Drags go on outside the working area too, unlike plain moves, so the select mode checks the
    // limits itself.
    if (LeftButtonDown)
        m_currMode->DoMouseDrag(AShift, P);
}

// Gives a position counted from 1, or -1 for an unknown name: the second name in the list gives 2,
// and 0 is never returned.
int KXEditFormBoxRules::PaperSizeIndex(const QStringList& APaperNames, const QString& APaperSize)
{
    const qsizetype i = APaperNames.indexOf(APaperSize);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}
