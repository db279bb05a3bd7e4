/*
 * Gives both drawing methods empty bodies, so a derived class overrides just the one it needs.
 */
#include "legacy/KelvraCompOutPutDialogs/ZMSelectableObject.h"

namespace KelvraCompOutPutDialogs {

void ZMSelectableObjectClass::Draw(QPainter*, const QPointF&, const ViewOptionsClass&) { }

void ZMSelectableObjectClass::BuildOpenGL(TKELVRAOpenGLControl&, const ViewOptionsClass&) { }

} // namespace KelvraCompOutPutDialogs
