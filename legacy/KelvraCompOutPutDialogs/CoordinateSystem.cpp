/*
 * Draws arrows, shafts with heads, rectangular bars and a three-axis symbol, and saves and
 * restores them as binary records. Records hold millimetres; drawing works in metres, with
 * outlines in the plane X = 0 and bodies running along +X. BuildOpenGL rebuilds the outline when
 * the object is not marked calculated, then sends it out as triangles. For storage, SaveIt writes
 * the base part and then its own size-prefixed record, which RestoreIt reads back in the same
 * order, while heads and axes travel as child objects through SaveObjects and RestoreObject.
 */
#include "legacy/KelvraCompOutPutDialogs/CoordinateSystem.h"

#include "core/maths/KelvraCompMath.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/SimpleMemberProfile.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"

#include <GL/gl.h>

#include <cmath>

namespace KelvraCompOutPutDialogs {

namespace {

// Red sits in the lowest byte and blue in the third, so 0xFF0000 is blue here and not red.
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Teal = 0x808000;

TPoint3D mm(double x, double y, double z)
{
    return TPoint3D{x * 0.001, y * 0.001, z * 0.001};
}

// Moves along X only, which is enough to copy an outline from one end of a body to the other.
TPoint3D shifted(const TPoint3D& p, double dx)
{
    return TPoint3D{p.X + dx, p.Y, p.Z};
}

void vertex(const TPoint3D& p)
{
    glVertex3d(p.X, p.Y, p.Z);
}

// With colour material on, the current colour sets the ambient and diffuse material of front
// faces, so a colour chosen afterwards also shows under lighting.
void startDrawing()
{
    glEnable(GL_POLYGON_SMOOTH);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
}

// Inside an open glBegin(GL_TRIANGLES): the polygon through the points
// (forward or in reverse) as the fan from its first point that OpenGL
// makes of a polygon.
void polygonAsTriangles(const FacePointListClass& points, bool reverse, double shift)
{
    const int n = points.count();
    // List items count from 1 and k from 0. With four points, forward gives items 1, 2, 3, 4 and
    // reverse gives 4, 3, 2, 1, so the fan becomes (4, 3, 2) and (4, 2, 1) and faces the other
    // way.
    const auto at = [&](int k) { return shifted(points.GetItem(reverse ? n - k : k + 1)->Point(), shift); };
    // Fewer than three points give no triangle.
    for (int k = 1; k + 1 < n; ++k) {
        vertex(at(0));
        vertex(at(k));
        vertex(at(k + 1));
    }
}

// Inside an open glBegin(GL_TRIANGLES): the quad (a, b, c, d) with its normal.
void quadAsTriangles(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c, const TPoint3D& d)
{
    // Uses only a, b and c, so d may equal c. The cone sides rely on this: the second triangle
    // then has no area.
    const TPoint3D n = getNormal3D(a, b, c);
    glNormal3d(n.X, n.Y, n.Z);
    for (const TPoint3D* p : {&a, &b, &c, &a, &c, &d})
        vertex(*p);
}

// Caps at 0 and at +shift along X and the side quads between them, as one
// batch of triangles.
void extrude(const FacePointListClass& points, double shift)
{
    // The caps run in opposite directions so that they face opposite ways. Side quads join point i
    // to i + 1 and never the last to the first, so an outline has to repeat its starting point to
    // be closed: a rectangle needs five points for four sides.
    const int n = points.count();
    glBegin(GL_TRIANGLES);
    polygonAsTriangles(points, true, 0);
    polygonAsTriangles(points, false, shift);
    for (int i = 1; i < n; ++i) {
        const TPoint3D& a = points.GetItem(i)->Point();
        const TPoint3D& b = points.GetItem(i + 1)->Point();
        quadAsTriangles(a, b, shifted(b, shift), shifted(a, shift));
    }
    glEnd();
}

// Writes a length byte and then exactly capacity bytes, filled up with zeros, so the field has the
// same size for any text. With capacity 3, "x" becomes 01 78 00 00. Longer text is cut, and
// capacity must not exceed 255 for the length to fit its byte.
void writeShortString(ZMStreamWriter& out, const QByteArray& text, int capacity)
{
    const QByteArray cut = text.left(capacity);
    out.writeByte(static_cast<quint8>(cut.size()));
    for (int i = 0; i < capacity; ++i)
        out.writeByte(i < cut.size() ? static_cast<quint8>(cut.at(i)) : 0);
}

QByteArray readShortString(ZMStreamReader& in, int capacity)
{
    // The stored length is limited to the capacity, so a larger value can't ask for more than the
    // field holds.
    const int length = std::min<int>(in.readByte(), capacity);
    QByteArray text;
    // Reads the whole field even when the text is shorter; stopping early would leave the stream
    // in the middle of the padding.
    for (int i = 0; i < capacity; ++i) {
        const quint8 b = in.readByte();
        if (i < length)
            text.append(static_cast<char>(b));
    }
    return text;
}

TPoint3D readPoint(ZMStreamReader& in)
{
    TPoint3D p;
    p.X = in.readDouble();
    p.Y = in.readDouble();
    p.Z = in.readDouble();
    return p;
}

void writePoint(ZMStreamWriter& out, const TPoint3D& p)
{
    out.writeDouble(p.X);
    out.writeDouble(p.Y);
    out.writeDouble(p.Z);
}

// Reads the size that writeRecord puts in front of each record and throws EDBBlobSize with the
// class name if it differs, before any field is taken from a record of another layout.
void checkSize(ZMStreamReader& in, int size, const char* className)
{
    if (in.readInt32() != size)
        throw EDBBlobSize(QString::fromLatin1(className));
}

} // namespace

// ---------------------------------------------------------------- records

void writeRecord(ZMStreamWriter& out, const ArrowSaveDataType& r)
{
    // The size goes first because checkSize consumes it. The field order here must match
    // ArrowClass::RestoreIt, and the same pairing holds for the other records.
    out.writeInt32(ArrowSaveDataType::Size);
    out.writeInt32(r.Diameter);
    out.writeInt32(r.Length);
    writeShortString(out, r.Symbol, ArrowSaveDataType::SymbolLength);
}

void writeRecord(ZMStreamWriter& out, const ArrowSquareSaveDataType& r)
{
    out.writeInt32(ArrowSquareSaveDataType::Size);
    out.writeInt32(r.Width);
    out.writeInt32(r.Depth);
}

void writeRecord(ZMStreamWriter& out, const ArrowLineSaveDataType& r)
{
    out.writeInt32(ArrowLineSaveDataType::Size);
    out.writeInt32(r.Length);
    out.writeInt32(r.Diameter);
    writePoint(out, r.Origin);
    writePoint(out, r.Angles);
}

void writeRecord(ZMStreamWriter& out, const ArrowLineSquareSaveDataType& r)
{
    out.writeInt32(ArrowLineSquareSaveDataType::Size);
    out.writeInt32(r.Width);
    out.writeInt32(r.Depth);
    out.writeBool(r.WithArrow);
    // RestoreIt skips these three bytes after each bool, so padding and skips have to change
    // together.
    out.writePadding(3);
    out.writeInt32(r.RowNumber);
    out.writeBool(r.isPrimary);
    out.writePadding(3);
}

void writeRecord(ZMStreamWriter& out, const CoordinateSystemSaveDataType& r)
{
    out.writeInt32(CoordinateSystemSaveDataType::Size);
    out.writeInt32(r.Diameter);
}

// ---------------------------------------------------------------- arrow

const ZMClassInfo ArrowClass::ClassInfo{"ArrowClass", &ZMObjectClass::ClassInfo,
                                        [](ZMObjectClass* p) -> ZMObjectClass* { return new ArrowClass(p); }};
// Naming ArrowClass as parent is what lets a square head pass the isA test in
// ArrowLineClass::RestoreObject.
const ZMClassInfo ArrowSquareClass::ClassInfo{"ArrowSquareClass", &ArrowClass::ClassInfo,
                                              [](ZMObjectClass* p) -> ZMObjectClass* { return new ArrowSquareClass(p); }};
const ZMClassInfo ArrowLineClass::ClassInfo{"ArrowLineClass", &ZMObjectClass::ClassInfo,
                                            [](ZMObjectClass* p) -> ZMObjectClass* { return new ArrowLineClass(p); }};
const ZMClassInfo ArrowLineSquareClass::ClassInfo{
    "ArrowLineSquareClass", &ArrowLineClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new ArrowLineSquareClass(p); }};
