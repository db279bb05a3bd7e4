#pragma once

#include "drawing/kit/KXDc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TKXWriter;
class TKXReader;
class TKXSceneGroup;
class TKXSceneDrawable;
class TKXSceneTable;
class TKXSceneNodeVisitor;

// A node of the 2-D scene: its own transform (local to parent) and a box
// in local coordinates computed only after a geometry change marked it
// stale. A group owns its children, as Qt parents do: freeing a node takes
// it out of its group, freeing a group frees its subtree.
class TKXSceneNode {
public:
    TKXSceneNode();
    virtual ~TKXSceneNode();
    TKXSceneNode(const TKXSceneNode&) = delete;
    TKXSceneNode& operator=(const TKXSceneNode&) = delete;

    // The name the class is registered and stored under.
    virtual QString className() const { return QStringLiteral("TKXSceneNode"); }

    TKXSceneGroup* Parent() const { return _Parent; }
    const TKXMatrix32& Transform() const { return _Transform; }

    TKXRect GetBoundingBox() const;
    // The box's corners through the node's own transform: its extent in
    // the parent's coordinates; invalid for an invalid box.
    TKXRect GetTransformedBoundingBox() const;
    // Local to root coordinates, the root's own transform included.
    void GetLocalToWorld(TKXMatrix32& ATransform) const;

    // None of these marks a box stale.
    void SetTransform(const TKXMatrix32& AMatrix) { _Transform.Assign(AMatrix); }
    void SetTranslate(double AX, double AY) { _Transform.SetTranslate(AX, AY); }
    void Translate(double AX, double AY) { _Transform.Translate(AX, AY); }
    void Rotate(double AAngleRadians) { _Transform.Rotate(AAngleRadians); }
    void Scale(double AX, double AY) { _Transform.Scale(AX, AY); }
    void UpdateRotationAngle(double Value) { _Transform.Rotate(Value * M_PI / 180.0); }

    virtual void Accept(TKXSceneNodeVisitor& Visitor);
    // Transform (six floats), then the box (four floats).
    virtual void Write(TKXWriter& AOutFile) const;
    // Only into a node without a parent ("Assertion failure").
    virtual void Read(TKXReader& AInFile);

protected:
    // False when the node has no extent.
    virtual bool UpdateBoundingBox(TKXRect& ABox) const;
    // The node and every ancestor recompute their box on the next ask.
    void DirtyBounds();

private:
    friend class TKXSceneGroup;
    void SetParent(TKXSceneGroup* AParent) { _Parent = AParent; }

    TKXSceneGroup* _Parent = nullptr;
    TKXMatrix32 _Transform;
    mutable bool _BoundsDirty = false;
    mutable TKXRect _BoundingBox{0.0, 0.0, 0.0, 0.0};
};

class TKXSceneDrawable : public TKXSceneNode {
public:
    QString className() const override { return QStringLiteral("TKXSceneDrawable"); }
    void Accept(TKXSceneNodeVisitor& Visitor) override;
    virtual void Draw(TKXDC& DC);
};

// A text in a layout box MaxWidth x MaxHeight (0: no limit). A line with
// note markup ("heading~CRS~1.note~CRE~~CRS~2.note~CRE~") is laid out as a
// heading with numbered notes below it.
class TKXSceneText : public TKXSceneDrawable {
public:
    TKXSceneText();
    QString className() const override { return QStringLiteral("TKXSceneText"); }

