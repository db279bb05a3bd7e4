#pragma once

#include "core/files/KXFont.h"
#include "drawing/kit/KXMath.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TKXWriter;
class TKXReader;
class TKXVar;
class TKXSceneNode;
class TKXSceneGroup;
class TKXSceneLine;
class TKXSceneRect;
class TKXSceneText;
class TKXSceneImage;
class TKXSceneTable;
class TKXEditFormGroup;
class TKXEditFormItemVisitor;
class KXEditFormPropertyRules;

// Page-template items: lines, rectangles, texts, fields, pictures, tables,
// report tables, groups and layers. Each owns the scene node that draws it
// and adds handles, a rotation angle, a modified flag and its stored
// record. Page coordinates are points from the printable area's top-left
// corner, y down; angles in degrees.

enum TKXHandleType : quint8 {
    TKXHandleType_ResizeTL = 0,
    TKXHandleType_ResizeTR = 1,
    TKXHandleType_ResizeBL = 2,
    TKXHandleType_ResizeBR = 3,
    TKXHandleType_ResizeTop = 4,
    TKXHandleType_ResizeRight = 5,
    TKXHandleType_ResizeBottom = 6,
    TKXHandleType_ResizeLeft = 7,
    TKXHandleType_Move = 8,
};

// Keys and buttons held with a mouse event, as bits.
using TShiftState = int;
enum : int { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40 };

class TKXEditFormHandle {
public:
    explicit TKXEditFormHandle(TKXHandleType AHandleType) : HandleType(AHandleType) {}
    void SetWorldPos(const TKXPoint2& AWorldPos) { WorldPos = AWorldPos; }

    TKXHandleType HandleType;
    TKXPoint2 WorldPos;
};

// What a template reader hands down to every item.
struct KXEditFormReadState {
    bool TakeOffVariable = false;
    QString LumoraSignatureFileName;
    int depth = 0;
};

namespace KXEditFormBox {
// The take-off values a host fills per floor.
inline const std::array<QString, 6> TakeOffVariableNames = {
    QStringLiteral("Joist_Spacing"), QStringLiteral("Joist_Size"), QStringLiteral("Cost"),
    QStringLiteral("GST"), QStringLiteral("Total_Cost"), QStringLiteral("Floor_Level_String")};
// The version of the template being read; -1 outside a read.
int EditFormReadVersion();
void setEditFormReadVersion(int version);
// True when the line holds a reference "$(" path ")" whose last path
// component is one of the take-off names (letter case ignored as paths are).
bool RefersToTakeOffVariable(const QString& line);
// Groups nested deeper than this are a damaged record: drawing keeps a
// transform per level on a bounded stack.
inline constexpr int MaxGroupDepth = 12;

const QString InvalidObjectMessage = QStringLiteral("Invalid object referenced in file. ");
} // namespace KXEditFormBox

class TKXEditFormItem {
public:
    TKXEditFormItem();
    virtual ~TKXEditFormItem();
    TKXEditFormItem(const TKXEditFormItem&) = delete;
    TKXEditFormItem& operator=(const TKXEditFormItem&) = delete;

    // The name the class is registered and stored under.
    virtual QString className() const { return QStringLiteral("TKXEditFormItem"); }

    TKXEditFormGroup* Parent() const { return m_parent; }
    void SetParent(TKXEditFormGroup* AParent) { m_parent = AParent; }
    TKXSceneNode* GetNode() const { return m_node; }
    // Frees the previous node.
    void SetNode(TKXSceneNode* ANode);

    void AddHandle(TKXEditFormHandle* AHandle);
    // Out of the list; the item still frees it.
    void RemoveHandle(TKXEditFormHandle* AHandle);
    void DeleteAllHandles() { m_handleList.clear(); }
    TKXEditFormHandle* GetHandle(int AIdx) const { return m_handleList.at(AIdx); }
    int GetHandleCount() const { return static_cast<int>(m_handleList.size()); }

    double RotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double Value);
    bool Modified() const { return GetModified(); }

    virtual bool GetModified() const { return m_modified; }
    virtual void SetModified(bool Value) { m_modified = Value; }
    virtual void UpdateHandles() {}
    virtual void InitNewObject(const TKXPoint2&) {}
    virtual TKXEditFormHandle* GetNewObjectDefaultHandle() { return nullptr; }
    // -1: no distance.
    virtual double DistSqToPoint(const TKXPoint2&) const { return -1.0; }
    virtual void DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle);
    virtual void SetPropertyPageData(KXEditFormPropertyRules&, bool /*VantreeFeatures*/) {}
    virtual void GetPropertyPageData(KXEditFormPropertyRules&) { m_modified = true; }
    // The header: the node's transform (six floats) and the angle.
    virtual void Write(TKXWriter& AFile) const;
    // Raises TKXReadError on a damaged record.
    virtual void Read(TKXReader& AFile, KXEditFormReadState& AState);
    virtual void Accept(TKXEditFormItemVisitor& AVisitor);

    void TransformLocalToWorld(TKXPoint2& AOut, const TKXPoint2& AIn) const;
    void TransformLocalToWorld(TKXPoint2& APoint) const { TransformLocalToWorld(APoint, APoint); }
    void TransformWorldToLocal(TKXPoint2& AOut, const TKXPoint2& AIn) const;
    void TransformWorldToLocal(TKXPoint2& APoint) const { TransformWorldToLocal(APoint, APoint); }
    // The page position of the local origin.
    TKXPoint2 originOnPage() const;

