/*
 * Builds, edits, stores and reloads the items that make up a page template. An item pairs editing
 * data with a scene node it owns: moves and property changes go into the node, and UpdateHandles
 * then recomputes the page positions of the grab handles from the node's transform. Groups hold
 * their children in a list that runs parallel to the child nodes of their scene group, so both
 * have to be changed together. Storing writes a class name before each child and then the child's
 * fields in a fixed order; reading creates the child from that name through a registry and must
 * take the fields in the same order. The format version is shared module state and has to be set
 * before a read, because tables decide by it which fields to expect.
 */
#include "drawing/forms/KXEditFormItem.h"

#include "core/controls/PromptHandler.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormPropertyRules.h"
#include "drawing/forms/KXEditFormVisitor.h"
#include "drawing/forms/KXVar.h"
#include "drawing/kit/KXScene2d.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Format version of the template being read, shared by the items of one read instead of being
// passed along. The initial -1 makes TKXEditFormTable::Read treat a record as one without font
// fields, so the version must be set before such a read starts.
int g_readVersion = -1;

// Unwinds nested group reads to the outermost group, which reports it.
struct ClassNotFound {
    // The class name as it stood in the data, kept for the message shown at the end of the
    // unwinding.
    QString name;
};

// Looks at the type of the next value without consuming it, which is how optional fields are
// recognised. The end of the data counts as "no float", so a record may end where an optional
// float could stand.
bool nextIsFloat(TKXReader& r)
{
    if (r.atEnd())
        return false;
    const TValueType t = r.NextValue();
    return t == vaExtended || t == vaDouble || t == vaSingle;
}

// Leaves value as the caller set it when the next stored value is not a float. This is only
// unambiguous where the field after the optional one has another type.
void readOptionalFloat(TKXReader& r, double& value)
{
    if (nextIsFloat(r))
        value = r.ReadFloat();
}

// Only ever raises the flag, so one text item with such a reference is enough for the whole
// template, whatever is read after it.
void checkTakeOff(const QStringList& lines, KXEditFormReadState& state)
{
    for (const QString& line : lines)
        if (KXEditFormBox::RefersToTakeOffVariable(line))
            state.TakeOffVariable = true;
}

// The table is a function-local static, so it is built on first use and is ready even for a
// RegisterClass call made during static initialisation. The keys are the names
// TKXEditFormGroup::Write stores through className(); changing one makes stored templates with the
// old name unreadable from that item on.
QHash<QString, KXEditFormBox::TKXEditFormItemClass>& registry()
{
    static QHash<QString, KXEditFormBox::TKXEditFormItemClass> classes = [] {
        QHash<QString, KXEditFormBox::TKXEditFormItemClass> h;
        h.insert(QStringLiteral("TKXEditFormItem"), [] { return new TKXEditFormItem; });
        h.insert(QStringLiteral("TKXEditFormGroup"), [] { return new TKXEditFormGroup; });
        h.insert(QStringLiteral("TKXEditFormLayer"), [] { return new TKXEditFormLayer; });
        h.insert(QStringLiteral("TKXEditFormLine"), [] { return new TKXEditFormLine; });
        h.insert(QStringLiteral("TKXEditFormRect"), [] { return new TKXEditFormRect; });
        h.insert(QStringLiteral("TKXEditFormText"), [] { return new TKXEditFormText; });
        h.insert(QStringLiteral("TKXEditFormImage"), [] { return new TKXEditFormImage; });
        h.insert(QStringLiteral("TKXEditFormField"), [] { return new TKXEditFormField; });
        h.insert(QStringLiteral("TKXEditFormTable"), [] { return new TKXEditFormTable; });
        h.insert(QStringLiteral("TKXEditFormReportTable"), [] { return new TKXEditFormReportTable; });
        return h;
    }();
    return classes;
}

} // namespace

namespace KXEditFormBox {

int EditFormReadVersion()
{
    return g_readVersion;
}

void setEditFormReadVersion(int version)
{
    g_readVersion = version;
}

// Only the last part of a dotted path is compared, without regard to ASCII case. In "x $(a.b) y"
// the start is 2 and the end 7, so the path is "a.b", the compared name is "B" and the search goes
// on at 8. An unclosed "$(" ends the search with false.
bool RefersToTakeOffVariable(const QString& line)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = line.indexOf(QStringLiteral("$("), from);
        if (start < 0)
            return false;
        const qsizetype end = line.indexOf(QLatin1Char(')'), start + 2);
        if (end < 0)
            return false;
        const QString path = line.mid(start + 2, end - start - 2);
        // For a path without a dot lastIndexOf gives -1, so mid(0) takes the whole path.
        const QString last = KXVar::UpperAscii(path.mid(path.lastIndexOf(QLatin1Char('.')) + 1));
        for (const QString& name : TakeOffVariableNames)
            if (KXVar::UpperAscii(name) == last)
                return true;
        from = end + 1;
    }
}

// Gives a new item that the caller owns, or null for an unknown name.
TKXEditFormItem* CreateRegistered(const QString& AClassName)
{
    const auto it = registry().constFind(AClassName);
    return it == registry().constEnd() ? nullptr : (*it)();
}

// A name that is already registered gets the new factory in place of the old one.
void RegisterClass(const QString& AClassName, TKXEditFormItemClass AClass)
{
    registry().insert(AClassName, std::move(AClass));
}

} // namespace KXEditFormBox

TKXEditFormItem::TKXEditFormItem() : TKXEditFormItem(new TKXSceneNode) {}

TKXEditFormItem::TKXEditFormItem(TKXSceneNode* ANode) : m_node(ANode) {}

// Leaving the parent comes first: RemoveChild takes the node out of the group's node, which would
// otherwise keep a pointer to a deleted child. It also shortens the parent's list, and the loops
// that delete children rely on that to end.
TKXEditFormItem::~TKXEditFormItem()
{
    if (m_parent)
        m_parent->RemoveChild(this);
    delete m_node;
}

// The item owns its node, so the old one is deleted. Passing the current node again must do
// nothing, or the item would be left with a deleted node.
void TKXEditFormItem::SetNode(TKXSceneNode* ANode)
{
    if (ANode == m_node)
        return;
    delete m_node;
    m_node = ANode;
}

// Ownership and visibility are separate: m_handles keeps the handle alive for the item's lifetime,
// while only AddHandle puts it into the list of handles on offer.
TKXEditFormHandle* TKXEditFormItem::makeHandle(TKXHandleType type)
{
    m_handles.push_back(std::make_unique<TKXEditFormHandle>(type));
    return m_handles.back().get();
}

void TKXEditFormItem::AddHandle(TKXEditFormHandle* AHandle)
{
    m_handleList.append(AHandle);
}

// Takes the handle out of the list without destroying it, so members such as HandleTL remain valid
// pointers after a table has removed them.
void TKXEditFormItem::RemoveHandle(TKXEditFormHandle* AHandle)
{
    m_handleList.removeOne(AHandle);
}

// The node accumulates rotation, so it is given the difference: going from 30 to 45 turns it by
// 15. An unchanged value returns early and does not mark the item as modified.
void TKXEditFormItem::SetRotationAngle(double Value)
{
    if (Value == m_rotationAngle)
        return;
    m_node->UpdateRotationAngle(Value - m_rotationAngle);
    m_rotationAngle = Value;
    UpdateHandles();
    m_modified = true;
}

// The base item can only be moved as a whole. A call with a handle is ignored, and derived types
// treat their own handles before they come here.
void TKXEditFormItem::DoMove(const TKXPoint2& AWorldPos, TShiftState, TKXEditFormHandle* AHandle)
{
    if (AHandle)
        return;
    // The position replaces the node's translation instead of adding to it, so repeating a move to
    // the same point changes nothing.
    m_node->SetTranslate(AWorldPos.X, AWorldPos.Y);
    UpdateHandles();
    m_modified = true;
}

