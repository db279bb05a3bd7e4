/*
 * Builds, stores and draws a tree of 2-D nodes. Groups own their children, and a node's destructor
 * takes it off its parent's list. A node has a transform into its parent's space and a cached box
 * in its own; DirtyBounds marks the node and its ancestors, and GetBoundingBox recomputes on
 * demand. TKXSceneDrawVisitor walks the tree through Accept and Apply, with a transform pushed and
 * popped around each group and drawable, and has tables laid out just before they are drawn. Write
 * and Read must keep the same field order, and groups find child classes by name in the registry.
 */
#include "drawing/kit/KXScene2d.h"

#include "core/controls/PromptHandler.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QHash>

#include <algorithm>

namespace {

// A note inside a line has the form ~CRS~1.text~CRE~: start marker, number up to the first dot,
// text, end marker.
const QString NoteStart = QStringLiteral("~CRS~");
const QString NoteEnd = QStringLiteral("~CRE~");
// the note text stands this far right of its number
constexpr double NoteIndent = 20.0;

// Built on first use, so RegisterClass can be called even while static objects elsewhere are being
// set up. A type not inserted here must be registered before a group holding it is read.
QHash<QString, KXScene2d::TKXSceneNodeFactory>& registry()
{
    static QHash<QString, KXScene2d::TKXSceneNodeFactory> classes = [] {
        QHash<QString, KXScene2d::TKXSceneNodeFactory> h;
        h.insert(QStringLiteral("TKXSceneRect"), [] { return new TKXSceneRect; });
        h.insert(QStringLiteral("TKXSceneLine"), [] { return new TKXSceneLine; });
        h.insert(QStringLiteral("TKXSceneText"), [] { return new TKXSceneText; });
        h.insert(QStringLiteral("TKXSceneNode"), [] { return new TKXSceneNode; });
        h.insert(QStringLiteral("TKXSceneGroup"), [] { return new TKXSceneGroup; });
        return h;
    }();
    return classes;
}

// Unwinds nested group reads up to the outermost group, which reports it.
struct ClassNotFound {
    QString name;
};

} // namespace

namespace KXScene2d {

// A name registered twice keeps the later factory.
void RegisterClass(const QString& name, TKXSceneNodeFactory factory)
{
    registry().insert(name, std::move(factory));
}

// The caller owns the new node; an unknown name gives null.
TKXSceneNode* CreateRegistered(const QString& name)
{
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : (*it)();
}

} // namespace KXScene2d

TKXSceneNode::TKXSceneNode() = default;

// A node may be deleted directly, since it unlinks itself. DeleteAllChildren relies on this to
// shorten its list.
TKXSceneNode::~TKXSceneNode()
{
    if (_Parent)
        _Parent->RemoveChild(this);
}

// The box is in the node's own coordinates, before _Transform is applied. A node without extent
// gets the invalid rectangle, which unions ignore.
TKXRect TKXSceneNode::GetBoundingBox() const
{
    if (_BoundsDirty) {
        _BoundsDirty = false;
        if (!UpdateBoundingBox(_BoundingBox))
            _BoundingBox = KXMath::invalidRect();
    }
    return _BoundingBox;
}

// All four corners are needed because a rotation can make any of them the outermost: (0, 0, 10,
// 20) turned by pi / 2 gives (0, -10, 20, 10). The result is in the parent's space.
TKXRect TKXSceneNode::GetTransformedBoundingBox() const
{
    const TKXRect b = GetBoundingBox();
    if (!KXMath::TKXIsRectValid(b))
        return KXMath::invalidRect();
    double xs[4] = {b.X, b.X + b.Width, b.X + b.Width, b.X};
    double ys[4] = {b.Y, b.Y, b.Y + b.Height, b.Y + b.Height};
    for (int i = 0; i < 4; ++i)
        _Transform.TransformPoint(xs[i], ys[i]);
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    return TKXRect{*minX, *minY, *maxX - *minX, *maxY - *minY};
}

// The ancestors' transforms come first and this one is prepended, so a point passes through this
// node's transform first and the root's last.
void TKXSceneNode::GetLocalToWorld(TKXMatrix32& ATransform) const
{
    if (!_Parent) {
        ATransform.Assign(_Transform);
        return;
    }
    _Parent->GetLocalToWorld(ATransform);
    ATransform.Multiply(_Transform, TKXMatrixOrder_Prepend);
}