protected:
    explicit TKXEditFormItem(TKXSceneNode* ANode);
    TKXEditFormHandle* makeHandle(TKXHandleType type);
    void readHeaderTransform(TKXReader& AFile);
    void setAngleQuietly(double angle) { m_rotationAngle = angle; }

    bool m_modified = false;

private:
    TKXEditFormGroup* m_parent = nullptr;
    TKXSceneNode* m_node = nullptr;
    std::vector<std::unique_ptr<TKXEditFormHandle>> m_handles; // every handle made
    QList<TKXEditFormHandle*> m_handleList;                    // drawn and picked, in order
    double m_rotationAngle = 0.0;
};

class TKXEditFormRectElement : public TKXEditFormItem {
public:
    QString className() const override { return QStringLiteral("TKXEditFormRectElement"); }
    virtual void GetRect(TKXRect& ARect) const = 0;
    virtual void SetRect(double AX, double AY, double AWidth, double AHeight) = 0;
    TKXRect rect() const
    {
        TKXRect r;
        GetRect(r);
        return r;
    }

    void UpdateHandles() override;
    void InitNewObject(const TKXPoint2& APos) override;
    TKXEditFormHandle* GetNewObjectDefaultHandle() override { return HandleBR; }
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle) override;

    TKXEditFormHandle* HandleTL = nullptr;
    TKXEditFormHandle* HandleTop = nullptr;
    TKXEditFormHandle* HandleTR = nullptr;
    TKXEditFormHandle* HandleLeft = nullptr;
    TKXEditFormHandle* HandleRight = nullptr;
    TKXEditFormHandle* HandleBL = nullptr;
    TKXEditFormHandle* HandleBottom = nullptr;
    TKXEditFormHandle* HandleBR = nullptr;

protected:
    explicit TKXEditFormRectElement(TKXSceneNode* ANode);
    void updateRectHandles();
};

class TKXEditFormGroup : public TKXEditFormRectElement {
public:
    TKXEditFormGroup();
    ~TKXEditFormGroup() override;
    QString className() const override { return QStringLiteral("TKXEditFormGroup"); }

    void AddChild(TKXEditFormItem* AChild);
    TKXEditFormItem* RemoveChild(TKXEditFormItem* AChild);
    void DeleteAllChildren();
    TKXEditFormItem* GetChild(int AIdx) const { return m_childList.at(AIdx); }
    int GetChildCount() const { return static_cast<int>(m_childList.size()); }
    int indexOf(const TKXEditFormItem* AChild) const { return static_cast<int>(m_childList.indexOf(AChild)); }
    // The scene nodes follow the child list.
    void MoveForward(TKXEditFormItem* AChild);
    void MoveBack(TKXEditFormItem* AChild);
    void MoveToFront(TKXEditFormItem* AChild);
    void MoveToBack(TKXEditFormItem* AChild);
    TKXSceneGroup* GetGroupNode() const;

    void GetRect(TKXRect& ARect) const override;
    void SetRect(double AX, double AY, double AWidth, double AHeight) override;
    double DistSqToPoint(const TKXPoint2& APos) const override;
    // Moved whole, never resized.
    void DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle) override;
    bool GetModified() const override;
    void SetModified(bool Value) override;
    void Write(TKXWriter& AFile) const override;
    // A class that is not registered ends the reading of the template:
    // the message is shown by the outermost group, what was read stays.
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;
    void Accept(TKXEditFormItemVisitor& AVisitor) override;

private:
    void keepPicturesOnTop();
    QList<TKXEditFormItem*> m_childList;
};

class TKXEditFormLayer : public TKXEditFormGroup {
public:
    QString className() const override { return QStringLiteral("TKXEditFormLayer"); }
};

class TKXEditFormLine : public TKXEditFormItem {
public:
    TKXEditFormLine();
    QString className() const override { return QStringLiteral("TKXEditFormLine"); }
    TKXSceneLine* GetLineNode() const;
    // Makes the line from AOther to APoint horizontal or vertical, whichever
    // is nearer; ties go vertical.
    static void SnapHorizOrVert(TKXPoint2& APoint, const TKXPoint2& AOther);

    void UpdateHandles() override;
    void InitNewObject(const TKXPoint2& APos) override;
    TKXEditFormHandle* GetNewObjectDefaultHandle() override { return HandleEnd; }
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle) override;
    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    // A point count other than 2 is a damaged record.
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;

    TKXEditFormHandle* HandleBegin = nullptr;
    TKXEditFormHandle* HandleEnd = nullptr;
};

class TKXEditFormRect : public TKXEditFormRectElement {
public:
    TKXEditFormRect();
    QString className() const override { return QStringLiteral("TKXEditFormRect"); }
    TKXSceneRect* GetRectNode() const;
    void GetRect(TKXRect& ARect) const override;
    void SetRect(double AX, double AY, double AWidth, double AHeight) override;
    // Near the outline only: the smallest distance to the four edges.
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;
};