const ZMClassInfo CoordinateSystemClass::ClassInfo{
    "CoordinateSystemClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new CoordinateSystemClass(p); }};
const ZMClassInfo Line3DClass::ClassInfo{"Line3DClass", &ZMObjectClass::ClassInfo,
                                         [](ZMObjectClass* p) -> ZMObjectClass* { return new Line3DClass(p); }};

ArrowClass::ArrowClass(ZMObjectClass* owner) : ZMSelectableObjectClass(owner)
{
    ZMObjectClass::SetColor(Blue);
}

// An unchanged value returns before SetModified, so setting the same size again causes no further
// work. The other size setters follow the same pattern.
void ArrowClass::SetDiameter(int mm)
{
    if (mm == saveRec.Diameter)
        return;
    saveRec.Diameter = mm;
    SetModified();
}

void ArrowClass::SetLength(int mm)
{
    if (mm == saveRec.Length)
        return;
    saveRec.Length = mm;
    SetModified();
}

// Cuts the text to what the record can store. The symbol is no part of the outline, so SetModified
// is not called.
void ArrowClass::SetSymbol(const QByteArray& text)
{
    saveRec.Symbol = text.left(ArrowSaveDataType::SymbolLength);
}

void ArrowClass::AddFacePoint(const TPoint3D& point)
{
    p_FacePoints.add(new FacePoint1Class(this, point));
}

// Goes from 360 down to 0 degrees in steps of 10, giving 37 points whose last repeats the first
// and closes the ring. For a diameter of 40, 360 degrees gives (0, 0, 0.02) and 270 gives (0,
// -0.02, 0).
void ArrowClass::addRoundOutline(int diameter)
{
    for (int a = 360; a >= 0; a -= 10)
        AddFacePoint(mm(0, KelvraCompMath::DSin(a) * diameter / 2.0, KelvraCompMath::DCos(a) * diameter / 2.0));
}

void ArrowClass::RecalculateDrawingPoints()
{
    // Without clearing, every rebuild would add another ring to the old one.
    p_FacePoints.clear();
    addRoundOutline(saveRec.Diameter);
    setCalculated(true);
}

void ArrowClass::SetModified()
{
    ZMObjectClass::SetModified();
}

void ArrowClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    startDrawing();
    SetOpenGLColor(color());
    if (!calculated())
        RecalculateDrawingPoints();
    glPushMatrix();
    const int n = p_FacePoints.count();
    // The tip lies one length along X, so 40 mm gives 0.04. It is passed twice below because each
    // side of the cone is a quad with two equal corners.
    const TPoint3D apex{saveRec.Length / 1000.0, 0, 0};
    glBegin(GL_TRIANGLES);
    polygonAsTriangles(p_FacePoints, true, 0);
    for (int i = 1; i < n; ++i)
        quadAsTriangles(p_FacePoints.GetItem(i)->Point(), p_FacePoints.GetItem(i + 1)->Point(), apex, apex);
    glEnd();
    glPopMatrix();
}