// Works on copies of the coordinates, so AOut and AIn may be the same point.
void TKXEditFormItem::TransformLocalToWorld(TKXPoint2& AOut, const TKXPoint2& AIn) const
{
    TKXMatrix32 m;
    m_node->GetLocalToWorld(m);
    double x = AIn.X, y = AIn.Y;
    m.TransformPoint(x, y);
    AOut = TKXPoint2{x, y};
}

void TKXEditFormItem::TransformWorldToLocal(TKXPoint2& AOut, const TKXPoint2& AIn) const
{
    TKXMatrix32 m;
    m_node->GetLocalToWorld(m);
    double x = AIn.X, y = AIn.Y;
    m.InvTransformPoint(x, y);
    AOut = TKXPoint2{x, y};
}

TKXPoint2 TKXEditFormItem::originOnPage() const
{
    TKXPoint2 p;
    TransformLocalToWorld(p, TKXPoint2{0.0, 0.0});
    return p;
}

// The common head of a record: transform, then angle. Derived types write it first and append
// their own fields.
void TKXEditFormItem::Write(TKXWriter& AFile) const
{
    m_node->Transform().Write(AFile);
    AFile.WriteFloat(m_rotationAngle);
}

void TKXEditFormItem::readHeaderTransform(TKXReader& AFile)
{
    TKXMatrix32 m;
    m.Read(AFile);
    m_node->SetTransform(m);
}

// The angle is only recorded and not applied to the node, since the transform is restored as a
// whole. Taking it as optional works because the value after it is no float: groups, lines and
// tables go on with an integer, images with a string and texts with a string list. TKXEditFormRect
// goes on with a float and therefore reads its own head.
void TKXEditFormItem::Read(TKXReader& AFile, KXEditFormReadState&)
{
    readHeaderTransform(AFile);
    readOptionalFloat(AFile, m_rotationAngle);
}

void TKXEditFormItem::Accept(TKXEditFormItemVisitor& AVisitor)
{
    AVisitor.Apply(*this);
}

TKXEditFormRectElement::TKXEditFormRectElement(TKXSceneNode* ANode) : TKXEditFormItem(ANode)
{
    HandleTL = makeHandle(TKXHandleType_ResizeTL);
    HandleTop = makeHandle(TKXHandleType_ResizeTop);
    HandleTR = makeHandle(TKXHandleType_ResizeTR);
    HandleLeft = makeHandle(TKXHandleType_ResizeLeft);
    HandleRight = makeHandle(TKXHandleType_ResizeRight);
    HandleBL = makeHandle(TKXHandleType_ResizeBL);
    HandleBottom = makeHandle(TKXHandleType_ResizeBottom);
    HandleBR = makeHandle(TKXHandleType_ResizeBR);
    for (TKXEditFormHandle* h : {HandleTL, HandleTop, HandleTR, HandleLeft, HandleRight, HandleBL, HandleBottom, HandleBR})
        AddHandle(h);
}

// Each point is transformed on its own, so the handles follow a rotated item. For a 10 by 10
// rectangle at the local origin, HandleTop is placed from local (5, 0) and HandleBR from (10, 10).
void TKXEditFormRectElement::updateRectHandles()
{
    TKXRect r;
    GetRect(r);
    const double x = r.X, y = r.Y, w = r.Width, h = r.Height;
    auto place = [this](TKXEditFormHandle* handle, double px, double py) {
        TKXPoint2 p;
        TransformLocalToWorld(p, TKXPoint2{px, py});
        handle->SetWorldPos(p);
    };
    place(HandleTL, x, y);
    place(HandleTop, x + w / 2, y);
    place(HandleTR, x + w, y);
    place(HandleLeft, x, y + h / 2);
    place(HandleRight, x + w, y + h / 2);
    place(HandleBL, x, y + h);
    place(HandleBottom, x + w / 2, y + h);
    place(HandleBR, x + w, y + h);
}

void TKXEditFormRectElement::UpdateHandles()
{
    updateRectHandles();
}

// Starts with a small 10 by 10 area at the given point, which gives the handles distinct positions
// for the resizing that follows.
void TKXEditFormRectElement::InitNewObject(const TKXPoint2& APos)
{
    SetRect(APos.X, APos.Y, 10.0, 10.0);
    UpdateHandles();
}

// Measured in the item's own coordinates, so a rotated item is tested against its real shape and
// not against an upright box.
double TKXEditFormRectElement::DistSqToPoint(const TKXPoint2& APos) const
{
    TKXPoint2 local;
    TransformWorldToLocal(local, APos);
    return KXMath::TKXDistSqPointToRect(local, rect());
}

// Each handle moves just the sides it touches, in local coordinates, so resizing follows the axes
// of a rotated item. Without a handle the item moves as a whole; a handle that is none of the
// eight reaches the base method, which ignores it.
void TKXEditFormRectElement::DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle)
{
    TKXPoint2 L;
    TransformWorldToLocal(L, AWorldPos);
    const TKXRect r = rect();
    double left = r.X, top = r.Y, right = r.X + r.Width, bottom = r.Y + r.Height;
    if (AHandle == HandleTL) {
        left = L.X;
        top = L.Y;
    } else if (AHandle == HandleTop) {
        top = L.Y;
    } else if (AHandle == HandleTR) {
        right = L.X;
        top = L.Y;
    } else if (AHandle == HandleRight) {
        right = L.X;
    } else if (AHandle == HandleBR) {
        right = L.X;
        bottom = L.Y;
    } else if (AHandle == HandleBottom) {
        bottom = L.Y;
    } else if (AHandle == HandleBL) {
        left = L.X;
        bottom = L.Y;
    } else if (AHandle == HandleLeft) {
        left = L.X;
    } else {
        TKXEditFormItem::DoMove(AWorldPos, AShiftState, AHandle);
        return;
    }
    // Sorting the sides keeps width and height from going negative when a side is pulled past its
    // opposite. With a rectangle from 0 to 10 and HandleLeft at local 15, left is 15 and right 10,
    // which gives x = 10 and width 5.
    const double x = std::min(left, right), y = std::min(top, bottom);
    // x and y are offsets in the present local coordinates. Items whose rectangle starts at (0, 0)
    // shift their node by them: pulling HandleLeft of a 10 wide rectangle to 3 passes x = 3 and
    // width 7, so the right side stays in place.
    SetRect(x, y, std::max(left, right) - x, std::max(top, bottom) - y);
    UpdateHandles();
    m_modified = true;
}

TKXEditFormGroup::TKXEditFormGroup() : TKXEditFormRectElement(new TKXSceneGroup) {}

// The children have to go while the group's node still exists, since each child's destructor calls
// RemoveChild on this group. The base destructor deletes that node only after this body.
TKXEditFormGroup::~TKXEditFormGroup()
{
    // the children's nodes leave the group's node on the way
    while (!m_childList.isEmpty())
        delete m_childList.last();
}

// The constructor supplies a TKXSceneGroup, and this unchecked cast depends on it. SetNode must
// not be given another kind of node for a group.
TKXSceneGroup* TKXEditFormGroup::GetGroupNode() const
{
    return static_cast<TKXSceneGroup*>(GetNode());
}

// Takes over ownership of the child. A child that already has a parent leaves it first, so it
// never stands in two lists. The node must be in the group's node before keepPicturesOnTop runs,
// because that reorders nodes as well as list entries.
void TKXEditFormGroup::AddChild(TKXEditFormItem* AChild)
{
    if (AChild->Parent())
        AChild->Parent()->RemoveChild(AChild);
    m_childList.append(AChild);
    AChild->SetParent(this);
    GetGroupNode()->AddChild(AChild->GetNode());
    m_modified = true;
    keepPicturesOnTop();
}

