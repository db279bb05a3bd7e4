/*
 * Declares a member profile that holds its placement data, its supports and its local axes, and
 * redraws them on request. The profile itself is only pointed to, whereas the axes belong to this
 * object and supports are handed over through addSupport.
 */
#pragma once

#include "legacy/KelvraCompOutPutDialogs/CoordinateSystem.h"
#include "legacy/KelvraCompOutPutDialogs/SimpleMemberProfile.h"

#include <memory>

namespace KelvraCompOutPutDialogs {

// One profile placed in the model with its local axes and support symbols.
class ComplexMemberProfileClass : public ZMSelectableObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit ComplexMemberProfileClass(ZMObjectClass* owner = nullptr);
    ~ComplexMemberProfileClass() override;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    SimpleMemberProfileClass* simpleMemberProfile() const { return p_SimpleMemberProfile; }
    // Stores the pointer without taking ownership, so the profile must outlive its use here or be
    // replaced by null. With null, drawing stops after the base class part.
    void setSimpleMemberProfile(SimpleMemberProfileClass* profile) { p_SimpleMemberProfile = profile; }
    int numberOfSupports() const { return GetNumberOfSupports(); }
    int GetNumberOfSupports() const { return p_SupportList.count(); }
    // Counts from 1 to GetNumberOfSupports().
    ArrowLineSquareClass* GetSupport(int index) const;
    ArrowLineSquareClass* support(int index) const { return GetSupport(index); }
    void addSupport(std::unique_ptr<ArrowLineSquareClass> support);
    // Can return a reference because the constructor creates the axes.
    CoordinateSystemClass& coordinateSystem() { return *p_CoordinateSystem; }

    TPoint3D node1() const { return p_Node1; }
    TPoint3D node2() const { return p_Node2; }
    TPoint3D angles() const { return p_Angles; }
    bool onTop() const { return p_OnTop; }
    TPoint3D endOffset() const { return p_EndOffset; }
    TPoint3D offsetPoint() const { return p_offsetPoint; }
    int rowNumber() const { return p_RowNumber; }
    // This setter and those after it only store the value and mark nothing for recalculation. Of
    // these values the drawing code uses the angles, to turn support labels upright.
    void setNode1(const TPoint3D& p) { p_Node1 = p; }
    void setNode2(const TPoint3D& p) { p_Node2 = p; }
    void setAngles(const TPoint3D& p) { p_Angles = p; }
    void setOnTop(bool v) { p_OnTop = v; }
    void setEndOffset(const TPoint3D& p) { p_EndOffset = p; }
    void setOffsetPoint(const TPoint3D& p) { p_offsetPoint = p; }
    void setRowNumber(int v) { p_RowNumber = v; }

    // The profile's Calculated; false without a profile.
    bool Recalculated() const;
    // Sizes the local axes from the bounding volume.
    void Recalculate();
    TDoubleVolume GetBoundingVolume() const override;
    void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions) override;

private:
    void drawSupportLabel(TKELVRAOpenGLControl& control, ArrowLineSquareClass& support, double size);

    SimpleMemberProfileClass* p_SimpleMemberProfile = nullptr;
    ArrowLineListClass p_SupportList;
    // Made with this object as its parent and freed with it.
    std::unique_ptr<CoordinateSystemClass> p_CoordinateSystem;
    TPoint3D p_Node1;
    TPoint3D p_Node2;
    TPoint3D p_Angles;
    bool p_OnTop = true;
    TPoint3D p_EndOffset{0, 0, -1};
    TPoint3D p_offsetPoint;
    int p_RowNumber = 0;
};

using ComplexMemberProfileListClass = ZMTypedObjectList<ComplexMemberProfileClass>;

} // namespace KelvraCompOutPutDialogs