    QStringList& Text() { return _Text; }
    const QStringList& Text() const { return _Text; }
    KXDc::TKXAlignHoriz AlignHoriz() const { return _StringFormat.AlignHoriz(); }
    void setAlignHoriz(int a) { _StringFormat.setAlignHoriz(a); }
    bool WordWrap() const { return _StringFormat.WordWrap(); }
    void setWordWrap(bool on);
    double MaxWidth() const { return _MaxWidth; }
    void setMaxWidth(double w);
    double MaxHeight() const { return _MaxHeight; }
    void setMaxHeight(double h);
    bool DrawBoundingBox() const { return _DrawBoundingBox; }
    void setDrawBoundingBox(bool on) { _DrawBoundingBox = on; }
    QString FontName() const { return _Font.FamilyName(); }
    void setFontName(const QString& name) { _Font.setFamilyName(name); }
    double FontSize() const { return _Font.Size(); }
    void setFontSize(double size) { _Font.setSize(size); }
    TFontStyles FontStyle() const { return _Font.Style(); }
    void setFontStyle(TFontStyles style) { _Font.setStyle(style); }
    TColor Colour() const { return _Brush.Colour(); }
    void setColour(TColor c) { _Brush.setColour(c); }
    const TKXFont& font() const { return _Font; }

    // Name, size, style and colour from / to a stored font.
    void SetFont(const KXFont& AFont);
    void GetFont(KXFont& AFont) const;

    // The text's extent on a context; (0, 0, MaxWidth, MaxHeight) without one.
    void CalcActualBound(TKXRect& ARect, TKXDC* ADC) const;
    bool IsNotesText() const;
    // Lays note markup out from the top; sets only ARect's Height.
    void MeasureAndDrawNotes(TKXRect& ARect, TKXDC& DC, bool ADraw) const;

    void Draw(TKXDC& DC) override;
    void Write(TKXWriter& AOutFile) const override;
    void Read(TKXReader& AInFile) override;

protected:
    bool UpdateBoundingBox(TKXRect& ABox) const override;

private:
    TKXFont _Font;
    TKXSolidBrush _Brush;
    TKXStringFormat _StringFormat;
    QStringList _Text;
    double _MaxWidth = 0.0;
    double _MaxHeight = 0.0;
    bool _DrawBoundingBox = false;
};

class TKXSceneRect : public TKXSceneDrawable {
public:
    TKXSceneRect();
    QString className() const override { return QStringLiteral("TKXSceneRect"); }

    double PenWidth() const { return _Pen.Width(); }
    void setPenWidth(double w) { _Pen.setWidth(w); }
    TColor PenColour() const { return _Pen.Colour(); }
    void setPenColour(TColor c) { _Pen.setColour(c); }
    double Radius() const { return _Radius; }
    void setRadius(double r) { _Radius = r; }
    bool RoundRect() const { return _RoundRect; }
    void setRoundRect(bool on) { _RoundRect = on; }
    double Width() const { return _Width; }
    void setWidth(double w);
    double Height() const { return _Height; }
    void setHeight(double h);

    void Draw(TKXDC& DC) override;
    void Write(TKXWriter& AOutFile) const override;
    void Read(TKXReader& AInFile) override;

protected:
    bool UpdateBoundingBox(TKXRect& ABox) const override;

private:
    bool _RoundRect = false;
    double _Radius = 10.0;
    TKXPen _Pen;
    double _Width = 0.0;
    double _Height = 0.0;
};

// A picture; it is not stored in the stream (only the node part is).
class TKXSceneImage : public TKXSceneDrawable {
public:
    TKXSceneImage() = default;
    QString className() const override { return QStringLiteral("TKXSceneImage"); }

    const TKXImage* Image() const { return _Image.get(); }
    double Width() const { return _Width; }
    // Values not above 0 are ignored.
    void setWidth(double w);
    double Height() const { return _Height; }
    void setHeight(double h);
    bool LoadFromFile(const QString& AFilename);
    bool LoadFromResource(const QString& AResourceName);

    void Draw(TKXDC& DC) override;

protected:
    bool UpdateBoundingBox(TKXRect& ABox) const override;

private:
    std::unique_ptr<TKXImage> _Image;
    double _Width = 0.0;
    double _Height = 0.0;
};

// An open polyline.
class TKXSceneLine : public TKXSceneDrawable {
public:
    TKXSceneLine();
    QString className() const override { return QStringLiteral("TKXSceneLine"); }