void ArrowClass::SaveIt(ZMStreamWriter& out)
{
    ZMSelectableObjectClass::SaveIt(out);
    writeRecord(out, saveRec);
}

void ArrowClass::RestoreIt(ZMStreamReader& in)
{
    ZMSelectableObjectClass::RestoreIt(in);
    checkSize(in, ArrowSaveDataType::Size, "ArrowClass");
    saveRec.Diameter = in.readInt32();
    saveRec.Length = in.readInt32();
    saveRec.Symbol = readShortString(in, ArrowSaveDataType::SymbolLength);
    // The fields were set directly and not through the setters, so the outline must be marked for
    // rebuilding here.
    setCalculated(false);
}

void ArrowSquareClass::SetWidth(int mm)
{
    if (mm == squareRec.Width)
        return;
    squareRec.Width = mm;
    SetModified();
}

void ArrowSquareClass::SetDepth(int mm)
{
    if (mm == squareRec.Depth)
        return;
    squareRec.Depth = mm;
    SetModified();
}

void ArrowSquareClass::RecalculateDrawingPoints()
{
    p_FacePoints.clear();
    addRoundOutline(saveRec.Diameter);
    const double d = squareRec.Depth;
    AddFacePoint(mm(0, 0, 0));
    AddFacePoint(mm(0, 0, -d));
    AddFacePoint(mm(0, d, -d / 2));
    AddFacePoint(mm(0, 0, 0));
    setCalculated(true);
}

void ArrowSquareClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    // Calls the selectable base directly, since ArrowClass::BuildOpenGL would draw its cone as
    // well.
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    startDrawing();
    SetOpenGLColor(color());
    if (!calculated())
        RecalculateDrawingPoints();
    glPushMatrix();
    glRotated(90, 0, 1, 0);
    // Centres the prism along its length and brings the tip edge to the origin: the tip's Y of one
    // depth and Z of minus half a depth both cancel out. The base then lies one depth below, which
    // DrawArrow of the bar relies on.
    glTranslated(-saveRec.Length / 2000.0, -squareRec.Depth / 1000.0, squareRec.Depth / 2000.0);
    extrude(p_FacePoints, saveRec.Length / 1000.0);
    glPopMatrix();
}

void ArrowSquareClass::SaveIt(ZMStreamWriter& out)
{
    ArrowClass::SaveIt(out);
    writeRecord(out, squareRec);
}

void ArrowSquareClass::RestoreIt(ZMStreamReader& in)
{
    // The base part must be read first, since SaveIt wrote ArrowClass's record ahead of this one.
    ArrowClass::RestoreIt(in);
    checkSize(in, ArrowSquareSaveDataType::Size, "ArrowSquareClass");
    squareRec.Width = in.readInt32();
    squareRec.Depth = in.readInt32();
}

// ---------------------------------------------------------------- shaft

ArrowLineClass::ArrowLineClass(ZMObjectClass* owner)
    : ZMSelectableObjectClass(owner), p_Arrow(std::make_unique<ArrowClass>(this))
{
    // Names the base version on purpose of scope: this colours the line alone, and the head made
    // above has already set the same colour in its own constructor.
    ZMObjectClass::SetColor(Blue);
}

ArrowLineClass::~ArrowLineClass() = default;

// Makes this line the parent of the new head and destroys the old one. The head must not be null,
// as it is used at once.
void ArrowLineClass::replaceArrow(std::unique_ptr<ArrowClass> head)
{
    head->setParent(this);
    p_Arrow = std::move(head);
}

void ArrowLineClass::SetLength(int mm)
{
    if (mm == saveRec.Length)
        return;
    saveRec.Length = mm;
    SetModified();
}

void ArrowLineClass::SetDiameter(int mm)
{
    if (mm == saveRec.Diameter)
        return;
    saveRec.Diameter = mm;
    // The head is kept twice as wide as the shaft and as long as it is wide: a 20 mm shaft gets a
    // head of 40 by 40. Any size set on the head earlier is overwritten.
    p_Arrow->SetDiameter(2 * mm);
    p_Arrow->SetLength(2 * mm);
    SetModified();
}

void ArrowLineClass::SetOrigin(const TPoint3D& value)
{
    if (value == saveRec.Origin)
        return;
    saveRec.Origin = value;
    SetModified();
}

