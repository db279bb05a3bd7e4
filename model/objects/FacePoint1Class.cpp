#include "model/objects/FacePoint1Class.h"

const ZMClassInfo FacePoint1Class::ClassInfo{
    "FacePoint1Class", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* parent) -> ZMObjectClass* { return new FacePoint1Class(parent); }};