void TKXSceneNode::Accept(TKXSceneNodeVisitor& Visitor)
{
    Visitor.Apply(*this);
}

bool TKXSceneNode::UpdateBoundingBox(TKXRect&) const
{
    return false;
}

// A group's box is the union of its children's, so a change here makes the boxes up to the root
// stale.
void TKXSceneNode::DirtyBounds()
{
    for (TKXSceneNode* n = this; n; n = n->_Parent)
        n->_BoundsDirty = true;
}

void TKXSceneNode::Write(TKXWriter& AOutFile) const
{
    _Transform.Write(AOutFile);
    // the box as it now stands, so that a reader need not recompute it
    KXMath::WriteTKXRect(AOutFile, GetBoundingBox());
}

// A node is read while still detached, and a group adds it afterwards. Both values are read before
// either is stored, so a read that throws leaves this part unchanged.
void TKXSceneNode::Read(TKXReader& AInFile)
{
    KXMath::kxAssert(_Parent == nullptr, "Assertion failure");
    TKXMatrix32 m;
    m.Read(AInFile);
    const TKXRect box = KXMath::ReadTKXRect(AInFile);
    _Transform = m;
    _BoundingBox = box;
}

void TKXSceneDrawable::Accept(TKXSceneNodeVisitor& Visitor)
{
    Visitor.Apply(*this);
}

void TKXSceneDrawable::Draw(TKXDC&) {}

TKXSceneText::TKXSceneText() : _Font(QStringLiteral("Arial"), 12.0), _Brush(clBlack) {}

void TKXSceneText::setWordWrap(bool on)
{
    _StringFormat.setWordWrap(on);
    DirtyBounds();
}

void TKXSceneText::setMaxWidth(double w)
{
    _MaxWidth = w;
    DirtyBounds();
}

void TKXSceneText::setMaxHeight(double h)
{
    _MaxHeight = h;
    DirtyBounds();
}

// The colour lives in the brush that draws the text, not in _Font. The box depends on the maximum
// sizes alone, so a new font does not make it stale.
void TKXSceneText::SetFont(const KXFont& AFont)
{
    _Font.SetFont(AFont);
    _Brush.setColour(AFont.color);
}

void TKXSceneText::GetFont(KXFont& AFont) const
{
    _Font.GetFont(AFont);
    AFont.color = _Brush.Colour();
}

// This is the area allotted to the text; CalcActualBound tells what the lines really take.
bool TKXSceneText::UpdateBoundingBox(TKXRect& ABox) const
{
    ABox = TKXRect{0.0, 0.0, _MaxWidth, _MaxHeight};
    return true;
}

// One start marker anywhere makes the whole text count as notes.
bool TKXSceneText::IsNotesText() const
{
    return std::any_of(_Text.begin(), _Text.end(), [](const QString& l) { return l.contains(NoteStart); });
}

// Without a context there is nothing to measure with, so the allotted area is returned.
void TKXSceneText::CalcActualBound(TKXRect& ARect, TKXDC* ADC) const
{
    if (!ADC) {
        ARect = TKXRect{0.0, 0.0, _MaxWidth, _MaxHeight};
        return;
    }
    if (IsNotesText())
        MeasureAndDrawNotes(ARect, *ADC, false);
    else
        ADC->MeasureString(ARect, _Text, 0.0, 0.0, _MaxWidth, _MaxHeight, _Font, &_StringFormat);
}