void ArrowLineClass::SetAngles(const TPoint3D& value)
{
    if (value == saveRec.Angles)
        return;
    saveRec.Angles = value;
    SetModified();
}

// The head draws with its own colour, so it has to be given the new one too.
void ArrowLineClass::SetColor(quint32 value)
{
    ZMSelectableObjectClass::SetColor(value);
    p_Arrow->SetColor(value);
}

void ArrowLineClass::AddFacePoint(const TPoint3D& point)
{
    p_FacePoints.add(new FacePoint1Class(this, point));
}

void ArrowLineClass::RecalculateDrawingPoints()
{
    p_FacePoints.clear();
    for (int a = 360; a >= 0; a -= 10)
        AddFacePoint(mm(0, KelvraCompMath::DSin(a) * saveRec.Diameter / 2.0, KelvraCompMath::DCos(a) * saveRec.Diameter / 2.0));
    setCalculated(true);
}

// Shaft plus cone, so 300 mm with a 40 mm head gives 340.
int ArrowLineClass::GetTotalLength() const
{
    return p_Arrow->length() + saveRec.Length;
}

void ArrowLineClass::DrawArrow(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    glPushMatrix();
    // Moves to the far end of the shaft, where the flat base of the head belongs.
    glTranslated(saveRec.Length / 1000.0, 0, 0);
    p_Arrow->BuildOpenGL(control, viewOptions);
    glPopMatrix();
}

// Does nothing for a round shaft, whose ring is already centred on the axis. ArrowLineSquareClass
// overrides it to centre its bar.
void ArrowLineClass::AdjustLocalPosition() { }

void ArrowLineClass::Set3DColor(const ViewOptionsClass& viewOptions)
{
    SetOpenGLColor(Get3DColor(viewOptions));
}

quint32 ArrowLineClass::Get3DColor(const ViewOptionsClass&) const
{
    return color();
}

// Fixes the order of drawing and leaves the varying steps to overridable methods: Set3DColor,
// RecalculateDrawingPoints, AdjustLocalPosition and DrawArrow. Origin and angles are not applied
// here, so the caller places the line, as ComplexMemberProfileClass does for supports.
void ArrowLineClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    startDrawing();
    Set3DColor(viewOptions);
    if (!calculated())
        RecalculateDrawingPoints();
    glPushMatrix();
    // This inner matrix keeps the shift from AdjustLocalPosition away from the head, which starts
    // again from the axis.
    glPushMatrix();
    AdjustLocalPosition();
    extrude(p_FacePoints, saveRec.Length / 1000.0);
    glPopMatrix();
    DrawArrow(control, viewOptions);
    glPopMatrix();
}

void ArrowLineClass::SaveIt(ZMStreamWriter& out)
{
    ZMSelectableObjectClass::SaveIt(out);
    writeRecord(out, saveRec);
}

void ArrowLineClass::SaveObjects(ZMStreamWriter& out)
{
    // The head is written as a child, ahead of those of the base class, and comes back through
    // RestoreObject.
    p_Arrow->SaveIt(out);
    ZMSelectableObjectClass::SaveObjects(out);
}

void ArrowLineClass::RestoreIt(ZMStreamReader& in)
{
    ZMSelectableObjectClass::RestoreIt(in);
    checkSize(in, ArrowLineSaveDataType::Size, "ArrowLineClass");
    // Set directly and not through SetDiameter, so the head's size is left to its own saved
    // record.
    saveRec.Length = in.readInt32();
    saveRec.Diameter = in.readInt32();
    saveRec.Origin = readPoint(in);
    saveRec.Angles = readPoint(in);
    setCalculated(false);
}

void ArrowLineClass::RestoreObject(std::unique_ptr<ZMObjectClass> child)
{
    // Takes any head whose class derives from ArrowClass in place of the current one. Null and
    // other children go on to the base class.
    if (child && child->isA(ArrowClass::ClassInfo)) {
        replaceArrow(std::unique_ptr<ArrowClass>(static_cast<ArrowClass*>(child.release())));
        return;
    }
    ZMSelectableObjectClass::RestoreObject(std::move(child));
}

