/*
 * Draws one member profile together with its local axes and its support symbols. BuildOpenGL
 * drives the rest: it sets the axis thickness from the control's dot size, refreshes the axis
 * lengths through Recalculate while the profile is not yet calculated, then draws the axes, the
 * supports and the profile. The axes are drawn before the member's rotation and offset are
 * applied, while supports and profile share that moved frame. Stored sizes are in millimetres and
 * are divided by 1000 for drawing.
 */
#include "legacy/KelvraCompOutPutDialogs/ComplexMemberProfile.h"

#include "core/maths/RealToInt.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "model/objects/ViewOptionsClass.h"

#include <GL/gl.h>

#include <algorithm>

namespace KelvraCompOutPutDialogs {

const ZMClassInfo ComplexMemberProfileClass::ClassInfo{
    "ComplexMemberProfileClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new ComplexMemberProfileClass(p); }};

ComplexMemberProfileClass::ComplexMemberProfileClass(ZMObjectClass* owner)
    : ZMSelectableObjectClass(owner), p_CoordinateSystem(std::make_unique<CoordinateSystemClass>(this))
{
}

ComplexMemberProfileClass::~ComplexMemberProfileClass() = default;

// The index starts at 1, as in the loop in BuildOpenGL. The cast holds because addSupport, which
// fills the list, accepts no other type.
ArrowLineSquareClass* ComplexMemberProfileClass::GetSupport(int index) const
{
    return static_cast<ArrowLineSquareClass*>(p_SupportList.GetItem(index));
}

// Takes over the support and makes this object its parent; null is ignored. After release() the
// list has the only pointer to it.
void ComplexMemberProfileClass::addSupport(std::unique_ptr<ArrowLineSquareClass> support)
{
    if (!support)
        return;
    support->setParent(this);
    p_SupportList.add(support.release());
}

bool ComplexMemberProfileClass::Recalculated() const
{
    return p_SimpleMemberProfile && p_SimpleMemberProfile->calculated();
}

// Reads the axis diameter first, so SetDiameter has to run before this. X gets the full extent, Y
// and Z half of theirs, each plus one diameter: with a diameter of 40, an extent of 3 along X
// gives 3040, and a height of 0.3 gives 150 + 40 = 190.
void ComplexMemberProfileClass::Recalculate()
{
    const TDoubleVolume v = GetBoundingVolume();
    const int d = p_CoordinateSystem->diameter();
    const auto mm = [](double units) { return RealToInt::roundToInt(units * 1000); };
    p_CoordinateSystem->SetLengthX(mm(v.right - v.left) + d);
    p_CoordinateSystem->SetLengthY(mm((v.top - v.bottom) / 2) + d);
    p_CoordinateSystem->SetLengthZ(mm((v.front - v.back) / 2) + d);
}

// Joins the base volume with the profile's, taking the larger top, right and front and the smaller
// bottom, left and back. Supports and axes don't count towards it.
TDoubleVolume ComplexMemberProfileClass::GetBoundingVolume() const
{
    TDoubleVolume v = ZMSelectableObjectClass::GetBoundingVolume();
    if (!p_SimpleMemberProfile)
        return v;
    const TDoubleVolume p = p_SimpleMemberProfile->GetBoundingVolume();
    v.top = std::max(v.top, p.top);
    v.left = std::min(v.left, p.left);
    v.front = std::max(v.front, p.front);
    v.bottom = std::min(v.bottom, p.bottom);
    v.right = std::max(v.right, p.right);
    v.back = std::min(v.back, p.back);
    return v;
}

void ComplexMemberProfileClass::drawSupportLabel(TKELVRAOpenGLControl& control, ArrowLineSquareClass& support,
                                                 double size)
{
    const TDoubleVolume v = support.GetBoundingVolume();
    SetOpenGLColor(0);
    SetTextMode(true);
    glPushMatrix();
    glTranslated(0, -size / 2, size / 2 + v.front);
    // These three turns are the exact inverse of turning by Y, then Z, then X, so the text stays
    // upright under a member placed that way. Changing their order breaks this.
    glRotated(-p_Angles.X, 1, 0, 0);
    glRotated(-p_Angles.Z, 0, 0, 1);
    glRotated(-p_Angles.Y, 0, 1, 0);
    DrawFrontCharacter(control, support.name().toLatin1(), size);
    glPopMatrix();
    SetTextMode(false);
}

void ComplexMemberProfileClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    const double s = 8 * control.GetDotSize();
    if (!p_SimpleMemberProfile)
        return;
    p_CoordinateSystem->SetDiameter(RealToInt::roundToInt(2000 * control.GetDotSize()));
    if (!p_SimpleMemberProfile->calculated())
        Recalculate();
    const ViewOptionsSaveDataType& o = viewOptions.options();
    if (o.ShowCoordinateSystem)
        p_CoordinateSystem->BuildOpenGL(control, viewOptions);
    glPushMatrix();
    // Rotation comes first, so the offset below follows the turned axes. Dividing by 2000 converts
    // to metres and halves: a depth of 200 moves the profile by 0.1.
    glRotated(-p_SimpleMemberProfile->memberRotation(), 1, 0, 0);
    glTranslated(0, -p_SimpleMemberProfile->translateDepth() / 2000, p_SimpleMemberProfile->translateWidth() / 2000);
    if (o.ShowSupports) {
        for (int i = 1; i <= GetNumberOfSupports(); ++i) {
            ArrowLineSquareClass& support = *GetSupport(i);
            const TPoint3D origin = ScalePoint(support.origin(), 0.001);
            const TPoint3D angles = support.angles();
            glPushMatrix();
            glTranslated(origin.X, origin.Y, origin.Z);
            glRotated(angles.Z, 0, 0, 1);
            glRotated(angles.Y, 0, 1, 0);
            glRotated(angles.X, 1, 0, 0);
            // A support is drawn from 0 towards +X, so stepping back by its total length puts its
            // far end on the origin point: 400 mm in all gives -0.4.
            glTranslated(-support.totalLength() / 1000.0, 0, 0);
            if (support.visible())
                support.BuildOpenGL(control, viewOptions);
            glPopMatrix();
            // The label starts from a fresh matrix, at the support's origin but without its angles
            // and step back.
            glPushMatrix();
            glTranslated(origin.X, origin.Y, origin.Z);
            if (support.visible() && o.ShowSupportNumbers)
                drawSupportLabel(control, support, s);
            glPopMatrix();
        }
    }
    p_SimpleMemberProfile->BuildOpenGL(control, viewOptions);
    glPopMatrix();
}

} // namespace KelvraCompOutPutDialogs