void TKXSceneText::MeasureAndDrawNotes(TKXRect& ARect, TKXDC& DC, bool ADraw) const
{
    double y = 0.0;
    auto height = [&](const QString& text) {
        TKXRect r;
        DC.MeasureString(r, text, 0.0, 0.0, _MaxWidth, _MaxHeight, _Font, &_StringFormat);
        return KXMath::TKXIsRectValid(r) ? r.Height : 0.0;
    };
    auto draw = [&](const QString& text, double x, double atY) {
        if (ADraw)
            DC.DrawString(text, x, atY, _MaxWidth, _MaxHeight, _Font, &_Brush, &_StringFormat);
    };
    for (const QString& line : _Text) {
        qsizetype start = line.indexOf(NoteStart);
        if (start < 0) {
            // a plain line among notes: at the top, taking no room
            draw(line, 0.0, 0.0);
            continue;
        }
        const QString heading = line.left(start);
        draw(heading, 0.0, y);
        // An empty heading is measured too; on a TKXPdfDc it takes one line of height.
        y += height(heading);
        while (start >= 0) {
            const qsizetype from = start + NoteStart.size();
            const qsizetype dot = line.indexOf(QLatin1Char('.'), from);
            // With no dot the number runs to the end of the line, and the searches from there find
            // nothing, which ends the loop.
            const qsizetype numberEnd = dot >= 0 ? dot + 1 : line.size();
            const QString number = line.mid(from, numberEnd - from);
            const qsizetype end = line.indexOf(NoteEnd, numberEnd);
            const QString note = end >= 0 ? line.mid(numberEnd, end - numberEnd) : QString();
            draw(number, 0.0, y);
            draw(note, NoteIndent, y);
            y += height(note);
            // The search starts behind what was just handled, so the loop moves forward. When the
            // end marker is missing the note is empty and the search goes on right after the
            // number.
            start = line.indexOf(NoteStart, end >= 0 ? end + NoteEnd.size() : numberEnd);
        }
    }
    // Just the height is set; the other fields stay as the caller passed them.
    ARect.Height = y;
}

void TKXSceneText::Draw(TKXDC& DC)
{
    if (_DrawBoundingBox) {
        TKXPen pen(_Brush.Colour(), 1.0);
        pen.setDashStyle(KXDc::TKXDashStyle_Dash);
        DC.DrawRectangle(0.0, 0.0, _MaxWidth, _MaxHeight, pen);
    }
    if (IsNotesText()) {
        TKXRect r;
        MeasureAndDrawNotes(r, DC, true);
    } else {
        DC.DrawStringList(_Text, 0.0, 0.0, _MaxWidth, _MaxHeight, _Font, &_Brush, &_StringFormat);
    }
}

// This order is the stored format, base part first, and Read must follow it field by field.
void TKXSceneText::Write(TKXWriter& AOutFile) const
{
    TKXSceneNode::Write(AOutFile);
    _Font.Write(AOutFile);
    _Brush.Write(AOutFile);
    AOutFile.WriteStringList(_Text);
    AOutFile.WriteFloat(_MaxWidth);
    AOutFile.WriteFloat(_MaxHeight);
    AOutFile.WriteInteger(_StringFormat.AlignHoriz());
    AOutFile.WriteBoolean(_StringFormat.WordWrap());
}

void TKXSceneText::Read(TKXReader& AInFile)
{
    TKXSceneNode::Read(AInFile);
    _Font.Read(AInFile);
    _Brush.Read(AInFile);
    AInFile.ReadStringList(_Text);
    _MaxWidth = AInFile.ReadFloat();
    _MaxHeight = AInFile.ReadFloat();
    _StringFormat.setAlignHoriz(AInFile.ReadInteger());
    _StringFormat.setWordWrap(AInFile.ReadBoolean());
}

TKXSceneRect::TKXSceneRect() : _Pen(clBlack, 1.0) {}

void TKXSceneRect::setWidth(double w)
{
    _Width = w;
    DirtyBounds();
}

void TKXSceneRect::setHeight(double h)
{
    _Height = h;
    DirtyBounds();
}

// The pen's width is not counted in the box.
bool TKXSceneRect::UpdateBoundingBox(TKXRect& ABox) const
{
    ABox = TKXRect{0.0, 0.0, _Width, _Height};
    return true;
}

void TKXSceneRect::Draw(TKXDC& DC)
{
    if (_RoundRect)
        DC.DrawRoundRectangle(0.0, 0.0, _Width, _Height, _Radius, _Pen);
    else
        DC.DrawRectangle(0.0, 0.0, _Width, _Height, _Pen);
}

// The radius is stored even for square corners, so the record has the same fields either way.
void TKXSceneRect::Write(TKXWriter& AOutFile) const
{
    TKXSceneNode::Write(AOutFile);
    AOutFile.WriteBoolean(_RoundRect);
    AOutFile.WriteFloat(_Radius);
    _Pen.Write(AOutFile);
    AOutFile.WriteFloat(_Width);
    AOutFile.WriteFloat(_Height);
}

void TKXSceneRect::Read(TKXReader& AInFile)
{
    TKXSceneNode::Read(AInFile);
    _RoundRect = AInFile.ReadBoolean();
    _Radius = AInFile.ReadFloat();
    _Pen.Read(AInFile);
    _Width = AInFile.ReadFloat();
    _Height = AInFile.ReadFloat();
}