    double PenWidth() const { return _Pen.Width(); }
    void setPenWidth(double w) { _Pen.setWidth(w); }
    TColor PenColour() const { return _Pen.Colour(); }
    void setPenColour(TColor c) { _Pen.setColour(c); }

    int GetPointCount() const { return static_cast<int>(_PtArray.size()); }
    int AddPoint(double X, double Y);
    // The new point takes index idx; the later ones move up by one.
    void AddPointAfter(int idx, double X, double Y);
    void SetPoint(int idx, double X, double Y);
    TKXPoint2 GetPoint(int idx) const;
    void RemovePoint(int idx);

    void Draw(TKXDC& DC) override;
    void Write(TKXWriter& AOutFile) const override;
    void Read(TKXReader& AInFile) override;

protected:
    bool UpdateBoundingBox(TKXRect& ABox) const override;

private:
    void checkIndex(int idx, bool allowEnd) const;

    std::vector<TKXPoint2> _PtArray;
    TKXPen _Pen;
};

class TKXSceneGroup : public TKXSceneNode {
public:
    TKXSceneGroup() = default;
    ~TKXSceneGroup() override;
    QString className() const override { return QStringLiteral("TKXSceneGroup"); }

    // Takes the child over; a child that has a parent is refused
    // ("Assertion failure").
    void AddChild(TKXSceneNode* AChild);
    // Hands the child back to the caller, who then owns it.
    void RemoveChild(TKXSceneNode* AChild);
    void DeleteAllChildren();
    int GetChildCount() const { return static_cast<int>(_ChildList.size()); }
    TKXSceneNode* GetChild(int index) const;
    TKXSceneNode* Child(int index) const { return GetChild(index); }

    // Drawing order: the first child is drawn first.
    void MoveBack(TKXSceneNode* AChild);
    void MoveForward(TKXSceneNode* AChild);
    void MoveToBack(TKXSceneNode* AChild);
    void MoveToFront(TKXSceneNode* AChild);

    void Accept(TKXSceneNodeVisitor& Visitor) override;
    // The node part, the child count, then per child its class name and stream.
    void Write(TKXWriter& AOutFile) const override;
    // A class name that is not registered stops the reading with a message;
    // the children read before it stay.
    void Read(TKXReader& AInFile) override;

protected:
    bool UpdateBoundingBox(TKXRect& ABox) const override;

private:
    void readGroup(TKXReader& AInFile, int depth);

    QList<TKXSceneNode*> _ChildList;
};

class TKXSceneTableRow {
public:
    TKXSceneTableRow(TKXSceneTable* ATable, double AInitialHeight) : _Table(ATable), _Height(AInitialHeight) {}
    double Height() const { return _Height; }
    // At least the table's MinCellHeight; marks the layout stale.
    void setHeight(double h);

private:
    TKXSceneTable* _Table;
    double _Height;
};

class TKXSceneTableColumn {
public:
    TKXSceneTableColumn(TKXSceneTable* ATable, double AInitialWidth) : _Table(ATable), _Width(AInitialWidth) {}
    double Width() const { return _Width; }
    void setWidth(double w);

private:
    TKXSceneTable* _Table;
    double _Width;
};

// A group that arranges text cells in rows and columns, sizes the rows to
// their text and draws the grid. The layout is redone at the next draw
// after anything marked it stale.
class TKXSceneTable : public TKXSceneGroup {
public:
    TKXSceneTable();
    ~TKXSceneTable() override;
    QString className() const override { return QStringLiteral("TKXSceneTable"); }

    void SetTableSize(int ARows, int AColumns);
    int RowCount() const { return static_cast<int>(_RowArray.size()); }
    void setRowCount(int n) { SetTableSize(n, ColumnCount()); }
    int ColumnCount() const { return static_cast<int>(_ColumnArray.size()); }
    void setColumnCount(int n) { SetTableSize(RowCount(), n); }