// Moves the pictures behind all other children in the list, which is the front in drawing order,
// and keeps their order among themselves: [A, text, B] with pictures A and B becomes [text, B, A]
// and then [text, A, B].
void TKXEditFormGroup::keepPicturesOnTop()
{
    // The loop runs over a copy because the moves change m_childList.
    const QList<TKXEditFormItem*> order = m_childList;
    for (TKXEditFormItem* child : order)
        if (dynamic_cast<TKXEditFormImage*>(child)) {
            m_childList.move(m_childList.indexOf(child), m_childList.size() - 1);
            GetGroupNode()->MoveToFront(child->GetNode());
        }
}

// Hands the child back to the caller, who owns it from then on. The child must belong to this
// group. Clearing its parent keeps its destructor from calling back into the group.
TKXEditFormItem* TKXEditFormGroup::RemoveChild(TKXEditFormItem* AChild)
{
    m_childList.removeOne(AChild);
    AChild->SetParent(nullptr);
    GetGroupNode()->RemoveChild(AChild->GetNode());
    m_modified = true;
    return AChild;
}

// Deleting a child shortens the list through RemoveChild, so the loop takes the last entry until
// none is left instead of iterating.
void TKXEditFormGroup::DeleteAllChildren()
{
    while (!m_childList.isEmpty())
        delete m_childList.last();
    m_modified = true;
}

// A higher list index means nearer to the front. List and scene node are changed by the same step,
// because the list order is the one that is stored and the node order the one that is drawn.
void TKXEditFormGroup::MoveForward(TKXEditFormItem* AChild)
{
    const qsizetype i = m_childList.indexOf(AChild);
    if (i >= 0 && i < m_childList.size() - 1) {
        m_childList.swapItemsAt(i, i + 1);
        GetGroupNode()->MoveForward(AChild->GetNode());
    }
    m_modified = true;
}

// The mirror of MoveForward: the first child, with index 0, cannot go further back, and a child
// that is not in the list has index -1 and is left alone.
void TKXEditFormGroup::MoveBack(TKXEditFormItem* AChild)
{
    const qsizetype i = m_childList.indexOf(AChild);
    if (i > 0) {
        m_childList.swapItemsAt(i, i - 1);
        GetGroupNode()->MoveBack(AChild->GetNode());
    }
    m_modified = true;
}

void TKXEditFormGroup::MoveToFront(TKXEditFormItem* AChild)
{
    const qsizetype i = m_childList.indexOf(AChild);
    if (i >= 0) {
        m_childList.move(i, m_childList.size() - 1);
        GetGroupNode()->MoveToFront(AChild->GetNode());
    }
    m_modified = true;
}

void TKXEditFormGroup::MoveToBack(TKXEditFormItem* AChild)
{
    const qsizetype i = m_childList.indexOf(AChild);
    if (i >= 0) {
        m_childList.move(i, 0);
        GetGroupNode()->MoveToBack(AChild->GetNode());
    }
    m_modified = true;
}

// The extent follows from the contents, so it changes when children are added, moved or removed.
void TKXEditFormGroup::GetRect(TKXRect& ARect) const
{
    ARect = GetNode()->GetBoundingBox();
}

// A group has no size of its own to set: width and height are ignored, and the position replaces
// the node's translation, whereas the rectangle, text, image and table items add it.
void TKXEditFormGroup::SetRect(double AX, double AY, double, double)
{
    GetNode()->SetTranslate(AX, AY);
}

// The distance to the nearest child, so a click into the empty space between the children is as
// far away as the closest of them. An empty group gives -1, meaning that there is nothing to
// measure.
double TKXEditFormGroup::DistSqToPoint(const TKXPoint2& APos) const
{
    double best = -1.0;
    for (const TKXEditFormItem* child : m_childList) {
        const double d = child->DistSqToPoint(APos);
        if (best < 0.0 || d < best)
            best = d;
    }
    return best;
}

// Only moving as a whole is supported. The inherited resize handles have no effect on a group.
void TKXEditFormGroup::DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle)
{
    if (!AHandle)
        TKXEditFormItem::DoMove(AWorldPos, AShiftState, nullptr);
}

// Its own flag covers added, removed and reordered children; changes inside a child are found by
// asking the child, which for a nested group goes on down the tree.
bool TKXEditFormGroup::GetModified() const
{
    if (m_modified)
        return true;
    return std::any_of(m_childList.begin(), m_childList.end(),
                       [](const TKXEditFormItem* c) { return c->GetModified(); });
}

void TKXEditFormGroup::SetModified(bool Value)
{
    // the whole subtree, so that a saved or freshly read template reports
    // no change however deep its groups go
    m_modified = Value;
    for (TKXEditFormItem* child : m_childList)
        child->SetModified(Value);
}

// The count and the class name before each child are what Read needs to rebuild the subtree.
// Children are written from back to front, so the drawing order is kept by their sequence.
void TKXEditFormGroup::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    AFile.WriteInteger(static_cast<qint32>(m_childList.size()));
    for (const TKXEditFormItem* child : m_childList) {
        AFile.WriteString(child->className());
        child->Write(AFile);
    }
}

// Rebuilds the children recursively. An unknown class name ends the reading, because a record
// carries no length by which it could be skipped, but what was read before it is kept: for a group
// holding a group with a text and an unknown item, the inner group keeps the text and rethrows,
// the outer one adopts the inner group and reports the name. Other read errors pass through
// unreported, and the unique_ptr frees the child being read.
void TKXEditFormGroup::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    // Limits the recursion, so that data with endless nesting ends in a read error and not in an
    // exhausted stack.
    if (AState.depth > KXEditFormBox::MaxGroupDepth)
        throw TKXReadError(QStringLiteral("Groups nested more than %1 deep").arg(KXEditFormBox::MaxGroupDepth));
    TKXEditFormItem::Read(AFile, AState);
    const qint32 count = AFile.ReadInteger();
    // Has to be taken before the depth is raised, since only the group entered at depth 0 may show
    // the message.
    const bool outermost = AState.depth == 0;
    ++AState.depth;
    // Lowers the depth again on every way out, exceptions included, so that sibling groups start
    // from the right level.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{AState.depth};
    try {
        // a wrong count ends with a read error at the end of the data
        for (qint32 i = 0; i < count; ++i) {
            const QString name = AFile.ReadString();
            // Owned by the unique_ptr until AddChild takes the item over, so an error while
            // reading the child does not leak it.
            std::unique_ptr<TKXEditFormItem> child(KXEditFormBox::CreateRegistered(name));
            if (!child)
                throw ClassNotFound{name};
            try {
                child->Read(AFile, AState);
            } catch (const ClassNotFound&) {
                AddChild(child.release()); // keeps what it read
                throw;
            }
            AddChild(child.release());
        }
    } catch (const ClassNotFound& missing) {
        UpdateHandles();
        // Inner groups pass the exception on, so the parent can adopt them and the user sees one
        // message for the whole template.
        if (!outermost)
            throw;
        PromptRequest request;
        request.type = mtError;
        request.text = KXEditFormBox::InvalidObjectMessage + QStringLiteral("Class %1 not found").arg(missing.name);
        showPrompt(request);
        // Returns normally after the message. The caller gets a partly filled group, and the
        // reader stands right behind the unknown name.
        return;
    }
    UpdateHandles();
}

void TKXEditFormGroup::Accept(TKXEditFormItemVisitor& AVisitor)
{
    AVisitor.Apply(*this);
}