// A zero or negative size is ignored and the old one stays.
void TKXSceneImage::setWidth(double w)
{
    if (w <= 0.0)
        return;
    _Width = w;
    DirtyBounds();
}

void TKXSceneImage::setHeight(double h)
{
    if (h <= 0.0)
        return;
    _Height = h;
    DirtyBounds();
}

// The picture held before is released first, so a failed load does not bring it back. The node
// keeps its own width and height, and Draw fits the picture to them.
bool TKXSceneImage::LoadFromFile(const QString& AFilename)
{
    _Image = std::make_unique<TKXImage>();
    return _Image->LoadFromFile(AFilename);
}

bool TKXSceneImage::LoadFromResource(const QString& AResourceName)
{
    _Image = std::make_unique<TKXImage>();
    return _Image->LoadFromResource(AResourceName);
}

bool TKXSceneImage::UpdateBoundingBox(TKXRect& ABox) const
{
    ABox = TKXRect{0.0, 0.0, _Width, _Height};
    return true;
}

void TKXSceneImage::Draw(TKXDC& DC)
{
    if (_Image)
        DC.DrawImage(0.0, 0.0, _Width, _Height, *_Image);
}

TKXSceneLine::TKXSceneLine() : _Pen(clBlack, 1.0) {}

// allowEnd admits the position just past the last point, for inserting: with 3 points the range is
// 0 to 3 instead of 0 to 2.
void TKXSceneLine::checkIndex(int idx, bool allowEnd) const
{
    const int limit = GetPointCount() + (allowEnd ? 1 : 0);
    KXMath::kxAssert(idx >= 0 && idx < limit, "Assertion failure");
}

int TKXSceneLine::AddPoint(double X, double Y)
{
    _PtArray.push_back(TKXPoint2{X, Y});
    DirtyBounds();
    return GetPointCount() - 1;
}

// The new point takes position idx, and the point that stood there moves up with those after it.
// An idx equal to the count appends.
void TKXSceneLine::AddPointAfter(int idx, double X, double Y)
{
    checkIndex(idx, true);
    _PtArray.insert(_PtArray.begin() + idx, TKXPoint2{X, Y});
    DirtyBounds();
}

void TKXSceneLine::SetPoint(int idx, double X, double Y)
{
    checkIndex(idx, false);
    _PtArray[static_cast<size_t>(idx)] = TKXPoint2{X, Y};
    DirtyBounds();
}

TKXPoint2 TKXSceneLine::GetPoint(int idx) const
{
    checkIndex(idx, false);
    return _PtArray[static_cast<size_t>(idx)];
}

void TKXSceneLine::RemovePoint(int idx)
{
    KXMath::kxAssert(!_PtArray.empty(), "Assertion failure");
    checkIndex(idx, false);
    _PtArray.erase(_PtArray.begin() + idx);
    DirtyBounds();
}

// No points means no box. A single point gives a box with sides of 0, which still counts as valid.
bool TKXSceneLine::UpdateBoundingBox(TKXRect& ABox) const
{
    if (_PtArray.empty())
        return false;
    double minX = _PtArray[0].X, maxX = minX, minY = _PtArray[0].Y, maxY = minY;
    for (const TKXPoint2& p : _PtArray) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    ABox = TKXRect{minX, minY, maxX - minX, maxY - minY};
    return true;
}

// Starting at the second point means that fewer than two points draw nothing.
void TKXSceneLine::Draw(TKXDC& DC)
{
    for (size_t i = 1; i < _PtArray.size(); ++i)
        DC.DrawLine(_PtArray[i - 1].X, _PtArray[i - 1].Y, _PtArray[i].X, _PtArray[i].Y, _Pen);
}

void TKXSceneLine::Write(TKXWriter& AOutFile) const
{
    TKXSceneNode::Write(AOutFile);
    AOutFile.WriteInteger(GetPointCount());
    for (const TKXPoint2& p : _PtArray)
        KXMath::WriteTKXPoint2(AOutFile, p);
    _Pen.Write(AOutFile);
}

void TKXSceneLine::Read(TKXReader& AInFile)
{
    TKXSceneNode::Read(AInFile);
    const qint32 count = AInFile.ReadInteger();
    // Points collect in a local vector, so a read that throws leaves the old ones in place.
    // Nothing is reserved from count, so a wrong count claims no memory ahead of the data.
    std::vector<TKXPoint2> points;
    // a point is at least two tagged floats; a damaged count reads as an error
    for (qint32 i = 0; i < count; ++i)
        points.push_back(KXMath::ReadTKXPoint2(AInFile));
    _Pen.Read(AInFile);
    _PtArray = std::move(points);
    DirtyBounds();
}

