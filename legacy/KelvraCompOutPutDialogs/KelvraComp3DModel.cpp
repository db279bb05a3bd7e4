/*
 * Gathers the pieces of a designed member in lists, draws them with OpenGL and works out the
 * extent of that drawing on the CPU. The Add methods pass items to the lists and their profiles to
 * one shared store that keeps them alive. BuildOpenGL places items by translating and rotating the
 * GL matrix; GetBoundingVolume repeats the same steps on a Placement and collects the box corners
 * in an Extent. The two must change together, or the camera fit no longer matches the picture.
 * Node positions are in millimetres and are scaled to metres on the way to both.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraComp3DModel.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "model/member/TKelvracompData.h"
#include "model/objects/ViewOptionsClass.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace KelvraCompOutPutDialogs {

namespace {

// The matrix stack of the drawing, on the CPU, for the fitted extent.
class Placement {
public:
    Placement() { m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

    // Moves along the current local axes, as glTranslated does, because the shift is multiplied by
    // the rotation already held. After rotate(90, 2), translate(1, 0, 0) moves the origin to (0,
    // 1, 0).
    void translate(double x, double y, double z)
    {
        for (int r = 0; r < 3; ++r)
            m[idx(r, 3)] += m[idx(r, 0)] * x + m[idx(r, 1)] * y + m[idx(r, 2)] * z;
    }
    void translate(const TPoint3D& p) { translate(p.X, p.Y, p.Z); }

    // degrees about the axis 0 = X, 1 = Y, 2 = Z
    void rotate(double degrees, int axis)
    {
        const double c = KelvraCompMath::DCos(degrees);
        const double s = KelvraCompMath::DSin(degrees);
        // Taking the next two axes in cyclic order gives the same turning sense as glRotated. Axis
        // 1 gives a = 2 and b = 0, so a positive angle turns Z towards X.
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        for (int r = 0; r < 3; ++r) {
            // Both old values are read first, because column a is overwritten before column b is
            // computed.
            const double ca = m[idx(r, a)];
            const double cb = m[idx(r, b)];
            m[idx(r, a)] = ca * c + cb * s;
            m[idx(r, b)] = -ca * s + cb * c;
        }
    }

    TPoint3D apply(const TPoint3D& p) const
    {
        return TPoint3D{m[idx(0, 0)] * p.X + m[idx(0, 1)] * p.Y + m[idx(0, 2)] * p.Z + m[idx(0, 3)],
                        m[idx(1, 0)] * p.X + m[idx(1, 1)] * p.Y + m[idx(1, 2)] * p.Z + m[idx(1, 3)],
                        m[idx(2, 0)] * p.X + m[idx(2, 1)] * p.Y + m[idx(2, 2)] * p.Z + m[idx(2, 3)]};
    }

private:
    static constexpr int idx(int r, int c) { return r * 4 + c; }
    // Row-major, with the translation in column 3. OpenGL stores columns first, so the array does
    // not have the layout GL expects.
    std::array<double, 16> m{};
};

// The any flag tells an empty extent from one at the origin, so a model far from the origin does
// not get the origin pulled into its box.
struct Extent {
    bool any = false;
    TDoubleVolume v;

    void add(const TPoint3D& p)
    {
        if (!any) {
            v = TDoubleVolume{p.Y, p.X, p.Z, p.Y, p.X, p.Z};
            any = true;
            return;
        }
        v.top = std::max(v.top, p.Y);
        v.bottom = std::min(v.bottom, p.Y);
        v.left = std::min(v.left, p.X);
        v.right = std::max(v.right, p.X);
        v.front = std::max(v.front, p.Z);
        v.back = std::min(v.back, p.Z);
    }

    // After a rotation any corner may be the extreme one, so all eight are transformed. A flat box
    // with equal sides still counts; only reversed sides mean empty.
    void add(const Placement& at, const TDoubleVolume& local)
    {
        if (local.left > local.right || local.bottom > local.top || local.back > local.front)
            return; // nothing drawn
        for (const double x : {local.left, local.right})
            for (const double y : {local.bottom, local.top})
                for (const double z : {local.back, local.front})
                    add(at.apply(TPoint3D{x, y, z}));
    }
};

// Nodes, origins and offsets are in millimetres, the drawing is in metres: 2500 becomes 2.5.
TPoint3D units(const TPoint3D& mm)
{
    return ScalePoint(mm, 0.001);
}

void glTranslate(const TPoint3D& p)
{
    glTranslated(p.X, p.Y, p.Z);
}

} // namespace

const ZMClassInfo KelvraComp3DModelClass::ClassInfo{
    "KelvraComp3DModelClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* p) -> ZMObjectClass* { return new KelvraComp3DModelClass(p); }};

KelvraComp3DModelClass::KelvraComp3DModelClass(ZMObjectClass* owner)
    : ZMSelectableObjectClass(owner), p_CoordinateSystem(std::make_unique<CoordinateSystemClass>(this))
{
}

// m_profiles is declared last, so the default order of destruction would free it first, while list
// items still hold raw pointers into it.
KelvraComp3DModelClass::~KelvraComp3DModelClass()
{
    // the members point at the profiles: free them first
    p_MemberList.clear();
    p_RestraintList.clear();
    p_ReactionList.clear();
    m_profiles.clear();
}

namespace {

// Shared by the three Add methods that take a profile. A null item returns nullptr, and a profile
// handed in with it is destroyed on return. The item gets a raw pointer, which stays valid as the
// vector grows because only the unique_ptr moves, not the profile.
ComplexMemberProfileClass* adopt(ComplexMemberProfileListClass& list, ZMObjectClass* owner,
                                 std::vector<std::unique_ptr<SimpleMemberProfileClass>>& profiles,
                                 std::unique_ptr<ComplexMemberProfileClass> item,
                                 std::unique_ptr<SimpleMemberProfileClass> profile)
{
    if (!item)
        return nullptr;
    if (profile) {
        item->setSimpleMemberProfile(profile.get());
        profiles.push_back(std::move(profile));
    }
    item->setParent(owner);
    ComplexMemberProfileClass* raw = item.release();
    list.add(raw);
    return raw;
}

} // namespace

ComplexMemberProfileClass* KelvraComp3DModelClass::AddMember(std::unique_ptr<ComplexMemberProfileClass> member,
                                                             std::unique_ptr<SimpleMemberProfileClass> profile)
{
    return adopt(p_MemberList, this, m_profiles, std::move(member), std::move(profile));
}

ComplexMemberProfileClass* KelvraComp3DModelClass::AddRestraint(std::unique_ptr<ComplexMemberProfileClass> restraint,
                                                                std::unique_ptr<SimpleMemberProfileClass> profile)
{
    return adopt(p_RestraintList, this, m_profiles, std::move(restraint), std::move(profile));
}

ComplexMemberProfileClass* KelvraComp3DModelClass::AddReaction(std::unique_ptr<ComplexMemberProfileClass> reaction,
                                                               std::unique_ptr<SimpleMemberProfileClass> profile)
{
    return adopt(p_ReactionList, this, m_profiles, std::move(reaction), std::move(profile));
}

// Supports take no profile, so adopt is not needed; null is ignored and returns nullptr. The
// returned pointer is borrowed, since the model keeps the object.
ArrowLineSquareClass* KelvraComp3DModelClass::AddSupport(std::unique_ptr<ArrowLineSquareClass> support)
{
    if (!support)
        return nullptr;
    support->setParent(this);
    ArrowLineSquareClass* raw = support.release();
    p_SupportList.add(raw);
    return raw;
}

Line3DClass* KelvraComp3DModelClass::AddLine3D(std::unique_ptr<Line3DClass> line)
{
    if (!line)
        return nullptr;
    line->setParent(this);
    Line3DClass* raw = line.release();
    p_Line3DList.add(raw);
    return raw;
}

double KelvraComp3DModelClass::GetTotalLength() const
{
    double total = 0;
    for (int i = 1; i <= GetNumberOfMembers(); ++i) {
        const ComplexMemberProfileClass* m = GetMember(i);
        // Only row 1 counts, so further rows do not multiply the length: two rows of 3000 + 2000
        // give 5000, not 10000. A member without a profile adds nothing.
        if (m->rowNumber() == 1 && m->simpleMemberProfile())
            total += m->simpleMemberProfile()->length();
    }
    return total;
}

double KelvraComp3DModelClass::pitch() const
{
    return p_KelvracompData ? p_KelvracompData->GetPitch() : 0.0;
}

// Ignores the view options, so hiding restraints, supports or reactions does not change the
// extent. Local volumes are used unscaled and so have to be in drawing units already.
TDoubleVolume KelvraComp3DModelClass::GetBoundingVolume() const
{
    Extent extent;
    const double pitchDeg = pitch();
    Placement frame;
    if (!p_IsColumn)
        frame.rotate(pitchDeg, 2);
    for (int i = 1; i <= GetNumberOfMembers(); ++i) {
        const ComplexMemberProfileClass* m = GetMember(i);
        // A fresh copy of the frame for each item does the work of glPushMatrix and glPopMatrix,
        // so one item's placement does not leak into the next.
        Placement at = frame;
        at.translate(units(m->node1()));
        if (p_IsColumn)
            at.rotate(-90, 2);
        extent.add(at, m->GetBoundingVolume());
    }
    for (int i = 1; i <= GetNumberOfRestraints(); ++i) {
        const ComplexMemberProfileClass* r = GetRestraint(i);
        Placement at = frame;
        at.translate(units(r->node1()));
        at.translate(0, 0, -(r->simpleMemberProfile() ? r->simpleMemberProfile()->length() : 0.0) / 1000);
        at.rotate(r->angles().Y, 1);
        at.rotate(r->angles().Z, 2);
        at.rotate(r->angles().X, 0);
        extent.add(at, r->GetBoundingVolume());
    }
    for (int i = 1; i <= GetNumberOfSupports(); ++i) {
        const ArrowLineSquareClass* s = GetSupport(i);
        Placement at = frame;
        at.translate(units(s->origin()));
        at.rotate(p_IsColumn ? s->angles().Z : s->angles().Z - pitchDeg, 2);
        at.rotate(s->angles().Y, 1);
        at.rotate(s->angles().X, 0);
        at.translate(-s->totalLength() / 1000.0, 0, 0);
        extent.add(at, s->GetBoundingVolume());
    }
    for (int i = 1; i <= GetNumberOfReactions(); ++i) {
        const ComplexMemberProfileClass* r = GetReaction(i);
        // Starts from the identity, not from frame, because reactions are drawn outside the
        // pitched matrix.
        Placement at;
        at.translate(units(r->node1()));
        at.rotate(r->angles().Y, 1);
        at.rotate(r->angles().Z, 2);
        at.rotate(r->angles().X, 0);
        at.translate(units(TPoint3D{-r->offsetPoint().X, -r->offsetPoint().Y, -r->offsetPoint().Z}));
        extent.add(at, r->GetBoundingVolume());
    }
    for (int i = 1; i <= GetNumberOfLine3Ds(); ++i) {
        // The lines are also outside the pitched frame, and two end points are enough to bound a
        // straight line.
        extent.add(units(GetLine3DList(i)->node1()));
        extent.add(units(GetLine3DList(i)->node2()));
    }
    return extent.any ? extent.v : ZMSelectableObjectClass::GetBoundingVolume();
}

// Expects the item's matrix to be current and restores it at the end. The text sits half the box
// width along X and one text size beyond half the depth along Z. Characters outside Latin-1 are
// lost.
void KelvraComp3DModelClass::drawLabel(TKELVRAOpenGLControl& control, const QString& text, const TDoubleVolume& v,
                                       const TPoint3D& a, double size)
{
    SetOpenGLColor(0);
    SetTextMode(true);
    glPushMatrix();
    glTranslated((v.right - v.left) / 2, 0, (v.front - v.back) / 2 + size);
    // Undoes a rotation made in the order Y, Z, X by applying the negated angles in reverse, so
    // the label faces the same way however the item is turned.
    glRotated(-a.X, 1, 0, 0);
    glRotated(-a.Z, 0, 0, 1);
    glRotated(-a.Y, 0, 1, 0);
    DrawFrontCharacter(control, text.toLatin1(), size);
    glPopMatrix();
    SetTextMode(false);
}

void KelvraComp3DModelClass::BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions)
{
    ZMSelectableObjectClass::BuildOpenGL(control, viewOptions);
    if (p_ZeroLength)
        return;
    const ViewOptionsSaveDataType& o = viewOptions.options();
    const double pitchDeg = pitch();
    const double s = 8 * control.GetDotSize();
    p_CoordinateSystem->SetDiameter(RealToInt::roundToInt(2000 * control.GetDotSize()));
    // Drawn before the pitch rotation, so the axes stay global.
    if (o.ShowGlobalCSystem)
        p_CoordinateSystem->BuildOpenGL(control, viewOptions);

    glPushMatrix();
    if (!p_IsColumn)
        glRotated(pitchDeg, 0, 0, 1);
    for (int i = 1; i <= GetNumberOfMembers(); ++i) {
        ComplexMemberProfileClass& m = *GetMember(i);
        const TDoubleVolume v = m.GetBoundingVolume();
        glPushMatrix();
        glTranslate(units(m.node1()));
        // Turns the member's X axis to point down along -Y; the label call below passes the same
        // -90 so that its text is turned back.
        if (p_IsColumn)
            glRotated(-90, 0, 0, 1);
        if (o.ShowMemberNumbers)
            drawLabel(control, m.name(), v, p_IsColumn ? TPoint3D{0, 0, -90} : TPoint3D{0, 0, 0}, s);
        m.BuildOpenGL(control, viewOptions);
        glPopMatrix();
    }
    if (!p_IsColumn && pitchDeg != 0 && GetNumberOfMembers() > 0) {
        // Row 1 is tried even without data or with a grid count of 0.
        const int rows = std::max(1, p_KelvracompData ? p_KelvracompData->GetNumElementstoformGrid() : 1);
        for (int r = 1; r <= rows; ++r) {
            const ComplexMemberProfileClass* first = nullptr;
            const ComplexMemberProfileClass* last = nullptr;
            for (int i = 1; i <= GetNumberOfMembers(); ++i) {
                if (GetMember(i)->rowNumber() != r)
                    continue;
                if (!first)
                    first = GetMember(i);
                // First and last follow list order, so the members of a row must be added from
                // start to end.
                last = GetMember(i);
            }
            if (!first)
                continue;
            const TPoint3D start = units(first->node1());
            const TPoint3D end = units(last->node2());
            // Horizontal run under the slope. The matrix is already turned by the pitch, so the
            // corner is turned back by the same angle. With 5000 mm at 30 degrees, run is about
            // 4330 and the corner (3.75, -2.165), which lies level with the origin and straight
            // below the point (5, 0) once the frame is applied.
            const double run = GetTotalLength() * KelvraCompMath::DCos(pitchDeg);
            const TPoint3D corner{KelvraCompMath::DCos(-pitchDeg) * run * 0.001, KelvraCompMath::DSin(-pitchDeg) * run * 0.001, end.Z};
            glPushMatrix();
            glBegin(GL_LINES);
            glVertex3d(start.X, start.Y, start.Z);
            glVertex3d(corner.X, corner.Y, corner.Z);
            // GL_LINES takes vertices in pairs, so the corner is repeated to begin the second
            // segment.
            glVertex3d(corner.X, corner.Y, corner.Z);
            glVertex3d(end.X, end.Y, end.Z);
            glEnd();
            glPopMatrix();
        }
    }
    if (o.ShowRestraints) {
        for (int i = 1; i <= GetNumberOfRestraints(); ++i) {
            ComplexMemberProfileClass& r = *GetRestraint(i);
            const TDoubleVolume v = r.GetBoundingVolume();
            glPushMatrix();
            glTranslate(units(r.node1()));
            // Done before the rotations, so the shift by the profile length runs along the frame's
            // Z, not the restraint's own. Without a profile there is no shift.
            glTranslated(0, 0, -(r.simpleMemberProfile() ? r.simpleMemberProfile()->length() : 0.0) / 1000);
            glRotated(r.angles().Y, 0, 1, 0);
            glRotated(r.angles().Z, 0, 0, 1);
            glRotated(r.angles().X, 1, 0, 0);
            r.BuildOpenGL(control, viewOptions);
            if (o.ShowRestraintNumbers)
                drawLabel(control, r.name(), v, r.angles(), s);
            glPopMatrix();
        }
    }
    if (o.ShowSupports) {
        for (int i = 1; i <= GetNumberOfSupports(); ++i) {
            ArrowLineSquareClass& sup = *GetSupport(i);
            const TDoubleVolume v = sup.GetBoundingVolume();
            glPushMatrix();
            glTranslate(units(sup.origin()));
            // Subtracting the pitch cancels the frame's turn, so the angle is global: -90 at a
            // pitch of 30 becomes -120 here and -90 on screen. A column has no pitched frame to
            // cancel.
            glRotated(p_IsColumn ? sup.angles().Z : sup.angles().Z - pitchDeg, 0, 0, 1);
            glRotated(sup.angles().Y, 0, 1, 0);
            glRotated(sup.angles().X, 1, 0, 0);
            // Done after the rotations, so the shift follows the symbol's own X and the point
            // totalLength along it lands on the support's origin.
            glTranslated(-sup.totalLength() / 1000.0, 0, 0);
            sup.BuildOpenGL(control, viewOptions);
            if (o.ShowSupportNumbers)
                drawLabel(control, sup.name(), v, sup.angles(), s);
            glPopMatrix();
        }
    }
    glPopMatrix();

    // The pitched frame ended with the pop above; lines and reactions use global coordinates.
    glPushMatrix();
    if (o.ShowReactions) {
        for (int i = 1; i <= GetNumberOfLine3Ds(); ++i)
            GetLine3DList(i)->BuildOpenGL(control, viewOptions);
        for (int i = 1; i <= GetNumberOfReactions(); ++i) {
            ComplexMemberProfileClass& r = *GetReaction(i);
            const TDoubleVolume v = r.GetBoundingVolume();
            glPushMatrix();
            glTranslate(units(r.node1()));
            glRotated(r.angles().Y, 0, 1, 0);
            glRotated(r.angles().Z, 0, 0, 1);
            glRotated(r.angles().X, 1, 0, 0);
            glPushMatrix();
            // Brings the reaction's offsetPoint, not its local origin, onto node1. It has to
            // follow the rotations, since the offset is measured in the reaction's own axes.
            glTranslate(units(TPoint3D{-r.offsetPoint().X, -r.offsetPoint().Y, -r.offsetPoint().Z}));
            r.BuildOpenGL(control, viewOptions);
            if (o.ShowReactionNumbers)
                drawLabel(control, r.name(), v, r.angles(), s);
            glPopMatrix();
            glPopMatrix();
        }
    }
    glPopMatrix();
}

} // namespace KelvraCompOutPutDialogs
