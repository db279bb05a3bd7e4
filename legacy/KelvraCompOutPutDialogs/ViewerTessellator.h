#pragma once

#include "core/maths/TPoint3D.h"

#include <vector>

namespace KelvraCompOutPutDialogs::ViewerTessellator {

// Fills the contours as one polygon through the GLU tessellator in the
// current context (double vertices; reversed contours when asked). False
// when the tessellator reported an error; it is deleted either way.
bool tessellate(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding);

} // namespace KelvraCompOutPutDialogs::ViewerTessellator