// Both ends get a handle of the moving kind; DoMove tells them apart by pointer, not by type.
TKXEditFormLine::TKXEditFormLine() : TKXEditFormItem(new TKXSceneLine)
{
    HandleBegin = makeHandle(TKXHandleType_Move);
    HandleEnd = makeHandle(TKXHandleType_Move);
    AddHandle(HandleBegin);
    AddHandle(HandleEnd);
}

TKXSceneLine* TKXEditFormLine::GetLineNode() const
{
    return static_cast<TKXSceneLine*>(GetNode());
}

// Puts APoint level with or straight above or below AOther, whichever is closer to the drawn
// direction. With AOther at (0, 0), the point (8, 3) becomes (8, 0). Equal distances give a
// vertical line.
void TKXEditFormLine::SnapHorizOrVert(TKXPoint2& APoint, const TKXPoint2& AOther)
{
    const double dx = APoint.X - AOther.X, dy = APoint.Y - AOther.Y;
    if (std::abs(dx) > std::abs(dy))
        APoint.Y = AOther.Y;
    else
        APoint.X = AOther.X;
}

// With fewer than two points there is nothing to place, and the handles keep their positions.
void TKXEditFormLine::UpdateHandles()
{
    const TKXSceneLine* line = GetLineNode();
    if (line->GetPointCount() < 2)
        return;
    TKXPoint2 p;
    TransformLocalToWorld(p, line->GetPoint(0));
    HandleBegin->SetWorldPos(p);
    TransformLocalToWorld(p, line->GetPoint(1));
    HandleEnd->SetWorldPos(p);
}

// Both points start at the local origin and the node carries the position. The new line has no
// length until one of its handles is dragged.
void TKXEditFormLine::InitNewObject(const TKXPoint2& APos)
{
    GetNode()->Translate(APos.X, APos.Y);
    GetLineNode()->AddPoint(0.0, 0.0);
    GetLineNode()->AddPoint(0.0, 0.0);
    UpdateHandles();
}

// A line without two points answers -1, the same "nothing to measure" value an empty group gives.
double TKXEditFormLine::DistSqToPoint(const TKXPoint2& APos) const
{
    const TKXSceneLine* line = GetLineNode();
    if (line->GetPointCount() < 2)
        return -1.0;
    TKXPoint2 local;
    TransformWorldToLocal(local, APos);
    return KXMath::TKXDistSqPointToSegment(local, line->GetPoint(0), line->GetPoint(1));
}

// Dragging an end changes one point and leaves the node's transform alone, so the other end stays
// where it is. A call without one of the two end handles goes to the base method.
void TKXEditFormLine::DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle)
{
    TKXSceneLine* line = GetLineNode();
    if ((AHandle != HandleBegin && AHandle != HandleEnd) || line->GetPointCount() < 2) {
        TKXEditFormItem::DoMove(AWorldPos, AShiftState, AHandle);
        return;
    }
    TKXPoint2 L;
    TransformWorldToLocal(L, AWorldPos);
    const int moved = AHandle == HandleBegin ? 0 : 1;
    // Snapping happens in local coordinates and against the opposite end: 1 - moved is 1 for the
    // begin handle and 0 for the end handle.
    if (AShiftState & ssShift)
        SnapHorizOrVert(L, line->GetPoint(1 - moved));
    line->SetPoint(moved, L.X, L.Y);
    UpdateHandles();
    m_modified = true;
}

// Fills the property page from the item; GetPropertyPageData goes the other way and takes the
// edited values back. The same pair works this way in the other item types.
void TKXEditFormLine::SetPropertyPageData(KXEditFormPropertyRules& APage, bool)
{
    APage.showPage(KXEditFormPropertyRules::BasicTab);
    APage.EnableLineColor();
    APage.EnableLineThickness();
    APage.LineColour = GetLineNode()->PenColour();
    APage.LineThickness = GetLineNode()->PenWidth();
}

void TKXEditFormLine::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    TKXEditFormItem::GetPropertyPageData(APage);
    GetLineNode()->setPenColour(APage.LineColour);
    GetLineNode()->setPenWidth(APage.LineThickness);
}

void TKXEditFormLine::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    const TKXSceneLine* line = GetLineNode();
    AFile.WriteInteger(line->GetPointCount());
    for (int i = 0; i < line->GetPointCount(); ++i) {
        AFile.WriteFloat(line->GetPoint(i).X);
        AFile.WriteFloat(line->GetPoint(i).Y);
    }
    AFile.WriteTColor(line->PenColour());
    AFile.WriteFloat(line->PenWidth());
}

void TKXEditFormLine::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    TKXEditFormItem::Read(AFile, AState);
    const qint32 count = AFile.ReadInteger();
    // The handles and the hit test use exactly the points 0 and 1, so any other count is refused
    // before the present points are touched.
    if (count != 2)
        throw TKXReadError(QStringLiteral("A line of %1 points").arg(count));
    TKXSceneLine* line = GetLineNode();
    // AddPoint appends, so existing points have to go first, or the stored ones would end up
    // behind them.
    while (line->GetPointCount() > 0)
        line->RemovePoint(0);
    for (int i = 0; i < 2; ++i) {
        const double x = AFile.ReadFloat();
        const double y = AFile.ReadFloat();
        line->AddPoint(x, y);
    }
    line->setPenColour(AFile.readTColor());
    // Preset with the node's own width, which stays in force for a record that has no pen width.
    double width = line->PenWidth();
    readOptionalFloat(AFile, width);
    line->setPenWidth(width);
    UpdateHandles();
}

TKXEditFormRect::TKXEditFormRect() : TKXEditFormRectElement(new TKXSceneRect)
{
    GetRectNode()->setWidth(10.0);
    GetRectNode()->setHeight(10.0);
}

TKXSceneRect* TKXEditFormRect::GetRectNode() const
{
    return static_cast<TKXSceneRect*>(GetNode());
}

void TKXEditFormRect::GetRect(TKXRect& ARect) const
{
    ARect = TKXRect{0.0, 0.0, GetRectNode()->Width(), GetRectNode()->Height()};
}

// Position and size are treated differently: AX and AY shift the node relative to where it is,
// while the size is replaced. Since GetRect starts at (0, 0), passing its result back leaves the
// rectangle unchanged.
void TKXEditFormRect::SetRect(double AX, double AY, double AWidth, double AHeight)
{
    GetNode()->Translate(AX, AY);
    GetRectNode()->setWidth(AWidth);
    GetRectNode()->setHeight(AHeight);
}

// Only the outline counts, not the inside, so items lying within a large rectangle can still be
// picked. The centre of a 100 by 60 rectangle is 30 away from the nearest side and gives 900.
double TKXEditFormRect::DistSqToPoint(const TKXPoint2& APos) const
{
    TKXPoint2 L;
    TransformWorldToLocal(L, APos);
    const double w = GetRectNode()->Width(), h = GetRectNode()->Height();
    const TKXPoint2 edges[4][2] = {{{0, 0}, {w, 0}}, {{w, 0}, {w, h}}, {{w, h}, {0, h}}, {{0, h}, {0, 0}}};
    double best = -1.0;
    for (const auto& e : edges) {
        const double d = KXMath::TKXDistSqPointToSegment(L, e[0], e[1]);
        if (best < 0.0 || d < best)
            best = d;
    }
    return best;
}

void TKXEditFormRect::SetPropertyPageData(KXEditFormPropertyRules& APage, bool)
{
    APage.showPage(KXEditFormPropertyRules::BasicTab);
    APage.rectanglePanelVisible = true;
    APage.rotationPlace = KXEditFormPropertyRules::RotationPlace::RectanglePanel;
    APage.EnableLineColor();
    APage.EnableLineThickness();
    APage.EnableRoundRect();
    APage.LineColour = GetRectNode()->PenColour();
    APage.LineThickness = GetRectNode()->PenWidth();
    APage.RoundCornersChecked = GetRectNode()->RoundRect();
    APage.Radius = GetRectNode()->Radius();
    // The page holds a whole number. In the default rounding mode nearbyint takes the nearest one
    // and halves go to the even side, so 12.5 is shown as 12.
    APage.RotationAngle = static_cast<int>(std::nearbyint(RotationAngle()));
}

