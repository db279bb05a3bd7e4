#pragma once

#include "core/maths/TPoint3D.h"
#include "model/objects/ZMObject.h"

// One outline point of a 3-D object: the element of the viewers' point
// lists. Kept in memory only; it has no stored form of its own.
class FacePoint1Class : public ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;

    explicit FacePoint1Class(ZMObjectClass* parent = nullptr) : ZMObjectClass(parent) { }
    FacePoint1Class(ZMObjectClass* parent, const TPoint3D& point) : ZMObjectClass(parent), p_Point(point) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    const TPoint3D& Point() const { return p_Point; }
    void SetPoint(const TPoint3D& value) { p_Point = value; }

private:
    TPoint3D p_Point;
};

using FacePointListClass = ZMTypedObjectList<FacePoint1Class>;