void ArrowLineClass::SetModified()
{
    ZMObjectClass::SetModified();
}

// ---------------------------------------------------------------- bar

ArrowLineSquareClass::ArrowLineSquareClass(ZMObjectClass* owner) : ArrowLineClass(owner)
{
    // The base constructor has already made a round head. It is swapped for a square one, which
    // has the depth that the length and placement code below needs, and then given the line's
    // colour.
    replaceArrow(std::make_unique<ArrowSquareClass>(this));
    p_Arrow->SetColor(color());
}

void ArrowLineSquareClass::SetWidth(int mm)
{
    if (mm == squareRec.Width)
        return;
    squareRec.Width = mm;
    SetModified();
}

void ArrowLineSquareClass::SetDepth(int mm)
{
    if (mm == squareRec.Depth)
        return;
    squareRec.Depth = mm;
    SetModified();
}

void ArrowLineSquareClass::SetWithArrow(bool value)
{
    if (value == squareRec.WithArrow)
        return;
    squareRec.WithArrow = value;
    SetModified();
}

// Neither the outline nor the colour depends on the row, so no SetModified is needed.
void ArrowLineSquareClass::SetRowNumber(int value)
{
    squareRec.RowNumber = value;
}

void ArrowLineSquareClass::SetIsPrimary(bool value)
{
    if (value == squareRec.isPrimary)
        return;
    squareRec.isPrimary = value;
    SetModified();
}

void ArrowLineSquareClass::RecalculateDrawingPoints()
{
    // The base call clears the list and adds the ring, so it must come before the rectangle's
    // points. Those start and end at the origin to close the outline.
    ArrowLineClass::RecalculateDrawingPoints();
    const double w = squareRec.Width;
    const double d = squareRec.Depth;
    AddFacePoint(mm(0, 0, 0));
    AddFacePoint(mm(0, 0, -w));
    AddFacePoint(mm(0, d, -w));
    AddFacePoint(mm(0, d, 0));
    AddFacePoint(mm(0, 0, 0));
    setCalculated(true);
}

// The head counts only when it is drawn, and by its depth, because it is turned to point along X:
// a 300 mm bar with a head of depth 100 is 400 long, or 300 without it.
int ArrowLineSquareClass::GetTotalLength() const
{
    return squareRec.WithArrow ? head()->depth() + saveRec.Length : saveRec.Length;
}

void ArrowLineSquareClass::DrawArrow(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    if (!squareRec.WithArrow)
        return;
    glPushMatrix();
    // The head has its tip at the origin and its base one depth below. Moving to bar length plus
    // depth and turning -90 degrees about Z points the tip along +X, so a 300 mm bar with depth
    // 100 has its head from 0.3 to 0.4.
    glTranslated((head()->depth() + saveRec.Length) / 1000.0, 0, 0);
    glRotated(-90, 0, 0, 1);
    p_Arrow->BuildOpenGL(control, viewOptions);
    glPopMatrix();
}

void ArrowLineSquareClass::AdjustLocalPosition()
{
    // The rectangle runs from 0 to the depth in Y and from 0 to minus the width in Z, so half of
    // each brings its centre onto the axis.
    glTranslated(0, -squareRec.Depth / 2000.0, squareRec.Width / 2000.0);
}

// Widens the base volume to the centred bar. Dividing by 2000 gives half a size in metres, so a
// depth of 200 reaches from -0.1 to 0.1, while X runs from 0 to the full length including a drawn
// head.
TDoubleVolume ArrowLineSquareClass::GetBoundingVolume() const
{
    TDoubleVolume v = ArrowLineClass::GetBoundingVolume();
    v.top = std::max(v.top, squareRec.Depth / 2000.0);
    v.right = std::max(v.right, GetTotalLength() / 1000.0);
    v.back = std::min(v.back, -squareRec.Width / 2000.0);
    v.bottom = std::min(v.bottom, -squareRec.Depth / 2000.0);
    v.left = std::min(v.left, 0.0);
    v.front = std::max(v.front, squareRec.Width / 2000.0);
    return v;
}

