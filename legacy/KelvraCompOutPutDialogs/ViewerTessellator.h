#pragma once

#include "core/maths/TPoint3D.h"

#include <vector>

namespace KelvraCompOutPutDialogs::ViewerTessellator {

// Fills the contours as one polygon through the GLU tessellator in the
// current context (double vertices; reversed contours when asked). False
// when the tessellator reported an error; it is deleted either way.
bool tessellate(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding);

// One primitive the tessellator made: its OpenGL mode and vertices.
struct Primitive {
    unsigned mode = 0;
    std::vector<TPoint3D> vertices;
};

// The same, kept as primitives instead of drawn.
bool tessellateInto(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding,
                    std::vector<Primitive>& out);

} // namespace KelvraCompOutPutDialogs::ViewerTessellator