void TKXEditFormRect::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    TKXEditFormItem::GetPropertyPageData(APage);
    GetRectNode()->setPenColour(APage.LineColour);
    GetRectNode()->setPenWidth(APage.LineThickness);
    GetRectNode()->setRoundRect(APage.RoundCornersChecked);
    GetRectNode()->setRadius(APage.Radius);
    SetRotationAngle(APage.GetTextRotationAngle());
}

void TKXEditFormRect::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    const TKXSceneRect* n = GetRectNode();
    AFile.WriteFloat(n->PenWidth());
    AFile.WriteTColor(n->PenColour());
    AFile.WriteFloat(n->Radius());
    AFile.WriteBoolean(n->RoundRect());
    AFile.WriteFloat(n->Width());
    AFile.WriteFloat(n->Height());
}

// The base Read is not used, because it would take the pen width of a record without an angle for
// the angle.
void TKXEditFormRect::Read(TKXReader& AFile, KXEditFormReadState&)
{
    readHeaderTransform(AFile);
    // The angle is optional and a pen width (a float) follows it: a float
    // followed by the colour (an integer) is the pen width of a record
    // written before angles were stored.
    double first = AFile.ReadFloat();
    // Two floats before the colour, say 90 and 1, give angle 90 and pen width 1. A single 1 before
    // the colour is the pen width and leaves the angle at 0.
    double penWidth = first;
    double angle = 0.0;
    if (nextIsFloat(AFile)) {
        angle = first;
        penWidth = AFile.ReadFloat();
    }
    // The angle must be recorded separately since the base Read was bypassed. Setting it through
    // SetRotationAngle would turn the restored transform a second time.
    setAngleQuietly(angle);
    TKXSceneRect* n = GetRectNode();
    n->setPenWidth(penWidth);
    n->setPenColour(AFile.readTColor());
    n->setRadius(AFile.ReadFloat());
    n->setRoundRect(AFile.ReadBoolean());
    n->setWidth(AFile.ReadFloat());
    n->setHeight(AFile.ReadFloat());
    UpdateHandles();
}

// Text holds the lines as edited and stored, while the node holds the lines that are drawn. The
// two are kept apart because a field shows something else than its source text.
TKXEditFormText::TKXEditFormText() : TKXEditFormRectElement(new TKXSceneText)
{
    Text << QStringLiteral("TextBox\r");
    GetTextNode()->setMaxWidth(10.0);
    GetTextNode()->setMaxHeight(10.0);
    GetTextNode()->Text() = Text;
}

TKXSceneText* TKXEditFormText::GetTextNode() const
{
    return static_cast<TKXSceneText*>(GetNode());
}

void TKXEditFormText::UpdateTextNode()
{
    GetTextNode()->Text() = Text;
}

void TKXEditFormText::GetRect(TKXRect& ARect) const
{
    ARect = TKXRect{0.0, 0.0, GetTextNode()->MaxWidth(), GetTextNode()->MaxHeight()};
}

// The size is the limit given to the text node, and GetRect reports that limit, so the handles
// follow the box and not the extent of the written words.
void TKXEditFormText::SetRect(double AX, double AY, double AWidth, double AHeight)
{
    GetNode()->Translate(AX, AY);
    GetTextNode()->setMaxWidth(AWidth);
    GetTextNode()->setMaxHeight(AHeight);
}

double TKXEditFormText::DistSqToPoint(const TKXPoint2& APos) const
{
    return TKXEditFormRectElement::DistSqToPoint(APos);
}

void TKXEditFormText::SetPropertyPageData(KXEditFormPropertyRules& APage, bool)
{
    const TKXSceneText* n = GetTextNode();
    APage.showPage(KXEditFormPropertyRules::TextTab);
    APage.EnableFontSelection(n->FontName(), n->FontSize(), n->FontStyle(), n->Colour());
    APage.EnableTextAlignment(n->AlignHoriz());
    APage.EnableTextInput();
    APage.Text = Text;
    APage.rotationPlace = KXEditFormPropertyRules::RotationPlace::TextPage;
    APage.RotationAngle = static_cast<int>(std::nearbyint(RotationAngle()));
}

void TKXEditFormText::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    TKXEditFormItem::GetPropertyPageData(APage);
    TKXSceneText* n = GetTextNode();
    n->setFontName(APage.GetFontName());
    n->setFontSize(APage.GetFontSize());
    n->setFontStyle(APage.GetFontStyle());
    n->setColour(APage.GetFontColour());
    n->setAlignHoriz(APage.GetTextAlignment());
    SetRotationAngle(APage.GetTextRotationAngle());
    // The new lines must be in Text before UpdateTextNode carries them over to the node.
    Text = APage.Text;
    UpdateTextNode();
}

void TKXEditFormText::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    const TKXSceneText* n = GetTextNode();
    AFile.WriteStringList(Text);
    AFile.WriteFloat(n->MaxWidth());
    AFile.WriteFloat(n->MaxHeight());
    AFile.WriteString(n->FontName());
    AFile.WriteFloat(n->FontSize());
    AFile.WriteFontStyle(n->FontStyle());
    AFile.WriteTColor(n->Colour());
    AFile.WriteInteger(n->AlignHoriz());
}

void TKXEditFormText::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    // The fields follow in the order in which Write puts them; a field added to one method needs
    // its counterpart at the same place in the other.
    TKXEditFormItem::Read(AFile, AState);
    AFile.ReadStringList(Text);
    TKXSceneText* n = GetTextNode();
    n->setMaxWidth(AFile.ReadFloat());
    n->setMaxHeight(AFile.ReadFloat());
    n->setFontName(AFile.ReadString());
    n->setFontSize(AFile.ReadFloat());
    n->setFontStyle(AFile.ReadFontStyle());
    n->setColour(AFile.readTColor());
    n->setAlignHoriz(AFile.ReadInteger());
    checkTakeOff(Text, AState);
    UpdateTextNode();
    UpdateHandles();
}

// RootVar is set before the body runs, as rendering resolves the references through it. The update
// is repeated because the base constructor placed the source lines in the node unrendered.
TKXEditFormField::TKXEditFormField() : RootVar(KXVar::GlobalRootVar())
{
    UpdateTextNode();
}

// Showing names also draws a box around the text, so the flag, the box and the node's lines have
// to change together.
void TKXEditFormField::SetShowFieldName(bool Value)
{
    m_showFieldName = Value;
    GetTextNode()->setDrawBoundingBox(Value);
    UpdateTextNode();
}

void TKXEditFormField::UpdateTextNode()
{
    if (m_showFieldName)
        CopyTextToTextNode();
    else
        RenderFieldToNode();
}

namespace {

// One line of a field: references through `resolve`, the rest as it stands.
QString renderLine(const QString& line, const std::function<QString(const QString&)>& resolve)
{
    QString out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = line.indexOf(QStringLiteral("$("), pos);
        if (start < 0) {
            out += line.mid(pos);
            return out;
        }
        out += line.mid(pos, start - pos);
        const qsizetype end = line.indexOf(QLatin1Char(')'), start + 2);
        if (end < 0) {
            out += line.mid(start);
            return out;
        }
        out += resolve(line.mid(start + 2, end - start - 2));
        pos = end + 1;
    }
}

