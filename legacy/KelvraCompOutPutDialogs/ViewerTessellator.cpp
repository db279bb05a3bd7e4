/*
 * Turns polygon contours into OpenGL primitives with a GLU tessellator, either drawing them at
 * once or keeping them in a list. Both public functions go through run, and the capture pointer
 * decides which set of callbacks is registered. A TessState lives on run's stack for the length of
 * one polygon and reaches the callbacks that need it as GLU's polygon data.
 */
#include "legacy/KelvraCompOutPutDialogs/ViewerTessellator.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>

namespace KelvraCompOutPutDialogs::ViewerTessellator {

namespace {

struct TessState {
    // GLU holds on to the vertex pointers until the polygon ends. Appending to a deque leaves
    // earlier elements where they are, while a vector could move them.
    std::deque<std::array<GLdouble, 3>> vertices; // stable addresses
    bool failed = false;
    std::vector<Primitive>* capture = nullptr;
};

void GLAPIENTRY onBeginData(GLenum type, void* user)
{
    static_cast<TessState*>(user)->capture->push_back(Primitive{type, {}});
}

void GLAPIENTRY onEndData(void*) { }

// Asking for edge flags makes the tessellator hand out plain triangles,
// one primitive per polygon, instead of many small fans and strips.
void GLAPIENTRY onEdgeFlagData(GLboolean, void*) { }

void GLAPIENTRY onVertexData(void* data, void* user)
{
    const auto* v = static_cast<const GLdouble*>(data);
    // Relies on onBeginData having pushed a primitive first, since back() needs a non-empty list.
    static_cast<TessState*>(user)->capture->back().vertices.push_back(TPoint3D{v[0], v[1], v[2]});
}

void GLAPIENTRY onBegin(GLenum type)
{
    glBegin(type);
}

void GLAPIENTRY onEnd()
{
    glEnd();
}

void GLAPIENTRY onVertex(void* data)
{
    glVertex3dv(static_cast<const GLdouble*>(data));
}

// GLU calls this where edges cross or vertices merge. The new point must stay valid like the input
// ones, so it is stored beside them; the weights go unused because a vertex carries nothing but
// its position.
void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    auto* state = static_cast<TessState*>(user);
    state->vertices.push_back({coords[0], coords[1], coords[2]});
    *out = state->vertices.back().data();
}

void GLAPIENTRY onError(GLenum, void* user)
{
    static_cast<TessState*>(user)->failed = true;
}

struct TessDeleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

using CallbackFn = void(GLAPIENTRY*)();

} // namespace

namespace {

bool run(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding,
         std::vector<Primitive>* capture)
{
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess)
        return false;
    TessState state;
    state.capture = capture;
    if (capture) {
        gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<CallbackFn>(&onBeginData));
        gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<CallbackFn>(&onEndData));
        gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<CallbackFn>(&onVertexData));
        gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<CallbackFn>(&onEdgeFlagData));
    } else {
        gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<CallbackFn>(&onBegin));
        gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<CallbackFn>(&onEnd));
        gluTessCallback(tess.get(), GLU_TESS_VERTEX, reinterpret_cast<CallbackFn>(&onVertex));
    }
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<CallbackFn>(&onCombine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<CallbackFn>(&onError));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, winding);
    // The state passed here is what the _DATA callbacks receive as their user argument.
    gluTessBeginPolygon(tess.get(), &state);
    for (const std::vector<TPoint3D>& contour : contours) {
        if (state.failed)
            break;
        gluTessBeginContour(tess.get());
        const size_t n = contour.size();
        for (size_t k = 0; k < n; ++k) {
            // With four points, reverse reads indices 3, 2, 1, 0, which turns the contour's
            // orientation round and so the sign of its winding.
            const TPoint3D& p = contour[reverse ? n - 1 - k : k];
            state.vertices.push_back({p.X, p.Y, p.Z});
            gluTessVertex(tess.get(), state.vertices.back().data(), state.vertices.back().data());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    return !state.failed;
}

} // namespace

bool tessellate(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding)
{
    return run(contours, reverse, winding, nullptr);
}

bool tessellateInto(const std::vector<std::vector<TPoint3D>>& contours, bool reverse, unsigned winding,
                    std::vector<Primitive>& out)
{
    // Primitives are appended: what out already holds stays, and after a failure it may contain
    // part of the polygon.
    return run(contours, reverse, winding, &out);
}

} // namespace KelvraCompOutPutDialogs::ViewerTessellator