// Children call RemoveChild on this group as they are deleted, so it has to happen here, while
// _ChildList still exists.
TKXSceneGroup::~TKXSceneGroup()
{
    DeleteAllChildren();
}

// Takes ownership. Requiring no parent keeps a node from being listed twice or in two groups,
// which would leave a dangling entry once it is deleted.
void TKXSceneGroup::AddChild(TKXSceneNode* AChild)
{
    KXMath::kxAssert(AChild != nullptr && AChild->Parent() == nullptr, "Assertion failure");
    _ChildList.append(AChild);
    AChild->SetParent(this);
    DirtyBounds();
}

// Does not delete: ownership goes back to the caller. AChild must belong to this group, since its
// parent link is cleared in any case.
void TKXSceneGroup::RemoveChild(TKXSceneNode* AChild)
{
    KXMath::kxAssert(AChild != nullptr, "Assertion failure");
    AChild->SetParent(nullptr);
    _ChildList.removeOne(AChild);
    DirtyBounds();
}

void TKXSceneGroup::DeleteAllChildren()
{
    while (!_ChildList.isEmpty())
        delete _ChildList.first(); // leaves the list through its destructor
}

TKXSceneNode* TKXSceneGroup::GetChild(int index) const
{
    KXMath::kxAssert(index >= 0 && index < _ChildList.size(), "Assertion failure");
    return _ChildList.at(index);
}

// Children are drawn from index 0 up, so index 0 is the back. A node already there, or not in the
// list, is left alone. Boxes do not depend on the order, so none is marked stale.
void TKXSceneGroup::MoveBack(TKXSceneNode* AChild)
{
    const qsizetype i = _ChildList.indexOf(AChild);
    if (i > 0)
        _ChildList.swapItemsAt(i, i - 1);
}

void TKXSceneGroup::MoveForward(TKXSceneNode* AChild)
{
    const qsizetype i = _ChildList.indexOf(AChild);
    if (i >= 0 && i < _ChildList.size() - 1)
        _ChildList.swapItemsAt(i, i + 1);
}

void TKXSceneGroup::MoveToBack(TKXSceneNode* AChild)
{
    const qsizetype i = _ChildList.indexOf(AChild);
    if (i > 0)
        _ChildList.move(i, 0);
}

void TKXSceneGroup::MoveToFront(TKXSceneNode* AChild)
{
    const qsizetype i = _ChildList.indexOf(AChild);
    if (i >= 0)
        _ChildList.move(i, _ChildList.size() - 1);
}

void TKXSceneGroup::Accept(TKXSceneNodeVisitor& Visitor)
{
    Visitor.Apply(*this);
}

// Each child's box is taken through that child's transform, so the union is in this group's
// coordinates. If no child has a valid box, neither has the group.
bool TKXSceneGroup::UpdateBoundingBox(TKXRect& ABox) const
{
    if (_ChildList.isEmpty())
        return false;
    TKXRect box = KXMath::invalidRect();
    for (const TKXSceneNode* child : _ChildList)
        KXMath::TKXUnionRect(box, child->GetTransformedBoundingBox(), box);
    ABox = box;
    return KXMath::TKXIsRectValid(box);
}

void TKXSceneGroup::Write(TKXWriter& AOutFile) const
{
    TKXSceneNode::Write(AOutFile);
    AOutFile.WriteInteger(static_cast<qint32>(_ChildList.size()));
    // A child is stored as its class name and then its own fields, without a length, so a reader
    // that does not know the name cannot skip it.
    for (const TKXSceneNode* child : _ChildList) {
        AOutFile.WriteString(child->className());
        child->Write(AOutFile);
    }
}

void TKXSceneGroup::Read(TKXReader& AInFile)
{
    readGroup(AInFile, 0);
}