void ArrowLineSquareClass::Set3DColor(const ViewOptionsClass& viewOptions)
{
    const quint32 c = Get3DColor(viewOptions);
    SetOpenGLColor(c);
    // The head reads its own colour when drawn, so it must get this one before DrawArrow runs.
    p_Arrow->SetColor(c);
}

// The object's own colour is used for primary bars only; the others turn red.
quint32 ArrowLineSquareClass::Get3DColor(const ViewOptionsClass&) const
{
    return squareRec.isPrimary ? color() : Red;
}

void ArrowLineSquareClass::SaveIt(ZMStreamWriter& out)
{
    ArrowLineClass::SaveIt(out);
    writeRecord(out, squareRec);
}

void ArrowLineSquareClass::RestoreIt(ZMStreamReader& in)
{
    ArrowLineClass::RestoreIt(in);
    checkSize(in, ArrowLineSquareSaveDataType::Size, "ArrowLineSquareClass");
    squareRec.Width = in.readInt32();
    squareRec.Depth = in.readInt32();
    squareRec.WithArrow = in.readBool();
    // Passes over the padding that writeRecord puts after the bool.
    in.skip(3);
    squareRec.RowNumber = in.readInt32();
    squareRec.isPrimary = in.readBool();
    in.skip(3);
}

void ArrowLineSquareClass::RestoreObject(std::unique_ptr<ZMObjectClass> child)
{
    ArrowLineClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------- coordinate system

CoordinateSystemClass::CoordinateSystemClass(ZMObjectClass* owner)
    : ZMSelectableObjectClass(owner), p_XArrowLine(std::make_unique<ArrowLineClass>(this)),
      p_YArrowLine(std::make_unique<ArrowLineClass>(this)), p_ZArrowLine(std::make_unique<ArrowLineClass>(this))
{
    p_XArrowLine->SetColor(Red);
    p_XArrowLine->arrow()->SetSymbol("x");
    p_YArrowLine->SetColor(Blue);
    p_YArrowLine->arrow()->SetSymbol("y");
    // Only stored: BuildOpenGL below turns the Y and Z axes itself and doesn't read these angles.
    p_YArrowLine->SetAngles(TPoint3D{0, 0, 90});
    p_ZArrowLine->SetColor(Teal);
    p_ZArrowLine->arrow()->SetSymbol("z");
    p_ZArrowLine->SetAngles(TPoint3D{0, 90, 0});
}

CoordinateSystemClass::~CoordinateSystemClass() = default;

// Passes the thickness to all three axes, each of which resizes its own head.
// ComplexMemberProfileClass calls this on every draw, so the early return saves repeated updates.
void CoordinateSystemClass::SetDiameter(int mm)
{
    if (mm == saveRec.Diameter)
        return;
    saveRec.Diameter = mm;
    p_XArrowLine->SetDiameter(mm);
    p_YArrowLine->SetDiameter(mm);
    p_ZArrowLine->SetDiameter(mm);
    SetModified();
}

void CoordinateSystemClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    const double s = 8 * control.GetDotSize();
    glEnable(GL_POLYGON_SMOOTH);
    glEnable(GL_COLOR_MATERIAL);
    glPushMatrix();
    // The X arrow is left out of 2D drawing.
    if (!viewOptions.options().Draw2D) {
        glPushMatrix();
        p_XArrowLine->BuildOpenGL(control, viewOptions);
        glPopMatrix();
    }
    glPushMatrix();
    glRotated(90, 0, 0, 1);
    p_YArrowLine->BuildOpenGL(control, viewOptions);
    glPopMatrix();
    glPushMatrix();
    // -90 degrees about Y takes the arrow from +X to +Z; +90 would point it to -Z.
    glRotated(-90, 0, 1, 0);
    p_ZArrowLine->BuildOpenGL(control, viewOptions);
    glPopMatrix();

    glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    SetOpenGLColor(0);
    SetTextMode(true);
    // Each label sits one character size beyond the axis length: 1000 mm with a dot size of 0.002
    // gives 1 + 0.016 = 1.016.
    const TPoint3D at[3] = {{lengthX() / 1000.0 + s, 0, 0}, {0, lengthY() / 1000.0 + s, 0}, {0, 0, lengthZ() / 1000.0 + s}};
    const ArrowLineClass* axes[3] = {p_XArrowLine.get(), p_YArrowLine.get(), p_ZArrowLine.get()};
    for (int i = 0; i < 3; ++i) {
        glPushMatrix();
        glTranslated(at[i].X, at[i].Y, at[i].Z);
        DrawFrontCharacter(control, axes[i]->arrow()->symbol(), s);
        glPopMatrix();
    }
    // Text mode has to be off again before other geometry is drawn.
    SetTextMode(false);
    glPopMatrix();
}

