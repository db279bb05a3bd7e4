/*
 * Arrows, coordinate axes and plain lines that the viewer can draw and select, with the fixed-size
 * records in which they are stored. The objects form a small tree: a coordinate system owns three
 * shafts and a shaft owns its head. SaveIt and RestoreIt deal with an object's own record, while
 * SaveObjects and RestoreObject deal with the children it owns, which come back one at a time.
 * Dimensions live directly in the records, so the getters read the same fields that are stored.
 * The square variants keep a second record beside the inherited one.
 */
#pragma once

#include "core/maths/TPoint3D.h"
#include "legacy/KelvraCompOutPutDialogs/ZMSelectableObject.h"
#include "model/objects/FacePoint1Class.h"

#include <QByteArray>

#include <memory>
#include <vector>

// The stream classes appear here only as references, so a forward declaration is enough and users
// of the header do not pull them in.
class ZMStreamReader;
class ZMStreamWriter;

namespace KelvraCompOutPutDialogs {

// Size is the stored length, not sizeof: three 4-byte integers take 12 of the 44 bytes, which
// leaves 32 for a symbol of up to 31 characters. QByteArray is only a handle to its text, so this
// struct cannot be copied to a file as raw memory.
struct ArrowSaveDataType {
    static constexpr int Size = 44;
    static constexpr int SymbolLength = 31;
    // Preset to Size, so a freshly built record already carries its own length.
    qint32 recordSize = Size;
    qint32 Diameter = 0; // mm, base of the cone
    qint32 Length = 0;   // mm, height of the cone
    QByteArray Symbol;   // up to 31 characters
};

// Three 4-byte integers, 12 bytes, stored in addition to the cone's record that a wedge head
// inherits.
struct ArrowSquareSaveDataType {
    static constexpr int Size = 12;
    qint32 recordSize = Size;
    qint32 Width = 0;
    qint32 Depth = 0;
};

// The three integers take 12 of the 60 bytes; the other 48 are the two points at 24 bytes each,
// that is 8 bytes per coordinate.
struct ArrowLineSaveDataType {
    static constexpr int Size = 60;
    qint32 recordSize = Size;
    qint32 Length = 0;   // mm, shaft
    qint32 Diameter = 0; // mm
    TPoint3D Origin;     // mm
    TPoint3D Angles;     // degrees about X, Y, Z
};

// The four integers take 16 of the 24 bytes. The two flags account for the remaining 8, so they
// fill more room in the file than their two bytes of information.
struct ArrowLineSquareSaveDataType {
    static constexpr int Size = 24;
    qint32 recordSize = Size;
    qint32 Width = 0;
    qint32 Depth = 0;
    bool WithArrow = true;
    qint32 RowNumber = 0;
    bool isPrimary = true;
};

// Holds the diameter alone. The axis lengths are not repeated here because each shaft keeps its
// length in its own record.
struct CoordinateSystemSaveDataType {
    static constexpr int Size = 8;
    qint32 recordSize = Size;
    qint32 Diameter = 0;
};

// The head of an arrow: a cone along +X.
class ArrowClass : public ZMSelectableObjectClass {
public:
    // Each class in this header has its own descriptor and hands it out through the virtual
    // classInfo(), so code that holds a base pointer still learns the real class. A derived class
    // that left out the override would report itself as its parent.
    static const ZMClassInfo ClassInfo;
    explicit ArrowClass(ZMObjectClass* owner = nullptr);
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int diameter() const { return saveRec.Diameter; }
    int length() const { return saveRec.Length; }
    QByteArray symbol() const { return saveRec.Symbol; }
    void SetDiameter(int mm);
    void SetLength(int mm);
    void SetSymbol(const QByteArray& text);
    void AddFacePoint(const TPoint3D& point);
    const FacePointListClass& facePoints() const { return p_FacePoints; }

