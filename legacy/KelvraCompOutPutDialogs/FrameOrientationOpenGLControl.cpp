/*
 * Shows the X, Y and Z directions as lettered arrows in a small OpenGL view of its own, seen from
 * the same side as the main view. UpdateCameraParameters takes over the direction of the main
 * camera but not its distance, and the small view's model callback draws the arrows directly at
 * each paint. The lettering and lighting helpers are shared with the main control, so the callback
 * has to put the light and text state back when it is done.
 */
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"

#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"

#include <QColor>
#include <QPalette>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <cmath>

namespace KelvraCompOutPutDialogs {

namespace {

// Packs red into the lowest byte, the order SetOpenGLColor unpacks: red 255, green 128, blue 0
// becomes 0x0080FF.
quint32 toColourValue(const QColor& c)
{
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

// Emits two vertices and nothing else, so it has to be called between glBegin(GL_LINES) and glEnd.
void line(double x1, double y1, double z1, double x2, double y2, double z2)
{
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
}

} // namespace

TFrameOrientationOpenGLControl::TFrameOrientationOpenGLControl(QWidget* owner)
    : QWidget(owner), pLineColour(toColourValue(palette().color(QPalette::WindowText))),
      pBackgroundColour(toColourValue(palette().color(QPalette::Base)))
{
    resize(115, 90);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GL3DOrientation = new TKELVRAOpenGLControl(this);
    GL3DOrientation->setObjectName(QStringLiteral("GL3DOrientation"));
    layout->addWidget(GL3DOrientation);
    GL3DOrientation->setHiddenSurfaceRemoval(true);
    GL3DOrientation->SetBackGroundColour(0xFFFFFF);
    GL3DOrientation->Camera().setProjection(pPerspective);
    GL3DOrientation->Camera().SetViewAngle(30);
    GL3DOrientation->OnMakeModel = [this](int mode, int& start, int& lists) {
        GL3DOrientationMakeModel(mode, start, lists);
    };
}

TFrameOrientationOpenGLControl::~TFrameOrientationOpenGLControl() = default;

void TFrameOrientationOpenGLControl::SetBackgroundColour(quint32 colour)
{
    if (colour == pBackgroundColour)
        return;
    pBackgroundColour = colour;
    GL3DOrientation->SetBackGroundColour(colour);
}

// The parameters are ignored because the axes are drawn at once and not compiled into lists; the
// caller's list range stays as it was.
void TFrameOrientationOpenGLControl::GL3DOrientationMakeModel(int, int&, int&)
{
    TKELVRAOpenGLControl& view = *GL3DOrientation;
    glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    view.FlatLight();
    // the lines take the line colour as their material under the flat light
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    SetOpenGLColor(pLineColour);
    struct Axis {
        double lines[3][6];
        double at[3];
        const char* letter;
    };
    // Each axis is a unit shaft with two short strokes running back from its tip to 0.9, 0.1 to
    // either side. The letter stands beyond the tip, at 1.3.
    static const Axis axes[3] = {
        {{{0, 0, 0, 1, 0, 0}, {1, 0, 0, 0.9, 0.1, 0}, {1, 0, 0, 0.9, -0.1, 0}}, {1.3, 0, 0}, "X"},
        {{{0, 0, 0, 0, 1, 0}, {0, 1, 0, 0.1, 0.9, 0}, {0, 1, 0, -0.1, 0.9, 0}}, {0, 1.3, 0}, "Y"},
        {{{0, 0, 0, 0, 0, 1}, {0, 0, 1, 0.1, 0, 0.9}, {0, 0, 1, -0.1, 0, 0.9}}, {0, 0, 1.3}, "Z"},
    };
    for (const Axis& axis : axes) {
        glBegin(GL_LINES);
        for (const auto& l : axis.lines)
            line(l[0], l[1], l[2], l[3], l[4], l[5]);
        glEnd();
        // Comes after glEnd because this state cannot be changed inside a primitive. It is
        // switched back before the next axis so that text state does not leak into it.
        SetTextMode(true);
        glPushMatrix();
        glTranslated(axis.at[0], axis.at[1], axis.at[2]);
        DrawFrontCharacter(view, QByteArray(axis.letter), 0.6);
        glPopMatrix();
        SetTextMode(false);
    }
    // Replaces the flat light and its missing scene ambient by the view's normal lights.
    view.Lighting();
}

void TFrameOrientationOpenGLControl::UpdateCameraParameters(TKELVRAOpenGLControl& main)
{
    GLCameraClass& own = GL3DOrientation->Camera();
    const GLPointType& eye = main.Camera().Eye().point();
    const GLPointType& vp = main.Camera().ViewPoint().point();
    const double dx = eye[0] - vp[0];
    const double dy = eye[1] - vp[1];
    const double dz = eye[2] - vp[2];
    double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Keeps the divisions below finite when the main eye sits on its view point.
    if (length < 1e-6)
        length = 1e-6;
    own.ViewPoint().SetIt(1, 0);
    own.ViewPoint().SetIt(2, 0);
    own.ViewPoint().SetIt(3, 0);
    // Puts the eye 6 units from the origin whatever the main distance. A main offset of (45, 10,
    // 45) has length 64.4 and gives about (4.19, 0.93, 4.19). At the 30 degree view angle some 1.6
    // units are visible either side of the centre, enough for letters placed at 1.3.
    own.Eye().SetIt(1, 6 * dx / length);
    own.Eye().SetIt(2, 6 * dy / length);
    own.Eye().SetIt(3, 6 * dz / length);
    own.setUpsideDown(main.Camera().UpsideDown());
}

} // namespace KelvraCompOutPutDialogs