// Separators alone do not count as content: a line "$(a), $(b)" with two empty values turns into
// ", " and shows nothing.
bool showsSomething(const QString& line)
{
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char(';'))
            return true;
    return false;
}

} // namespace

// Drops just the first part of a dotted path to keep the display short: "$(A.B.C)" is shown as
// "$(B.C)", and "$(A)" stays as it is. Text itself keeps the full path.
void TKXEditFormField::CopyTextToTextNode()
{
    QStringList lines;
    for (const QString& line : Text)
        lines << renderLine(line, [](const QString& path) {
            const qsizetype dot = path.indexOf(QLatin1Char('.'));
            return QStringLiteral("$(") + (dot < 0 ? path : path.mid(dot + 1)) + QLatin1Char(')');
        });
    GetTextNode()->Text() = lines;
}

// A reference without a matching variable stays visible as "$(path)", also when there is no
// RootVar at all. Lines left with nothing but spaces and separators are dropped so that empty
// values leave no gaps; a line that is blank in the source goes the same way.
void TKXEditFormField::RenderFieldToNode()
{
    QStringList lines;
    for (const QString& line : Text) {
        const QString out = renderLine(line, [this](const QString& path) {
            if (const TKXVar* v = RootVar ? RootVar->FindChildPath(path) : nullptr)
                return v->Value().toString();
            return QStringLiteral("$(") + path + QLatin1Char(')');
        });
        if (showsSomething(out))
            lines << out;
    }
    GetTextNode()->Text() = lines;
}

void TKXEditFormField::SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures)
{
    TKXEditFormText::SetPropertyPageData(APage, VantreeFeatures);
    APage.EnableFieldInput();
}

void TKXEditFormField::Write(TKXWriter& AFile) const
{
    TKXEditFormText::Write(AFile);
    AFile.WriteBoolean(m_showFieldName);
}

// The display flag comes after the text fields, so the node can get its final lines only once the
// flag is known. The member is set directly to avoid rendering twice through SetShowFieldName.
void TKXEditFormField::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    TKXEditFormText::Read(AFile, AState);
    m_showFieldName = AFile.ReadBoolean();
    GetTextNode()->setDrawBoundingBox(m_showFieldName);
    UpdateTextNode();
}

const QString TKXEditFormImage::InvalidImageResource = QStringLiteral("INVALID_IMAGE");

TKXEditFormImage::TKXEditFormImage() : TKXEditFormRectElement(new TKXSceneImage)
{
    GetImageNode()->setWidth(10.0);
    GetImageNode()->setHeight(10.0);
    GetImageNode()->LoadFromResource(InvalidImageResource);
}

TKXSceneImage* TKXEditFormImage::GetImageNode() const
{
    return static_cast<TKXSceneImage*>(GetNode());
}

// When the file cannot be loaded the placeholder picture is shown. The stored file name is not
// touched, so it is still written with the template.
void TKXEditFormImage::loadPicture(const QString& file)
{
    if (!GetImageNode()->LoadFromFile(file))
        GetImageNode()->LoadFromResource(InvalidImageResource);
}

// An unchanged name returns early and does not load the file again.
void TKXEditFormImage::SetFilename(const QString& Value)
{
    if (Value == m_filename)
        return;
    m_filename = Value;
    loadPicture(Value);
}

// Fits the box to the picture's shape by reducing one side and never enlarging the other. For a
// 100 by 100 box and a 200 by 100 picture, rw is 0.5 and rh is 1, so the height becomes 100 / 2 =
// 50. A picture with practically no width or height leaves the box as it is, which avoids dividing
// by zero.
void TKXEditFormImage::GetProportionalSize(double& AWidth, double& AHeight, double APictureWidth,
                                           double APictureHeight)
{
    if (APictureWidth <= 1e-6 || APictureHeight <= 1e-6)
        return;
    const double rw = AWidth / APictureWidth, rh = AHeight / APictureHeight;
    const double ratio = APictureWidth / APictureHeight;
    if (rw >= rh)
        AWidth = AHeight * ratio;
    else
        AHeight = AWidth / ratio;
}

// Switching the lock on reduces the present size at once; switching it off leaves the size alone.
// Without a loaded picture there is no shape to follow and the size stays.
void TKXEditFormImage::SetLockProportions(bool Value)
{
    m_lockProportions = Value;
    if (!Value)
        return;
    TKXSceneImage* n = GetImageNode();
    double w = n->Width(), h = n->Height();
    if (const TKXImage* image = n->Image())
        GetProportionalSize(w, h, image->Width(), image->Height());
    n->setWidth(w);
    n->setHeight(h);
    UpdateHandles();
}

void TKXEditFormImage::GetRect(TKXRect& ARect) const
{
    ARect = TKXRect{0.0, 0.0, GetImageNode()->Width(), GetImageNode()->Height()};
}

void TKXEditFormImage::SetRect(double AX, double AY, double AWidth, double AHeight)
{
    GetNode()->Translate(AX, AY);
    TKXSceneImage* n = GetImageNode();
    // With the lock on, the dragged size is only the outer limit, and the side that is too long
    // for the picture is cut back.
    if (m_lockProportions)
        if (const TKXImage* image = n->Image())
            GetProportionalSize(AWidth, AHeight, image->Width(), image->Height());
    n->setWidth(AWidth);
    n->setHeight(AHeight);
}

double TKXEditFormImage::DistSqToPoint(const TKXPoint2& APos) const
{
    return TKXEditFormRectElement::DistSqToPoint(APos);
}

void TKXEditFormImage::SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures)
{
    APage.showPage(KXEditFormPropertyRules::PictureTab);
    APage.EnablePicture();
    APage.LockProportionsChecked = m_lockProportions;
    APage.PictureFilename = m_filename;
    APage.signatureVisible = VantreeFeatures;
    APage.SignatureFileChecked = false;
    // This name is a marker and not a path to browse for, so the page opens with browsing switched
    // off.
    if (m_filename == QLatin1String(KXEditFormPropertyRules::SignatureFile)) {
        APage.browse = false;
        APage.SignatureFileChecked = VantreeFeatures; // a hidden box stays unchecked
    }
    APage.rotationPlace = KXEditFormPropertyRules::RotationPlace::PicturePage;
    APage.RotationAngle = static_cast<int>(std::nearbyint(RotationAngle()));
}

void TKXEditFormImage::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    TKXEditFormItem::GetPropertyPageData(APage);
    // The file comes before the lock, so that the proportions are taken from the newly chosen
    // picture and not from the previous one.
    SetFilename(APage.PictureFilename);
    SetLockProportions(APage.LockProportionsChecked);
    SetRotationAngle(APage.GetTextRotationAngle());
}

// Stores the file name and the size, not the picture data, so the file has to be available again
// when the template is read.
void TKXEditFormImage::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    AFile.WriteString(m_filename);
    AFile.WriteFloat(GetImageNode()->Width());
    AFile.WriteFloat(GetImageNode()->Height());
    AFile.WriteBoolean(m_lockProportions);
}

void TKXEditFormImage::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    TKXEditFormItem::Read(AFile, AState);
    m_filename = AFile.ReadString();
    GetImageNode()->setWidth(AFile.ReadFloat());
    GetImageNode()->setHeight(AFile.ReadFloat());
    const bool lock = AFile.ReadBoolean();
    // The marker name stays in m_filename while the picture comes from the file named in the read
    // state. Writing the template again therefore stores the marker and not that file's name.
    if (m_filename == QLatin1String(KXEditFormPropertyRules::SignatureFile))
        loadPicture(AState.LumoraSignatureFileName);
    else
        loadPicture(m_filename);
    // Applied last, because it fits the size just read to the picture just loaded.
    SetLockProportions(lock);
    UpdateHandles();
}