void CoordinateSystemClass::SaveIt(ZMStreamWriter& out)
{
    ZMSelectableObjectClass::SaveIt(out);
    writeRecord(out, saveRec);
}

void CoordinateSystemClass::SaveObjects(ZMStreamWriter& out)
{
    // The order X, Y, Z is what identifies the axes in the stream, as RestoreObject goes by
    // position alone.
    p_XArrowLine->SaveIt(out);
    p_YArrowLine->SaveIt(out);
    p_ZArrowLine->SaveIt(out);
    ZMSelectableObjectClass::SaveObjects(out);
}

void CoordinateSystemClass::RestoreIt(ZMStreamReader& in)
{
    // Reset before the children arrive, so that restoring the same object again starts at the X
    // axis.
    p_RestoreIndex = 1;
    ZMSelectableObjectClass::RestoreIt(in);
    checkSize(in, CoordinateSystemSaveDataType::Size, "CoordinateSystemClass");
    saveRec.Diameter = in.readInt32();
}

// Assigns incoming axes by count: the first becomes X, the second Y and the third Z, each
// replacing the one the constructor made. Children that are not arrow lines go to the base class
// and don't advance the count.
void CoordinateSystemClass::RestoreObject(std::unique_ptr<ZMObjectClass> child)
{
    if (child && child->isA(ArrowLineClass::ClassInfo)) {
        std::unique_ptr<ArrowLineClass> axis(static_cast<ArrowLineClass*>(child.release()));
        axis->setParent(this);
        switch (p_RestoreIndex) {
        case 1:
            p_XArrowLine = std::move(axis);
            break;
        case 2:
            p_YArrowLine = std::move(axis);
            break;
        case 3:
            p_ZArrowLine = std::move(axis);
            break;
        default:
            break; // a fourth axis is dropped
        }
        ++p_RestoreIndex;
        return;
    }
    ZMSelectableObjectClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------- line

void Line3DClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    glPushMatrix();
    glBegin(GL_LINES);
    // Nodes are in millimetres and are scaled to metres like the other shapes.
    vertex(ScalePoint(p_Node1, 0.001));
    vertex(ScalePoint(p_Node2, 0.001));
    glEnd();
    glPopMatrix();
}

// ---------------------------------------------------------------- registration

void registerViewerClasses()
{
    // A static local is initialised once, so repeated calls register nothing twice.
    static const bool registered = [] {
        ViewOptions::registerViewOptionsClass();
        ZMObjectClass::RegisterClass(ArrowClass::ClassInfo);
        ZMObjectClass::RegisterClass(ArrowLineClass::ClassInfo);
        ZMObjectClass::RegisterClass(CoordinateSystemClass::ClassInfo);
        registerProfileClasses();
        return true;
    }();
    (void)registered;
}

} // namespace KelvraCompOutPutDialogs
