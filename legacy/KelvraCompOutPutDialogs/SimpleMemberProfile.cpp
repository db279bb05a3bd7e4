/*
 * Draws a member section by extruding an outline along X, once per piece, and then draws its
 * additional profiles around it. Sizes are kept in mm and scaled by 0.001 for drawing. BuildOpenGL
 * asks RecalculateDrawingPoints for a new outline when the old one is out of date, places each
 * piece, and has emitGeometry draw it. A generation counter raised with each outline change tells
 * emitGeometry when its stored face triangles must be made again.
 */
#include "legacy/KelvraCompOutPutDialogs/SimpleMemberProfile.h"

#include "core/maths/RealToInt.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/SteelMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/ViewerTessellator.h"
#include "model/objects/ViewOptionsClass.h"

#include <QFileInfo>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KelvraCompOutPutDialogs {

// The last entry is a factory, which lets PastePropertiesTo create a profile of the right class
// from its class information alone.
const ZMClassInfo SimpleMemberProfileClass::ClassInfo{
    "SimpleMemberProfileClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new SimpleMemberProfileClass(p); }};

SimpleMemberProfileClass::SimpleMemberProfileClass(ZMObjectClass* owner) : ZMSelectableObjectClass(owner)
{
    ZMObjectClass::SetColor(0xFF0000);
}

SimpleMemberProfileClass::~SimpleMemberProfileClass() = default;

void SimpleMemberProfileClass::SetDepth(double mm)
{
    // An unchanged value returns before SetModified, so repeating a setting does not mark the
    // profile as changed.
    if (mm == p_Depth)
        return;
    p_Depth = mm;
    SetModified();
}

void SimpleMemberProfileClass::SetWidth(double mm)
{
    if (mm == p_Width)
        return;
    p_Width = mm;
    SetModified();
}

void SimpleMemberProfileClass::SetNumberOf(int n)
{
    if (n == p_NumberOf)
        return;
    p_NumberOf = n;
    SetModified();
}

void SimpleMemberProfileClass::SetMemberLength(double mm)
{
    if (mm == p_Length)
        return;
    p_Length = mm;
    // The additional profiles follow this length, but only when it changes; adding a profile does
    // not pass it on.
    for (SimpleMemberProfileClass* p : p_AdditionalProfiles.items())
        p->SetMemberLength(mm);
    SetModified();
}

void SimpleMemberProfileClass::SetModified()
{
    ZMObjectClass::SetModified();
}

void SimpleMemberProfileClass::AddFacePoint(const TPoint3D& point)
{
    // Without this, emitGeometry would go on drawing the triangles of the old outline.
    ++m_outlineGeneration;
    p_FacePoints.add(new FacePoint1Class(this, point));
}

void SimpleMemberProfileClass::AddBackFacePoint(const TPoint3D& point)
{
    ++m_outlineGeneration;
    p_FacePoints1.add(new FacePoint1Class(this, point));
}

void SimpleMemberProfileClass::addOutline(double z, double y)
{
    // One point goes to both faces, which keeps the two lists in step for the side walls. With a
    // length of 3000, z -50 and y 200 give (0, 0.2, -0.05) and (3, 0.2, -0.05).
    AddFacePoint(TPoint3D{0, y * 0.001, z * 0.001});
    AddBackFacePoint(TPoint3D{p_Length * 0.001, y * 0.001, z * 0.001});
}

void SimpleMemberProfileClass::AddAdditionalProfiles(SimpleMemberProfileClass* profile)
{
    // Only the pointer is kept, so the caller must keep the profile alive as long as this one uses
    // it.
    if (profile)
        p_AdditionalProfiles.add(profile);
}

void SimpleMemberProfileClass::adoptAdditionalProfile(std::unique_ptr<SimpleMemberProfileClass> profile)
{
    if (!profile)
        return;
    // Listed before the move, because the move leaves the unique_ptr empty.
    p_AdditionalProfiles.add(profile.get());
    m_ownedAdditional.push_back(std::move(profile));
}

bool SimpleMemberProfileClass::GetHasDXF() const
{
    return !p_DXFFileName.isEmpty() && QFileInfo::exists(p_DXFFileName);
}

double SimpleMemberProfileClass::GetTotalDepth() const
{
    // Pieces stack along their smaller dimension, by the same test as in piecePlacement, and the
    // two must agree. Two pieces 100 wide and 50 deep with a gap of 5 are 105 deep in total and
    // still 100 wide.
    if (p_Width >= p_Depth)
        return p_Depth * p_NumberOf + (p_NumberOf - 1) * p_Gap;
    return p_Depth;
}

double SimpleMemberProfileClass::GetTotalWidth() const
{
    if (p_Width >= p_Depth)
        return p_Width;
    return p_Width * p_NumberOf + (p_NumberOf - 1) * p_Gap;
}

namespace {

// What a flipped additional profile gives up of its width.
double flipAllowance(const SimpleMemberProfileClass& p)
{
    if (!p.flip())
        return 0;
    return p.rotateXAxis() ? p.depth() : p.width();
}

} // namespace

double SimpleMemberProfileClass::GetTranslateDepth() const
{
    const double td = GetTotalDepth();
    double a = 0;
    double b = 0;
    for (const SimpleMemberProfileClass* p : p_AdditionalProfiles.items()) {
        if (p->yOffset() >= 0 && p->yOffset() + p->depth() > td)
            a = std::max(a, p->yOffset() + (p->rotateXAxis() ? p->width() : p->depth()) - td);
        if (p->yOffset() < 0)
            b = std::min(b, p->yOffset());
    }
    // This is the top end plus the bottom end, twice the middle of the section and not its overall
    // depth. With a total depth of 200, one profile reaching 230 and another starting at -40, the
    // result is 200 + 30 - 40 = 190, and the middle lies at 95.
    return td + a + b;
}

double SimpleMemberProfileClass::GetTranslateWidth() const
{
    const double tw = GetTotalWidth();
    double a = 0;
    double b = 0;
    for (const SimpleMemberProfileClass* p : p_AdditionalProfiles.items()) {
        // A flipped profile reaches less far. With a total width of 100, a profile 40 wide at
        // offset 90 reaches 30 beyond it; flipped and not rotated, it gives up its 40 and adds
        // nothing.
        const double reach = p->xOffset() + p->width() - flipAllowance(*p) - tw;
        if (p->xOffset() >= 0 && reach > 0)
            a = std::max(a, reach);
        if (p->xOffset() < 0)
            b = std::min(b, p->xOffset());
    }
    return tw + a + b;
}

void SimpleMemberProfileClass::RecalculateDrawingPoints()
{
    // The gap is 2.5 % of the larger overall size, so a single 200 by 100 piece gives 5.
    p_Gap = RealToInt::roundHalfEvenToInt(std::max(GetTotalDepth(), GetTotalWidth()) * 0.025);
    // Both lists are emptied together so that an override can call this first and then add its
    // points afresh. The base adds none, so by itself it draws no faces or walls.
    p_FacePoints.clear();
    p_FacePoints1.clear();
    ++m_outlineGeneration;
}

void SimpleMemberProfileClass::Set3DColor(const ViewOptionsClass& viewOptions)
{
    quint32 c = Get3DColor(viewOptions);
    if (p_DrawTransparent)
        c = GetBrightColor(c);
    SetOpenGLColor(c);
}

quint32 SimpleMemberProfileClass::Get3DColor(const ViewOptionsClass&) const
{
    return 0xFF0000;
}

PiecePlacement SimpleMemberProfileClass::piecePlacement(int piece) const
{
    PiecePlacement placement;
    // Piece 1 stays at the origin. At 100 wide and 50 deep with a gap of 5, piece 3 moves up 2 *
    // 55 mm, or 0.11; a piece deeper than it is wide moves towards negative z instead.
    if (p_Width >= p_Depth)
        placement.translation = TPoint3D{0, (piece - 1) * (p_Depth + p_Gap) * 0.001, 0};
    else
        placement.translation = TPoint3D{0, 0, -(piece - 1) * (p_Width + p_Gap) * 0.001};
    return placement;
}

void SimpleMemberProfileClass::AdjustLocalPosition(int piece)
{
    const PiecePlacement placement = piecePlacement(piece);
    const TPoint3D& t = placement.translation;
    // OpenGL applies the last call to the vertices first, so the piece turns about its own origin
    // and is then moved. The matrix stays changed, so the caller has to push and pop it.
    glTranslated(t.X, t.Y, t.Z);
    if (placement.rotationAxis >= 0)
        glRotated(placement.rotationDegrees, placement.rotationAxis == 0 ? 1 : 0, placement.rotationAxis == 1 ? 1 : 0,
                  placement.rotationAxis == 2 ? 1 : 0);
}

void SimpleMemberProfileClass::SetDefaultLength()
{
    // A section 200 deep and 100 wide gets a length of 400.
    p_Length = 2 * std::max(GetTotalWidth(), GetTotalDepth());
    for (SimpleMemberProfileClass* p : p_AdditionalProfiles.items())
        p->SetMemberLength(p_Length);
}

void SimpleMemberProfileClass::PastePropertiesTo(SimpleMemberProfileClass& target) const
{
    // The target's own length is not copied, though the copied additional profiles do get theirs.
    // Those copies join any the target already has.
    target.SetDepth(p_Depth);
    target.SetWidth(p_Width);
    target.SetNumberOf(p_NumberOf);
    target.p_MemberRotation = p_MemberRotation;
    target.p_XOffset = p_XOffset;
    target.p_YOffset = p_YOffset;
    target.p_Flip = p_Flip;
    target.p_RotateXAxis = p_RotateXAxis;
    for (const SimpleMemberProfileClass* p : p_AdditionalProfiles.items()) {
        // A class name that is not registered falls back to the profile's own class information,
        // so it can still be copied.
        const ZMClassInfo* info = ZMObjectClass::GetClassReferenceByName(p->className());
        std::unique_ptr<ZMObjectClass> made(info ? info->create(nullptr) : p->classInfo().create(nullptr));
        // Checked before the cast below, which does no checking itself; an object of another kind
        // is deleted here.
        if (!made || !made->isA(SimpleMemberProfileClass::ClassInfo))
            continue;
        std::unique_ptr<SimpleMemberProfileClass> copy(static_cast<SimpleMemberProfileClass*>(made.release()));
        // Calls itself for the copy, so profiles nested inside an additional profile are copied as
        // well.
        p->PastePropertiesTo(*copy);
        copy->SetMemberLength(p->length());
        target.adoptAdditionalProfile(std::move(copy));
    }
}

TDoubleVolume SimpleMemberProfileClass::GetBoundingVolume() const
{
    TDoubleVolume v = ZMSelectableObjectClass::GetBoundingVolume();
    const double td = GetTotalDepth();
    const double tw = GetTotalWidth();
    // Dividing mm by 2000 gives half the size in drawing units, as the box is centred on the axis:
    // a depth of 200 runs from -0.1 to 0.1.
    v.top = std::max(v.top, td / 2000);
    v.right = std::max(v.right, p_Length / 1000);
    v.back = std::min(v.back, -tw / 2000);
    v.bottom = std::min(v.bottom, -td / 2000);
    v.left = std::min(v.left, 0.0);
    v.front = std::max(v.front, tw / 2000);
    for (const SimpleMemberProfileClass* p : p_AdditionalProfiles.items()) {
        const double s = flipAllowance(*p);
        // A and B are the full width and depth of a centred box that takes in this profile. With a
        // total width of 100 and no flip, an offset of -30 gives 130, so the box runs 0.065 each
        // way.
        const double A = p->xOffset() > 0 ? std::max(tw, p->xOffset() + p->width() - s) : tw - p->xOffset() + s;
        const double B = p->yOffset() > 0 ? std::max(td, p->yOffset() + p->depth()) : td - p->yOffset();
        v.front = std::max(v.front, A / 2000);
        v.back = -v.front;
        v.top = std::max(v.top, B / 2000);
        v.bottom = -v.top;
    }
    if (p_MemberRotation != 0) {
        // The box is widened to hold the turned section. At 90 degrees a front of 0.05 and a top
        // of 0.1 change places.
        const double r = p_MemberRotation * std::numbers::pi / 180;
        const double front = std::cos(r) * v.front + std::abs(v.top) * std::sin(r);
        const double top = std::cos(r) * v.top + std::abs(v.back) * std::sin(r);
        v.front = front;
        v.top = top;
        v.bottom = -top;
        v.back = -front;
    }
    return v;
}

namespace {

// The faces at x: their triangles inside the open glBegin(GL_TRIANGLES)
// (others = false), or whatever else the tessellator made (others = true).
void emitFaces(const std::vector<ViewerTessellator::Primitive>& faces, double x, bool others)
{
    for (const ViewerTessellator::Primitive& p : faces) {
        if ((p.mode == GL_TRIANGLES) == others)
            continue;
        // A glBegin may not sit inside another, so these primitives can only be drawn once the
        // shared triangle batch has ended.
        if (others)
            glBegin(p.mode);
        // The x comes from the caller and not from the stored vertex, so the same triangles serve
        // any length, including the 2-D slice.
        for (const TPoint3D& v : p.vertices)
            glVertex3d(x, v.Y, v.Z);
        if (others)
            glEnd();
    }
}

} // namespace

void SimpleMemberProfileClass::emitGeometry(bool twoD)
{
    const int n = p_FacePoints.count();
    const int nBack = p_FacePoints1.count();
    // the faces are tessellated again only when the outline was rebuilt
    if (m_tessellatedGeneration != m_outlineGeneration) {
        // Each face is a single contour. Under the odd winding rule, an area the outline encloses
        // twice is left as a hole.
        std::vector<std::vector<TPoint3D>> front(1);
        std::vector<std::vector<TPoint3D>> back(1);
        for (int i = 1; i <= n; ++i)
            front[0].push_back(p_FacePoints.GetItem(i)->Point());
        for (int i = 1; i <= nBack; ++i)
            back[0].push_back(p_FacePoints1.GetItem(i)->Point());
        m_frontFaces.clear();
        m_backFaces.clear();
        // a failed tessellation leaves what it made so far: that face is interrupted
        ViewerTessellator::tessellateInto(front, true, GLU_TESS_WINDING_ODD, m_frontFaces);
        ViewerTessellator::tessellateInto(back, false, GLU_TESS_WINDING_ODD, m_backFaces);
        // Recorded even if a tessellation failed, so it is not tried again at each draw but only
        // after the outline changes.
        m_tessellatedGeneration = m_outlineGeneration;
    }
    const double backX = p_Length * 0.001; // the length of this build (a 2-D slice is 1 mm)
    // both faces and the sides in one batch of triangles
    glBegin(GL_TRIANGLES);
    emitFaces(m_frontFaces, 0.0, false);
    emitFaces(m_backFaces, backX, false);
    const int m = twoD ? 0 : std::min(n, nBack);
    // Each wall joins a point to the next, and the last is not joined to the first. An outline
    // must therefore end on its starting point to be closed: a rectangle takes five points for
    // four walls.
    for (int b = 1; b < m; ++b) {
        const TPoint3D f1 = p_FacePoints.GetItem(b)->Point();
        const TPoint3D f2 = p_FacePoints.GetItem(b + 1)->Point();
        TPoint3D b1 = p_FacePoints1.GetItem(b)->Point();
        TPoint3D b2 = p_FacePoints1.GetItem(b + 1)->Point();
        // The stored x may date from a build at another length, so the current one replaces it
        // before the normal is worked out.
        b1.X = backX;
        b2.X = backX;
        // the quad (f1, f2, b2, b1) with its normal, as two triangles
        const TPoint3D normal = getNormal3D(f1, f2, b2);
        glNormal3d(normal.X, normal.Y, normal.Z);
        for (const TPoint3D* p : std::initializer_list<const TPoint3D*>{&f1, &f2, &b2, &f1, &b2, &b1})
            glVertex3d(p->X, p->Y, p->Z);
    }
    glEnd();
    emitFaces(m_frontFaces, 0.0, true);
    emitFaces(m_backFaces, backX, true);
}

void SimpleMemberProfileClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    // The 2-D view draws a slice 1 mm long by changing p_Length for the duration of this call. It
    // is set directly, as SetMemberLength would mark the profile as changed, and is put back at
    // the end.
    const double keptLength = p_Length;
    const bool twoD = p_Allow2DDrawing && viewOptions.options().Draw2D;
    if (twoD)
        p_Length = 1.0;
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POLYGON_SMOOTH);
    control.SetDrawSolid(viewOptions.options().DrawSolid);
    if (!GetHasDXF() && !calculated())
        RecalculateDrawingPoints();
    glPushMatrix();
    Set3DColor(viewOptions);
    for (int k = 1; k <= p_NumberOf; ++k) {
        // Each piece starts again from the member's own matrix; otherwise the placements would add
        // up from piece to piece.
        glPushMatrix();
        AdjustLocalPosition(k);
        emitGeometry(twoD);
        glPopMatrix();
    }
    glPopMatrix();
    for (SimpleMemberProfileClass* p : p_AdditionalProfiles.items()) {
        if (twoD)
            p->setLengthDirect(1.0);
        glPushMatrix();
        if (p->isA(CirculiarHollowSectionsClass::ClassInfo)) {
            // This class is shifted by half its depth both ways. With a depth of 100, an x offset
            // of 60 and a y offset of 80, it moves to y 0.03 and z -0.01.
            glTranslated(0, (p->yOffset() - p->depth() / 2) * 0.001, (p->depth() / 2 - p->xOffset()) * 0.001);
        } else {
            glTranslated(0, p->yOffset() * 0.001, -p->xOffset() * 0.001);
            if (p->flip()) {
                // The half turn below reverses y and z, so the profile is first moved by its depth
                // to bring it back into place. With a depth of 100 and no rotation, a point at y
                // 100 turns to -100 and ends at 0, while one at 0 ends at 100.
                if (p->rotateXAxis())
                    glTranslated(0, 0, p->depth() * 0.001);
                else
                    glTranslated(0, p->depth() * 0.001, 0);
                glRotated(180, 1, 0, 0);
            }
            // Called last, so it acts on the vertices first, before the flip and the offset.
            if (p->rotateXAxis())
                glRotated(90, 1, 0, 0);
        }
        p->BuildOpenGL(control, viewOptions);
        glPopMatrix();
        // Leaves the additional profile at this member's full length, also after a 2-D slice.
        p->setLengthDirect(keptLength);
    }
    p_Length = keptLength;
}

void registerProfileClasses()
{
    // The order is part of the stored file format, so a new class belongs at the end; inserting
    // one earlier would shift the numbers of those after it.
    for (const ZMClassInfo* info :
         {&SteelMemberProfileClass::ClassInfo, &EqualAnglesClass::ClassInfo, &UnEqualAnglesClass::ClassInfo,
          &UniversalBeamsClass::ClassInfo, &UniversalColumnsClass::ClassInfo, &ChannelsClass::ClassInfo,
          &CirculiarHollowSectionsClass::ClassInfo, &PurlinClass::ClassInfo,
          &RectangularHollowSectionsClass::ClassInfo, &SquareHollowSectionsClass::ClassInfo,
          &InvertTClass::ClassInfo, &MildSteelFlatPlatesClass::ClassInfo, &LSBSectionsClass::ClassInfo,
          &THSectionsClass::ClassInfo, &DXFSectionsClass::ClassInfo, &TimberGeneralClass::ClassInfo,
          &TimberRoundClass::ClassInfo, &TimberManufacturedClass::ClassInfo})
        ZMObjectClass::RegisterClass(*info);
}

} // namespace KelvraCompOutPutDialogs