// Existing children are replaced. An unknown class stops the whole read, but what came before it
// is kept: for a rectangle, a group of (line, unknown, text) and a last line, the result is the
// rectangle and a group holding one line. depth is 0 for the outermost group, which alone shows
// the message.
void TKXSceneGroup::readGroup(TKXReader& AInFile, int depth)
{
    TKXSceneNode::Read(AInFile);
    DeleteAllChildren();
    const qint32 count = AInFile.ReadInteger();
    try {
        for (qint32 i = 0; i < count; ++i) {
            const QString name = AInFile.ReadString();
            // Frees the child if reading it throws; ownership passes to the group at AddChild.
            std::unique_ptr<TKXSceneNode> child(KXScene2d::CreateRegistered(name));
            if (!child)
                throw ClassNotFound{name};
            if (auto* group = dynamic_cast<TKXSceneGroup*>(child.get())) {
                try {
                    // Called directly because Read would start again at depth 0 and report from
                    // inside the nest.
                    group->readGroup(AInFile, depth + 1);
                } catch (const ClassNotFound&) {
                    AddChild(child.release()); // keeps what it read
                    throw;
                }
            } else {
                child->Read(AInFile);
            }
            AddChild(child.release());
        }
    } catch (const ClassNotFound& missing) {
        // The outer groups cannot go on either, since the stream now stands in the middle of an
        // unread child.
        if (depth > 0)
            throw;
        PromptRequest request;
        request.type = mtError;
        request.text = QStringLiteral("Invalid object referenced in file. ") +
                       QStringLiteral("Class %1 not found").arg(missing.name);
        showPrompt(request);
    }
    DirtyBounds();
}

void TKXSceneTableRow::setHeight(double h)
{
    // UpdateItemPlacement sets measured heights through this setter, so a height set by hand lasts
    // until the next layout.
    _Height = std::max(h, _Table->MinCellHeight());
    _Table->InvalidateLayout();
}

void TKXSceneTableColumn::setWidth(double w)
{
    _Width = std::max(w, _Table->MinCellWidth());
    _Table->InvalidateLayout();
}

// Starts with one row and one column; _RowArray, _ColumnArray and _TableItems must agree in size.
// The outline is an ordinary child, added first and so drawn beneath the cells.
TKXSceneTable::TKXSceneTable() : _OutlineGroup(new TKXSceneGroup)
{
    AddChild(_OutlineGroup);
    _RowArray.push_back(std::make_unique<TKXSceneTableRow>(this, 10.0));
    _ColumnArray.push_back(std::make_unique<TKXSceneTableColumn>(this, 150.0));
    _TableItems.assign(1, std::vector<TKXSceneNode*>(1, nullptr));
}

TKXSceneTable::~TKXSceneTable()
{
    // A hidden outline is not in the child list, so DeleteAllChildren would miss it. The cells are
    // in that list, and _TableItems merely points to them.
    if (!ShowBorder())
        delete _OutlineGroup;
    _TableItems.clear();
    DeleteAllChildren();
}

void TKXSceneTable::checkCell(int ARow, int AColumn) const
{
    KXMath::kxAssert(ARow >= 0 && ARow < RowCount() && AColumn >= 0 && AColumn < ColumnCount(),
                     "Assertion failure");
}

// Cells outside the new size are deleted before the arrays shrink, because the resize drops bare
// pointers. Going from 2 x 2 to 3 x 1 deletes both cells of the second column and adds a row 10
// high with an empty cell; the rows and columns that remain keep their sizes.
void TKXSceneTable::SetTableSize(int ARows, int AColumns)
{
    KXMath::kxAssert(ARows >= 0 && AColumns >= 0, "Assertion failure");
    if (ARows == RowCount() && AColumns == ColumnCount())
        return;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColumnCount(); ++c)
            if (r >= ARows || c >= AColumns) {
                delete _TableItems[r][c];
                _TableItems[r][c] = nullptr;
            }
    _TableItems.resize(static_cast<size_t>(ARows));
    for (auto& row : _TableItems)
        row.resize(static_cast<size_t>(AColumns), nullptr);
    const int oldRows = RowCount();
    _RowArray.resize(static_cast<size_t>(ARows));
    for (int r = oldRows; r < ARows; ++r)
        _RowArray[r] = std::make_unique<TKXSceneTableRow>(this, 10.0);
    const int oldColumns = ColumnCount();
    _ColumnArray.resize(static_cast<size_t>(AColumns));
    for (int c = oldColumns; c < AColumns; ++c)
        _ColumnArray[c] = std::make_unique<TKXSceneTableColumn>(this, c == 0 ? 150.0 : 10.0);
    UpdateFonts();
}