// A table is resized by its columns, so of the eight inherited handles just HandleLeft stays on
// offer. The others remain allocated, and updateRectHandles still places them.
TKXEditFormTable::TKXEditFormTable() : TKXEditFormRectElement(new TKXSceneTable)
{
    for (TKXEditFormHandle* h : {HandleTL, HandleTR, HandleTop, HandleBL, HandleBR, HandleBottom, HandleRight})
        RemoveHandle(h);
    rebuildColumnHandles();
}

TKXSceneTable* TKXEditFormTable::GetTableNode() const
{
    return static_cast<TKXSceneTable*>(GetNode());
}

bool TKXEditFormTable::GetShowBorder() const
{
    return GetTableNode()->ShowBorder();
}

void TKXEditFormTable::SetShowBorder(bool on)
{
    GetTableNode()->setShowBorder(on);
}

// One handle per column, in column order, so the index in the array is the column number. The old
// handles leave the list, but m_handles keeps owning them until the item is destroyed.
void TKXEditFormTable::rebuildColumnHandles()
{
    for (TKXEditFormHandle* h : ColumnHandleArray)
        RemoveHandle(h);
    ColumnHandleArray.clear();
    for (int c = 0; c < GetTableNode()->ColumnCount(); ++c) {
        ColumnHandleArray.push_back(makeHandle(TKXHandleType_ResizeLeft));
        AddHandle(ColumnHandleArray.back());
    }
}

void TKXEditFormTable::SetTableSize(int ARows, int AColumns)
{
    GetTableNode()->SetTableSize(ARows, AColumns);
    // The handles are only replaced when the number of columns changes; a new row count alone
    // leaves the present handle pointers in use.
    if (static_cast<int>(ColumnHandleArray.size()) != AColumns)
        rebuildColumnHandles();
    UpdateHandles();
}

void TKXEditFormTable::SetColumnWidth(int AColumn, double AWidth)
{
    GetTableNode()->GetColumn(AColumn).setWidth(AWidth);
}

// Replaces the content of the cell and creates its text node on first use. The cast assumes that
// an existing cell item is a TKXSceneText. The layout has to be invalidated by hand because the
// lines are changed directly in the cell.
void TKXEditFormTable::SetText(int ARow, int AColumn, const QStringList& AText)
{
    TKXSceneTable* table = GetTableNode();
    if (!table->GetTableItem(ARow, AColumn))
        table->SetTableItem(ARow, AColumn, new TKXSceneText);
    static_cast<TKXSceneText*>(table->GetTableItem(ARow, AColumn))->Text() = AText;
    table->InvalidateLayout();
}

// Unlike the overload taking a list, this one appends a line to the cell. The type of the argument
// therefore decides between adding and replacing, which is why callers that replace wrap a single
// text in a QStringList.
void TKXEditFormTable::SetText(int ARow, int AColumn, const QString& AText)
{
    QStringList lines = cellText(ARow, AColumn);
    lines << AText;
    SetText(ARow, AColumn, lines);
}

QStringList TKXEditFormTable::cellText(int ARow, int AColumn) const
{
    // The cast gives null for an empty cell as well as for one that holds no text, and both read
    // as an empty list.
    const auto* text = dynamic_cast<const TKXSceneText*>(GetTableNode()->GetTableItem(ARow, AColumn));
    return text ? text->Text() : QStringList();
}

void TKXEditFormTable::ClearTable()
{
    GetTableNode()->ClearTable();
}

// The size is the sum of the column widths and row heights, not the limits that SetRect stores.
void TKXEditFormTable::GetRect(TKXRect& ARect) const
{
    TKXSceneTable* t = GetTableNode();
    double w = 0.0, h = 0.0;
    for (int c = 0; c < t->ColumnCount(); ++c)
        w += t->GetColumn(c).Width();
    for (int r = 0; r < t->RowCount(); ++r)
        h += t->GetRow(r).Height();
    ARect = TKXRect{0.0, 0.0, w, h};
}

// Sets the outer limits of the layout and leaves the individual column widths alone.
void TKXEditFormTable::SetRect(double AX, double AY, double AWidth, double AHeight)
{
    GetNode()->Translate(AX, AY);
    GetTableNode()->setMaxWidth(AWidth);
    GetTableNode()->setMaxHeight(AHeight);
}

// Each column handle sits on the column's right edge at half the table height: widths of 30 and 50
// put them at x = 30 and x = 80.
void TKXEditFormTable::UpdateHandles()
{
    updateRectHandles();
    const double h = rect().Height;
    double x = 0.0;
    for (size_t c = 0; c < ColumnHandleArray.size(); ++c) {
        x += GetTableNode()->GetColumn(static_cast<int>(c)).Width();
        TKXPoint2 p;
        TransformLocalToWorld(p, TKXPoint2{x, h / 2});
        ColumnHandleArray[c]->SetWorldPos(p);
    }
}

double TKXEditFormTable::DistSqToPoint(const TKXPoint2& APos) const
{
    return TKXEditFormRectElement::DistSqToPoint(APos);
}

// A column handle sets the width of its column from that column's left edge x0. With widths 30 and
// 50, pulling the second handle to local 100 gives 100 - 30 = 70, and the columns to its right
// shift along.
void TKXEditFormTable::DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle)
{
    TKXPoint2 L;
    TransformWorldToLocal(L, AWorldPos);
    TKXSceneTable* t = GetTableNode();
    double x0 = 0.0;
    for (size_t c = 0; c < ColumnHandleArray.size(); ++c) {
        if (AHandle == ColumnHandleArray[c]) {
            t->GetColumn(static_cast<int>(c)).setWidth(L.X - x0);
            UpdateHandles();
            m_modified = true;
            return;
        }
        x0 += t->GetColumn(static_cast<int>(c)).Width();
    }
    if (AHandle == HandleLeft && t->ColumnCount() > 0) {
        t->GetColumn(0).setWidth(t->GetColumn(0).Width() - L.X);
        // The first column grows by what the origin moves, so the right edges stay in place: at a
        // width of 30, pulling to -10 makes the column 40 wide and shifts the table by -10.
        GetNode()->Translate(L.X, 0.0);
        UpdateHandles();
    } else {
        TKXEditFormRectElement::DoMove(AWorldPos, AShiftState, AHandle);
    }
    m_modified = true;
}

void TKXEditFormTable::SetPropertyPageData(KXEditFormPropertyRules& APage, bool)
{
    const TKXSceneTable* t = GetTableNode();
    APage.showPage(KXEditFormPropertyRules::TableTab);
    APage.EnableTableRows();
    APage.EnableTableColumns();
    APage.TableRows = t->RowCount();
    APage.TableColumns = t->ColumnCount();
    APage.showPage(KXEditFormPropertyRules::TextTab);
    APage.EnableFontSelection(t->FontName(), t->FontSize(), t->FontStyle(), t->FontColour());
}

void TKXEditFormTable::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    TKXEditFormItem::GetPropertyPageData(APage);
    // The size is set before the final UpdateHandles, as a changed column count brings new handles
    // that still need positions.
    SetTableSize(APage.confirmedRows(), APage.confirmedColumns());
    TKXSceneTable* t = GetTableNode();
    t->setFontName(APage.GetFontName());
    t->setFontSize(APage.GetFontSize());
    t->setFontStyle(APage.GetFontStyle());
    t->setFontColour(APage.GetFontColour());
    UpdateHandles();
}

