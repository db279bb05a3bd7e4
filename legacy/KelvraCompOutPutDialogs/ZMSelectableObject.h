#pragma once

#include "model/objects/ZMObject.h"

class QPainter;
class QPointF;
class ViewOptionsClass;

namespace KelvraCompOutPutDialogs {

class TKELVRAOpenGLControl;

// A model object that the 3-D member viewer can draw: it emits itself as
// OpenGL geometry into the current context of a view.
class ZMSelectableObjectClass : public ZMObjectClass {
public:
    using ZMObjectClass::ZMObjectClass;

    // The 2-D drawing; nothing is drawn in 2-D.
    virtual void Draw(QPainter* canvas, const QPointF& origin, const ViewOptionsClass& viewOptions);
    // Emits the object in the view's current context; nothing here.
    virtual void BuildOpenGL(TKELVRAOpenGLControl& control, const ViewOptionsClass& viewOptions);
};

} // namespace KelvraCompOutPutDialogs