TKXSceneNode* TKXSceneTable::GetTableItem(int ARow, int AColumn) const
{
    checkCell(ARow, AColumn);
    return _TableItems[ARow][AColumn];
}

// Takes ownership of AValue and deletes the item it replaces. Passing the item already in the cell
// is refused, because it has a parent. A text item gets the table's font and colour through
// UpdateFonts.
void TKXSceneTable::SetTableItem(int ARow, int AColumn, TKXSceneNode* AValue)
{
    checkCell(ARow, AColumn);
    KXMath::kxAssert(AValue == nullptr || AValue->Parent() == nullptr, "Assertion failure");
    delete _TableItems[ARow][AColumn];
    // Cleared at once, so that no pointer to the deleted item remains if AddChild raises.
    _TableItems[ARow][AColumn] = nullptr;
    if (AValue)
        AddChild(AValue);
    _TableItems[ARow][AColumn] = AValue;
    UpdateFonts();
}

void TKXSceneTable::ClearTable()
{
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColumnCount(); ++c)
            SetTableItem(r, c, nullptr);
}

TKXSceneTableRow& TKXSceneTable::GetRow(int ARow)
{
    KXMath::kxAssert(ARow >= 0 && ARow < RowCount(), "Assertion failure");
    return *_RowArray[ARow];
}

TKXSceneTableColumn& TKXSceneTable::GetColumn(int Column)
{
    KXMath::kxAssert(Column >= 0 && Column < ColumnCount(), "Assertion failure");
    return *_ColumnArray[Column];
}

// The outline's parent link is itself the state of the border; there is no separate flag.
bool TKXSceneTable::ShowBorder() const
{
    return _OutlineGroup->Parent() == this;
}

// A hidden outline stays alive in the table's hands. Shown again, it goes to the end of the child
// list and is then drawn over the cells.
void TKXSceneTable::setShowBorder(bool on)
{
    if (on && !ShowBorder())
        AddChild(_OutlineGroup);
    else if (!on && ShowBorder())
        RemoveChild(_OutlineGroup);
}

void TKXSceneTable::setFontName(const QString& v)
{
    _FontName = v;
    UpdateFonts();
}

void TKXSceneTable::setFontSize(double v)
{
    _FontSize = v;
    UpdateFonts();
}

void TKXSceneTable::setFontStyle(TFontStyles v)
{
    _FontStyle = v;
    UpdateFonts();
}

void TKXSceneTable::setFontColour(TColor v)
{
    _FontColour = v;
    UpdateFonts();
}

void TKXSceneTable::setMaxWidth(double v)
{
    // Keeps the limit above zero whatever is passed.
    _MaxWidth = std::max(v, 1e-6);
    InvalidateLayout();
}

void TKXSceneTable::setMaxHeight(double v)
{
    _MaxHeight = std::max(v, 1e-6);
    InvalidateLayout();
}

// Text cells take the table's font and colour, other cells are passed over. Callers rely on the
// InvalidateLayout at the end.
void TKXSceneTable::UpdateFonts()
{
    for (auto& row : _TableItems)
        for (TKXSceneNode* cell : row)
            if (auto* text = dynamic_cast<TKXSceneText*>(cell)) {
                text->setFontName(_FontName);
                text->setFontSize(_FontSize);
                text->setFontStyle(_FontStyle);
                text->setColour(_FontColour);
            }
    InvalidateLayout();
}

// Does nothing while the layout is current. Row heights must be settled before the outline is
// built from them.
void TKXSceneTable::UpdateLayout(TKXDC* ADc)
{
    if (!_DirtyLayout)
        return;
    _DirtyLayout = false;
    UpdateItemPlacement(ADc);
    rebuildOutline();
    DirtyBounds();
}