    TKXSceneNode* GetTableItem(int ARow, int AColumn) const;
    // Frees the node in the cell and takes AValue over (it must have no parent).
    void SetTableItem(int ARow, int AColumn, TKXSceneNode* AValue);
    void ClearTable();
    TKXSceneTableRow& GetRow(int ARow);
    TKXSceneTableColumn& GetColumn(int Column);

    bool ShowBorder() const;
    void setShowBorder(bool on);
    QString FontName() const { return _FontName; }
    void setFontName(const QString& v);
    double FontSize() const { return _FontSize; }
    void setFontSize(double v);
    TFontStyles FontStyle() const { return _FontStyle; }
    void setFontStyle(TFontStyles v);
    TColor FontColour() const { return _FontColour; }
    void setFontColour(TColor v);
    double MinCellWidth() const { return _MinCellWidth; }
    void setMinCellWidth(double v) { _MinCellWidth = v; }
    double MinCellHeight() const { return _MinCellHeight; }
    void setMinCellHeight(double v) { _MinCellHeight = v; }
    double MaxWidth() const { return _MaxWidth; }
    void setMaxWidth(double v);
    double MaxHeight() const { return _MaxHeight; }
    void setMaxHeight(double v);

    void InvalidateLayout() { _DirtyLayout = true; }
    bool layoutStale() const { return _DirtyLayout; }
    void UpdateLayout(TKXDC* ADc);
    TKXSceneGroup& outline() { return *_OutlineGroup; }

    void Accept(TKXSceneNodeVisitor& Visitor) override;

private:
    void UpdateFonts();
    void UpdateItemPlacement(TKXDC* ADc);
    void rebuildOutline();
    void checkCell(int ARow, int AColumn) const;

    double _MaxWidth = 100.0;
    double _MaxHeight = 100.0;
    double _MinCellWidth = 10.0;
    double _MinCellHeight = 10.0;
    bool _DirtyLayout = true;
    TKXSceneGroup* _OutlineGroup = nullptr; // owned: a child while shown
    std::vector<std::unique_ptr<TKXSceneTableRow>> _RowArray;
    std::vector<std::unique_ptr<TKXSceneTableColumn>> _ColumnArray;
    std::vector<std::vector<TKXSceneNode*>> _TableItems; // children of the table
    QString _FontName = QStringLiteral("Arial");
    double _FontSize = 12.0;
    TFontStyles _FontStyle = 0;
    TColor _FontColour = clBlack;
};

class TKXSceneNodeVisitor {
public:
    virtual ~TKXSceneNodeVisitor() = default;
    virtual void Apply(TKXSceneNode&) {}
    virtual void Apply(TKXSceneGroup&) {}
    virtual void Apply(TKXSceneDrawable&) {}
    virtual void Apply(TKXSceneTable&) {}
};

// Draws a tree on a context: each node inside a pushed transform
// multiplied by its own. Drawing starts with root.Accept(visitor).
class TKXSceneDrawVisitor : public TKXSceneNodeVisitor {
public:
    // Makes and owns a context over the painter.
    explicit TKXSceneDrawVisitor(QPainter* ACanvas);
    // Uses the caller's context.
    explicit TKXSceneDrawVisitor(TKXDC& ADc);
    ~TKXSceneDrawVisitor() override;

    void Apply(TKXSceneNode& ANode) override;
    void Apply(TKXSceneGroup& AGroup) override;
    void Apply(TKXSceneDrawable& ADrawable) override;
    void Apply(TKXSceneTable& ATable) override;

private:
    TKXDC* _DC;
    bool _OwnDc;
};

namespace KXScene2d {
using TKXSceneNodeFactory = std::function<TKXSceneNode*()>;
// The node classes a stored group may name. TKXSceneRect, TKXSceneLine,
// TKXSceneText, TKXSceneNode and TKXSceneGroup are registered from the start.
void RegisterClass(const QString& name, TKXSceneNodeFactory factory);
TKXSceneNode* CreateRegistered(const QString& name); // nullptr when not registered
} // namespace KXScene2d