    // Virtual because the wedge head replaces it. Called from this class's constructor it would
    // still run this version, since the derived part does not exist yet at that point.
    virtual void RecalculateDrawingPoints();
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void SaveIt(ZMStreamWriter& out) override;
    // Throws EDBBlobSize "ArrowClass" for a record of another size.
    void RestoreIt(ZMStreamReader& in) override;
    void SetModified() override;

protected:
    void addRoundOutline(int diameter);
    FacePointListClass p_FacePoints;
    // Protected, so derived heads can read the cone's dimensions. They name their own record
    // squareRec and so do not hide this one.
    ArrowSaveDataType saveRec;
};

// A wedge head: the support symbols' arrow.
class ArrowSquareClass : public ArrowClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit ArrowSquareClass(ZMObjectClass* owner = nullptr) : ArrowClass(owner) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int width() const { return squareRec.Width; }
    int depth() const { return squareRec.Depth; }
    void SetWidth(int mm);
    void SetDepth(int mm);

    void RecalculateDrawingPoints() override;
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void SaveIt(ZMStreamWriter& out) override;
    void RestoreIt(ZMStreamReader& in) override;

private:
    // Exists beside the inherited saveRec, so a wedge head has two records: diameter, length and
    // symbol there, width and depth here. SaveIt and RestoreIt have to treat the two in the same
    // order.
    ArrowSquareSaveDataType squareRec;
};

// A round shaft along +X with its own head.
class ArrowLineClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit ArrowLineClass(ZMObjectClass* owner = nullptr);
    ~ArrowLineClass() override;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int length() const { return saveRec.Length; }
    int diameter() const { return saveRec.Diameter; }
    TPoint3D origin() const { return saveRec.Origin; }
    TPoint3D angles() const { return saveRec.Angles; }
    // A borrowed pointer: p_Arrow keeps ownership, so the result is good only until another head
    // takes its place. Fetch it again after a restore.
    ArrowClass* arrow() const { return p_Arrow.get(); }
    // Goes through the virtual GetTotalLength, so a square shaft answers with its own rule even
    // when it is called through this class.
    int totalLength() const { return GetTotalLength(); }
    void SetLength(int mm);
    virtual void SetDiameter(int mm);
    void SetOrigin(const TPoint3D& value);
    void SetAngles(const TPoint3D& value);
    void SetColor(quint32 value) override;
    void AddFacePoint(const TPoint3D& point);
    const FacePointListClass& facePoints() const { return p_FacePoints; }

    virtual void RecalculateDrawingPoints();
    virtual int GetTotalLength() const;
    // ArrowLineSquareClass overrides this and the neighbouring position and colour hooks but not
    // BuildOpenGL, so the BuildOpenGL of this class serves both kinds of shaft. A change to the
    // order of work there affects the support symbols too.
    virtual void DrawArrow(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions);
    virtual void AdjustLocalPosition();
    virtual void Set3DColor(const ViewOptionsClass& viewOptions);
    virtual quint32 Get3DColor(const ViewOptionsClass& viewOptions) const;

    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void SaveIt(ZMStreamWriter& out) override;
    void SaveObjects(ZMStreamWriter& out) override;
    // Throws EDBBlobSize "ArrowLineClass" for a record of another size.
    void RestoreIt(ZMStreamReader& in) override;
    // Takes the child by value, so the caller has given up ownership by the time the call starts,
    // whatever happens to the child here.
    void RestoreObject(std::unique_ptr<ZMObjectClass> child) override;
    void SetModified() override;

protected:
    // Accepts the base head type, so a cone or a wedge can be handed over. Pointers obtained
    // earlier from arrow() or head() do not survive the change.
    void replaceArrow(std::unique_ptr<ArrowClass> head);
    FacePointListClass p_FacePoints;
    std::unique_ptr<ArrowClass> p_Arrow;
    ArrowLineSaveDataType saveRec;
};

// A rectangular bar with a wedge head: a support symbol.
class ArrowLineSquareClass : public ArrowLineClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit ArrowLineSquareClass(ZMObjectClass* owner = nullptr);
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int width() const { return squareRec.Width; }
    int depth() const { return squareRec.Depth; }
    bool withArrow() const { return squareRec.WithArrow; }
    int rowNumber() const { return squareRec.RowNumber; }
    bool isPrimary() const { return squareRec.isPrimary; }
    void SetWidth(int mm);
    void SetDepth(int mm);
    void SetWithArrow(bool value);
    void SetRowNumber(int value);
    void SetIsPrimary(bool value);
    // The cast is not checked at run time. It holds only while p_Arrow contains an
    // ArrowSquareClass, so code that changes the head of a square shaft must keep to that type.
    ArrowSquareClass* head() const { return static_cast<ArrowSquareClass*>(p_Arrow.get()); }

    void RecalculateDrawingPoints() override;
    int GetTotalLength() const override;
    void DrawArrow(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void AdjustLocalPosition() override;
    TDoubleVolume GetBoundingVolume() const override;
    void Set3DColor(const ViewOptionsClass& viewOptions) override;
    quint32 Get3DColor(const ViewOptionsClass& viewOptions) const override;
    void SaveIt(ZMStreamWriter& out) override;
    void RestoreIt(ZMStreamReader& in) override;
    // Saving the children is inherited but reading them is not: the head that arrives here has to
    // satisfy the cast in head().
    void RestoreObject(std::unique_ptr<ZMObjectClass> child) override;

private:
    ArrowLineSquareSaveDataType squareRec;
};