void TKXSceneTable::UpdateItemPlacement(TKXDC* ADc)
{
    // An empty cell gives null; a cell that is not text raises, as it cannot be measured here.
    auto textAt = [this](int r, int c) -> TKXSceneText* {
        TKXSceneNode* cell = _TableItems[r][c];
        if (!cell)
            return nullptr;
        auto* text = dynamic_cast<TKXSceneText*>(cell);
        KXMath::kxAssert(text != nullptr, "Invalid class typecast");
        return text;
    };
    double y = 0.0;
    for (int r = 0; r < RowCount(); ++r) {
        double h = 10.0;
        for (int c = 0; c < ColumnCount(); ++c)
            if (TKXSceneText* text = textAt(r, c)) {
                text->setMaxWidth(_ColumnArray[c]->Width());
                // Reset before measuring: without a context CalcActualBound returns this very
                // height, and the value of the last layout would keep the row from shrinking.
                text->setMaxHeight(0.0);
                TKXRect measured;
                text->CalcActualBound(measured, ADc);
                if (KXMath::TKXIsRectValid(measured))
                    h = std::max(h, measured.Height);
            }
        _RowArray[r]->setHeight(h);
        // The second pass needs the final row height, read back because the setter may have raised
        // it. With columns 150 and 10 wide and cells measuring 24 and 12, both cells become 24
        // high at x 0 and 150, and the next row starts 24 lower.
        double x = 0.0;
        for (int c = 0; c < ColumnCount(); ++c) {
            if (TKXSceneText* text = textAt(r, c)) {
                text->setMaxWidth(_ColumnArray[c]->Width());
                text->setMaxHeight(_RowArray[r]->Height());
                text->SetTranslate(x, y);
            }
            x += _ColumnArray[c]->Width();
        }
        y += _RowArray[r]->Height();
    }
    // the row setters above marked the layout stale again
    _DirtyLayout = false;
}

// Built even while the border is hidden, so that it is right when shown again. Rows of 10, 24 and
// 10 give a frame 44 high with separators at 10 and 34; the outer edges belong to the frame.
void TKXSceneTable::rebuildOutline()
{
    _OutlineGroup->DeleteAllChildren();
    double W = 0.0, H = 0.0;
    for (const auto& c : _ColumnArray)
        W += c->Width();
    for (const auto& r : _RowArray)
        H += r->Height();
    auto line = [this](std::initializer_list<TKXPoint2> points) {
        auto* l = new TKXSceneLine;
        for (const TKXPoint2& p : points)
            l->AddPoint(p.X, p.Y);
        _OutlineGroup->AddChild(l);
    };
    line({{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}});
    if (RowCount() >= 2) {
        double y = 0.0;
        for (int r = 0; r + 1 < RowCount(); ++r) {
            y += _RowArray[r]->Height();
            line({{0, y}, {W, y}});
        }
    }
    if (ColumnCount() >= 2) {
        double x = 0.0;
        for (int c = 0; c + 1 < ColumnCount(); ++c) {
            x += _ColumnArray[c]->Width();
            line({{x, 0}, {x, H}});
        }
    }
}

void TKXSceneTable::Accept(TKXSceneNodeVisitor& Visitor)
{
    Visitor.Apply(*this);
}

TKXSceneDrawVisitor::TKXSceneDrawVisitor(QPainter* ACanvas) : _DC(new TKXDC(ACanvas)), _OwnDc(true) {}

// The context stays the caller's and must outlive the visitor; the one made by the other
// constructor is deleted with it.
TKXSceneDrawVisitor::TKXSceneDrawVisitor(TKXDC& ADc) : _DC(&ADc), _OwnDc(false) {}

TKXSceneDrawVisitor::~TKXSceneDrawVisitor()
{
    if (_OwnDc)
        delete _DC;
}

// A plain node has nothing to draw, so no transform is pushed for it.
void TKXSceneDrawVisitor::Apply(TKXSceneNode&) {}

void TKXSceneDrawVisitor::Apply(TKXSceneGroup& AGroup)
{
    // The push and pop confine the group's transform to its children, whose own transforms are
    // then prepended to it.
    _DC->PushTransform();
    _DC->MultiplyTransform(AGroup.Transform());
    for (int i = 0; i < AGroup.GetChildCount(); ++i)
        AGroup.GetChild(i)->Accept(*this);
    _DC->PopTransform();
}

void TKXSceneDrawVisitor::Apply(TKXSceneDrawable& ADrawable)
{
    _DC->PushTransform();
    _DC->MultiplyTransform(ADrawable.Transform());
    // Draw works in the node's own coordinates, since its transform is already in place.
    ADrawable.Draw(*_DC);
    _DC->PopTransform();
}

void TKXSceneDrawVisitor::Apply(TKXSceneTable& ATable)
{
    // Must come before the children are visited, as it moves the cells and replaces the outline's
    // lines.
    ATable.UpdateLayout(_DC);
    // The cast picks the overload for groups; without it this method would call itself endlessly.
    Apply(static_cast<TKXSceneGroup&>(ATable));
}