void TKXEditFormTable::Write(TKXWriter& AFile) const
{
    TKXEditFormItem::Write(AFile);
    TKXSceneTable* t = GetTableNode();
    AFile.WriteInteger(t->RowCount());
    AFile.WriteInteger(t->ColumnCount());
    AFile.WriteFloat(t->MinCellWidth());
    AFile.WriteFloat(t->MinCellHeight());
    AFile.WriteFloat(t->MaxWidth());
    AFile.WriteFloat(t->MaxHeight());
    for (int r = 0; r < t->RowCount(); ++r)
        AFile.WriteFloat(t->GetRow(r).Height());
    for (int c = 0; c < t->ColumnCount(); ++c)
        AFile.WriteFloat(t->GetColumn(c).Width());
    // Cells go row by row, each with a flag telling whether a list of lines follows, so empty
    // cells cost one value and come back empty.
    for (int r = 0; r < t->RowCount(); ++r)
        for (int c = 0; c < t->ColumnCount(); ++c) {
            const auto* text = dynamic_cast<const TKXSceneText*>(t->GetTableItem(r, c));
            AFile.WriteBoolean(text != nullptr);
            if (text)
                AFile.WriteStringList(text->Text());
        }
    AFile.WriteBoolean(t->ShowBorder());
    AFile.WriteString(t->FontName());
    AFile.WriteFloat(t->FontSize());
    AFile.WriteFontStyle(t->FontStyle());
    AFile.WriteTColor(t->FontColour());
}

void TKXEditFormTable::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    TKXEditFormItem::Read(AFile, AState);
    const qint32 rows = AFile.ReadInteger();
    const qint32 columns = AFile.ReadInteger();
    // Refused before anything is read for the counts or changed in the table.
    if (rows < 1 || columns < 1)
        throw TKXReadError(QStringLiteral("A table of %1 rows and %2 columns").arg(rows).arg(columns));
    AFile.ReadFloat(); // the minimum cell sizes stay the table's own
    AFile.ReadFloat();
    const double maxWidth = AFile.ReadFloat();
    const double maxHeight = AFile.ReadFloat();
    // everything is read before the table grows, so that a damaged count
    // ends at the end of the data instead of allocating for it
    std::vector<double> heights, widths;
    for (qint32 r = 0; r < rows; ++r)
        heights.push_back(AFile.ReadFloat());
    for (qint32 c = 0; c < columns; ++c)
        widths.push_back(AFile.ReadFloat());
    std::vector<std::pair<bool, QStringList>> cells;
    // The product is formed in 64 bits, since two damaged counts such as 70000 by 70000 would
    // overflow 32 bits.
    for (qint64 i = 0; i < qint64(rows) * columns; ++i) {
        std::pair<bool, QStringList> cell{AFile.ReadBoolean(), {}};
        if (cell.first)
            AFile.ReadStringList(cell.second);
        cells.push_back(std::move(cell));
    }
    const bool border = AFile.ReadBoolean();
    TKXSceneTable* t = GetTableNode();
    // Font fields exist only in records of a version above 2. For other records they must not be
    // read, or the values that follow would be taken for them; the table then keeps its own font.
    if (KXEditFormBox::EditFormReadVersion() > 2) {
        const QString fontName = AFile.ReadString();
        const double fontSize = AFile.ReadFloat();
        const TFontStyles style = AFile.ReadFontStyle();
        const TColor colour = AFile.readTColor();
        t->setFontName(fontName);
        t->setFontSize(fontSize);
        t->setFontStyle(style);
        t->setFontColour(colour);
    }
    // Rows and columns must exist before their sizes and cells are set, and SetTableSize also
    // brings the column handles to the right number.
    SetTableSize(rows, columns);
    t->ClearTable();
    t->setMaxWidth(maxWidth);
    t->setMaxHeight(maxHeight);
    for (qint32 r = 0; r < rows; ++r)
        t->GetRow(r).setHeight(heights[r]);
    for (qint32 c = 0; c < columns; ++c)
        t->GetColumn(c).setWidth(widths[c]);
    for (qint32 r = 0; r < rows; ++r)
        for (qint32 c = 0; c < columns; ++c) {
            // The same row-by-row order as in the reading loop: with 4 columns, row 1 and column 2
            // is cell 6. Widening r first keeps the product from overflowing.
            const auto& cell = cells[static_cast<size_t>(r) * columns + c];
            if (cell.first)
                SetText(r, c, cell.second);
        }
    t->setShowBorder(border);
    UpdateHandles();
}

TKXEditFormReportTable::TKXEditFormReportTable()
{
    UpdateSource();
}

void TKXEditFormReportTable::SetShowFieldName(bool Value)
{
    m_showFieldName = Value;
    UpdateSource();
}

// The name is kept beside the pointer because the name is what gets stored. Passing null clears
// both.
void TKXEditFormReportTable::SetDataSource(TKXEditFormReportTableSource* Value)
{
    m_dataSource = Value;
    m_dataSourceName = Value ? Value->Name : QString();
    UpdateSource();
}

// Shrinks the table to one row and puts the text into its first cell. The column count follows the
// source when there is one but is never below 1, so that first cell exists.
void TKXEditFormReportTable::SetMessage(const QString& AText)
{
    const int columns = std::max(1, m_dataSource ? m_dataSource->GetColumnCount() : GetTableNode()->ColumnCount());
    SetTableSize(1, columns);
    ClearTable();
    SetText(0, 0, QStringList{AText});
}

// Chooses between the bordered name display, a notice for a missing source, and the data itself.
// The cells are rebuilt from scratch on each call, so text set by other means does not survive it.
void TKXEditFormReportTable::UpdateSource()
{
    if (m_showFieldName) {
        SetShowBorder(true);
        if (m_dataSource || !m_dataSourceName.isEmpty())
            SetMessage(QLatin1Char('[') + m_dataSourceName + QLatin1Char(']'));
        else
            SetMessage(QStringLiteral("[ No data source has been attached ]"));
        return;
    }
    SetShowBorder(false);
    if (!m_dataSource) {
        SetMessage(QStringLiteral("[Data source '") + m_dataSourceName + QStringLiteral("' not currently available!]"));
        return;
    }
    const int rows = m_dataSource->GetRowCount(), columns = m_dataSource->GetColumnCount();
    // A source without rows or columns empties the cells and leaves the table's size alone, so
    // SetTableSize is not asked for a table of size zero.
    if (rows <= 0 || columns <= 0) {
        ClearTable();
        return;
    }
    SetTableSize(rows, columns);
    ClearTable();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            SetText(r, c, QStringList{m_dataSource->GetData(r, c)});
}

void TKXEditFormReportTable::SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures)
{
    TKXEditFormTable::SetPropertyPageData(APage, VantreeFeatures);
    // The base method has just switched this tab on; hiding it must come afterwards.
    APage.showPage(KXEditFormPropertyRules::TableTab, false);
}

void TKXEditFormReportTable::GetPropertyPageData(KXEditFormPropertyRules& APage)
{
    // the size comes from the source
    APage.TableRows = GetTableNode()->RowCount();
    APage.TableColumns = GetTableNode()->ColumnCount();
    TKXEditFormTable::GetPropertyPageData(APage);
}

// The table part includes the cells as currently shown, whether data or a notice, followed by the
// display flag and the name of the source.
void TKXEditFormReportTable::Write(TKXWriter& AFile) const
{
    TKXEditFormTable::Write(AFile);
    AFile.WriteBoolean(m_showFieldName);
    AFile.WriteString(m_dataSourceName);
}

void TKXEditFormReportTable::Read(TKXReader& AFile, KXEditFormReadState& AState)
{
    TKXEditFormTable::Read(AFile, AState);
    // Only the name is stored, so the source has to be attached again by SetDataSource. Until then
    // the table shows the cells from the record, as UpdateSource is not called at this point.
    m_dataSource = nullptr;
    m_showFieldName = AFile.ReadBoolean();
    m_dataSourceName = AFile.ReadString();
}