class TKXEditFormText : public TKXEditFormRectElement {
public:
    TKXEditFormText();
    QString className() const override { return QStringLiteral("TKXEditFormText"); }
    TKXSceneText* GetTextNode() const;
    QStringList Text;
    virtual void UpdateTextNode();

    void GetRect(TKXRect& ARect) const override;
    void SetRect(double AX, double AY, double AWidth, double AHeight) override;
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;
};

class TKXEditFormField : public TKXEditFormText {
public:
    TKXEditFormField();
    QString className() const override { return QStringLiteral("TKXEditFormField"); }
    bool ShowFieldName() const { return m_showFieldName; }
    // Refreshes the node even when the value stays.
    void SetShowFieldName(bool Value);
    void UpdateTextNode() override;
    // Design view: references shortened to their last components.
    void CopyTextToTextNode();
    // Data view: references replaced by the variables' values.
    void RenderFieldToNode();
    TKXVar* RootVar;

    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void Write(TKXWriter& AFile) const override;
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;

private:
    bool m_showFieldName = false;
};

class TKXEditFormImage : public TKXEditFormRectElement {
public:
    TKXEditFormImage();
    QString className() const override { return QStringLiteral("TKXEditFormImage"); }
    TKXSceneImage* GetImageNode() const;
    QString Filename() const { return m_filename; }
    // Loads the new file, or the placeholder picture when it cannot.
    void SetFilename(const QString& Value);
    bool LockProportions() const { return m_lockProportions; }
    void SetLockProportions(bool Value);
    // The largest box of the picture's proportions inside (AWidth, AHeight),
    // from its top-left corner; unchanged for a picture without extent.
    static void GetProportionalSize(double& AWidth, double& AHeight, double APictureWidth, double APictureHeight);

    void GetRect(TKXRect& ARect) const override;
    void SetRect(double AX, double AY, double AWidth, double AHeight) override;
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;

    static const QString InvalidImageResource;

private:
    void loadPicture(const QString& file);
    QString m_filename;
    bool m_lockProportions = false;
};

class TKXEditFormTable : public TKXEditFormRectElement {
public:
    TKXEditFormTable();
    QString className() const override { return QStringLiteral("TKXEditFormTable"); }
    TKXSceneTable* GetTableNode() const;
    bool GetShowBorder() const;
    void SetShowBorder(bool on);
    void SetTableSize(int ARows, int AColumns);
    void SetColumnWidth(int AColumn, double AWidth);
    void SetText(int ARow, int AColumn, const QStringList& AText);
    void SetText(int ARow, int AColumn, const QString& AText);
    void ClearTable();
    // The lines of a cell; empty for a cell without text.
    QStringList cellText(int ARow, int AColumn) const;

    std::vector<TKXEditFormHandle*> ColumnHandleArray;

    // The table's extent from its row heights and column widths, which is
    // its box once laid out.
    void GetRect(TKXRect& ARect) const override;
    void SetRect(double AX, double AY, double AWidth, double AHeight) override;
    void UpdateHandles() override;
    double DistSqToPoint(const TKXPoint2& APos) const override;
    void DoMove(const TKXPoint2& AWorldPos, TShiftState AShiftState, TKXEditFormHandle* AHandle) override;
    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    // Fewer than one row or column is a damaged record.
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;

private:
    void rebuildColumnHandles();
};

// Rows of text a host offers to report tables by name.
class TKXEditFormReportTableSource {
public:
    virtual ~TKXEditFormReportTableSource() = default;
    virtual QString GetData(int AY, int AX) const = 0;
    virtual int GetColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    QString Name;
};

class TKXEditFormReportTable : public TKXEditFormTable {
public:
    TKXEditFormReportTable();
    QString className() const override { return QStringLiteral("TKXEditFormReportTable"); }
    bool ShowFieldName() const { return m_showFieldName; }
    void SetShowFieldName(bool Value);
    TKXEditFormReportTableSource* DataSource() const { return m_dataSource; }
    void SetDataSource(TKXEditFormReportTableSource* Value);
    QString GetDataSourceName() const { return m_dataSourceName; }
    void UpdateSource();
    void SetMessage(const QString& AText);

    void SetPropertyPageData(KXEditFormPropertyRules& APage, bool VantreeFeatures) override;
    void GetPropertyPageData(KXEditFormPropertyRules& APage) override;
    void Write(TKXWriter& AFile) const override;
    void Read(TKXReader& AFile, KXEditFormReadState& AState) override;

private:
    bool m_showFieldName = true;
    TKXEditFormReportTableSource* m_dataSource = nullptr;
    QString m_dataSourceName;
};

namespace KXEditFormBox {
using TKXEditFormItemClass = std::function<TKXEditFormItem*()>;
// The item classes a stored group may name.
TKXEditFormItem* CreateRegistered(const QString& AClassName);
void RegisterClass(const QString& AClassName, TKXEditFormItemClass AClass);
} // namespace KXEditFormBox