// The X, Y and Z axes of a local or global frame.
class CoordinateSystemClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit CoordinateSystemClass(ZMObjectClass* owner = nullptr);
    ~CoordinateSystemClass() override;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    int diameter() const { return saveRec.Diameter; }
    // The length accessors and setters use the axis pointers without a test, so the three shafts
    // must exist for as long as the object is in use, also in the middle of a restore.
    int lengthX() const { return p_XArrowLine->length(); }
    int lengthY() const { return p_YArrowLine->length(); }
    int lengthZ() const { return p_ZArrowLine->length(); }
    void SetDiameter(int mm);
    void SetLengthX(int mm) { p_XArrowLine->SetLength(mm); }
    void SetLengthY(int mm) { p_YArrowLine->SetLength(mm); }
    void SetLengthZ(int mm) { p_ZArrowLine->SetLength(mm); }
    // Ownership stays with this object, so the returned axis must not be deleted or kept after a
    // restore has replaced it.
    ArrowLineClass* xAxis() const { return p_XArrowLine.get(); }
    ArrowLineClass* yAxis() const { return p_YArrowLine.get(); }
    ArrowLineClass* zAxis() const { return p_ZArrowLine.get(); }

    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;
    void SaveIt(ZMStreamWriter& out) override;
    void SaveObjects(ZMStreamWriter& out) override;
    // Throws EDBBlobSize "CoordinateSystemClass" for a record of another size.
    void RestoreIt(ZMStreamReader& in) override;
    void RestoreObject(std::unique_ptr<ZMObjectClass> child) override;

private:
    std::unique_ptr<ArrowLineClass> p_XArrowLine;
    std::unique_ptr<ArrowLineClass> p_YArrowLine;
    std::unique_ptr<ArrowLineClass> p_ZArrowLine;
    int p_RestoreIndex = 0;
    CoordinateSystemSaveDataType saveRec;
};

// A plain line between two points (mm) in the current colour.
class Line3DClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit Line3DClass(ZMObjectClass* owner = nullptr) : ZMSelectableObjectClass(owner) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    TPoint3D node1() const { return p_Node1; }
    TPoint3D node2() const { return p_Node2; }
    // The node setters only assign. They mark nothing as modified and ask for no repaint, so the
    // caller has to see to both.
    void SetNode1(const TPoint3D& p) { p_Node1 = p; }
    void SetNode2(const TPoint3D& p) { p_Node2 = p; }
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;

private:
    TPoint3D p_Node1;
    TPoint3D p_Node2;
};

using ArrowLineListClass = ZMTypedObjectList<ArrowLineClass>;
using Line3DListClass = ZMTypedObjectList<Line3DClass>;

// The stored records, field by field (little-endian).
void writeRecord(ZMStreamWriter& out, const ArrowSaveDataType& r);
// The overload is picked by the record's static type, so a new kind of record needs its own
// function here. Writing by field keeps the stored layout independent of the struct's padding in
// memory.
void writeRecord(ZMStreamWriter& out, const ArrowSquareSaveDataType& r);
void writeRecord(ZMStreamWriter& out, const ArrowLineSaveDataType& r);
void writeRecord(ZMStreamWriter& out, const ArrowLineSquareSaveDataType& r);
void writeRecord(ZMStreamWriter& out, const CoordinateSystemSaveDataType& r);

// Registers the viewer's stored classes after the view options, in the
// order the stored files number them. Only the first call registers.
void registerViewerClasses();

} // namespace KelvraCompOutPutDialogs
