/*
 * Draws a 3D scene in a widget with fixed-function OpenGL and lets the mouse spin, pan and
 * approach it. Changes to the camera's points or view angle ask the control for a repaint; paintGL
 * then sets up projection, view and lights, lets OnMakeModel supply a range of display lists, and
 * runs them. GetObjectAt runs the same model callback in selection mode with the projection
 * narrowed to a few pixels. Text uses glyph lists compiled on demand, which are tied to the
 * current context. Where the platform offers no OpenGL there is no surface, and the control just
 * paints its background.
 */
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"

#include "legacy/KelvraCompOutPutDialogs/ViewerCursors.h"
#include "legacy/KelvraCompOutPutDialogs/ViewerTessellator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <QPainterPath>
#include <QTransform>
#include <QSurfaceFormat>
#include <QTimerEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <vector>

namespace KelvraCompOutPutDialogs {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;
// The glyph for byte c is display list 1000 + c, so "A" (65) is list 1065. Model lists therefore
// have to stay out of 1000 to 1255.
constexpr int FontListBase = 1000;
// Depth of a letter in ems. DrawFrontCharacter flattens it further: at size 0.6 the depth becomes
// 0.4 * 0.05 * 0.6 = 0.012.
constexpr double GlyphExtrusion = 0.4;

TPoint3D toPoint(const GLPointType& p)
{
    return TPoint3D{p[0], p[1], p[2]};
}

} // namespace

// ---------------------------------------------------------------- helpers

void ZMToPolar(const TPoint3D& v, double& azimuth, double& elevation, double& radius)
{
    // Y is the vertical axis, so the azimuth runs in the XZ plane from +X towards +Z and the
    // elevation is the angle above that plane, both in radians. The vector (45, 10, 45) gives 45
    // and about 8.9 degrees with radius 64.4.
    azimuth = std::atan2(v.Z, v.X);
    elevation = std::atan2(v.Y, std::sqrt(v.X * v.X + v.Z * v.Z));
    radius = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

// The inverse of ZMToPolar. It also takes elevations beyond 90 degrees: the cosine turns negative
// and the point comes down on the other side of the pole, which GLCameraClass::Spin relies on.
TPoint3D ZMFromPolar(double azimuth, double elevation, double radius)
{
    return TPoint3D{radius * std::cos(elevation) * std::cos(azimuth), radius * std::sin(elevation),
                    radius * std::cos(elevation) * std::sin(azimuth)};
}

TPoint3D ZMDifference(const TPoint3D& a, const TPoint3D& b)
{
    return TPoint3D{a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

// Cross product of the edges p1-p2 and p1-p3, so points that run counter-clockwise give a normal
// towards the viewer: (0,0,0), (1,0,0), (0,1,0) yields (0,0,1).
TPoint3D getNormal3D(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3)
{
    const TPoint3D a = ZMDifference(p2, p1);
    const TPoint3D b = ZMDifference(p3, p1);
    TPoint3D n{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    double len = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    // Points on one line, or coinciding, have no normal. Dividing by 1 then returns the zero
    // vector and not NaN.
    if (len == 0.0)
        len = 1.0;
    return TPoint3D{n.X / len, n.Y / len, n.Z / len};
}

// The normal comes from the first three points, so the fourth must lie in their plane. The caller
// opens and closes the primitive.
void Set4PointPlaneVertexes(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4)
{
    const TPoint3D n = getNormal3D(p1, p2, p3);
    glNormal3d(n.X, n.Y, n.Z);
    glVertex3d(p1.X, p1.Y, p1.Z);
    glVertex3d(p2.X, p2.Y, p2.Z);
    glVertex3d(p3.X, p3.Y, p3.Z);
    glVertex3d(p4.X, p4.Y, p4.Z);
}

// Red is the lowest byte: 0x0080FF gives red 1.0, green about 0.5 and blue 0.
void SetOpenGLColor(quint32 colour)
{
    glColor3f(static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
              static_cast<float>((colour >> 16) & 0xFF) / 255.0f);
}

// The list base lets glCallLists take text bytes directly as glyph numbers, and the glyphs are
// drawn with clockwise fronts. Calls have to be paired, since with the mode left on, culling would
// drop the wrong side of ordinary surfaces.
void SetTextMode(bool on)
{
    glListBase(on ? FontListBase : 0);
    glFrontFace(on ? GL_CW : GL_CCW);
}

// Draws the text centred on the current origin and turned towards the eye. The caller switches
// text mode on first, because the bytes passed to glCallLists count from the list base.
void DrawFrontCharacter(TKELVRAOpenGLControl& control, const QByteArray& text, double size)
{
    // Missing glyphs are made before anything is measured, since a glyph not yet made has zero
    // width and would spoil the centring. This compiles a list, which OpenGL does not allow while
    // another list is being compiled.
    for (const char c : text) {
        // The cast matters for bytes above 127: with a signed char 0xE9 would become -23 and not
        // glyph 233.
        const int code = static_cast<unsigned char>(c);
        if (std::abs(control.fontWidth(code)) < 1e-6 || std::abs(control.fontHeight(code)) < 1e-6)
            control.MakePartialFont(code, 1);
    }
    const GLCameraClass& camera = control.Camera();
    const double dx = camera.Eye().x() - camera.ViewPoint().x();
    const double dy = camera.Eye().y() - camera.ViewPoint().y();
    const double dz = camera.Eye().z() - camera.ViewPoint().z();
    const double h = std::sqrt(dx * dx + dz * dz);
    // The glyphs move the matrix along by their advance; the matching pop undoes that together
    // with the rotations.
    glPushMatrix();
    // The first rotation turns the text's +Z face to the eye's azimuth, the second tilts it by the
    // eye's elevation. When the camera is upside down, the extra half turns about X and Y add up
    // to one about Z, so the text still faces the eye and reads upright on the screen.
    glRotated(90.0 - std::atan2(dz, dx) * 180.0 / std::numbers::pi, 0, 1, 0);
    glRotated((camera.UpsideDown() ? 180.0 : 0.0) - std::atan2(dy, h) * 180.0 / std::numbers::pi, 1, 0, 0);
    if (camera.UpsideDown())
        glRotated(180, 0, 1, 0);
    glScaled(size, size, 0.05 * size);
    // Comes after the scaling in the code, so the shift is in ems, the unit in which the string is
    // measured.
    glTranslated(-control.StringWidth(text) / 2, -control.StringHeight(text) / 2, 0);
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    if (renderMode != GL_RENDER) {
        // Mesa's selection and feedback do not survive calling the glyph
        // lists: the same geometry is drawn directly
        for (const char c : text)
            control.emitGlyph(static_cast<unsigned char>(c));
    } else if (!text.isEmpty()) {
        glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.constData());
    }
    glPopMatrix();
}

// ---------------------------------------------------------------- points and lights

void GLPointClass::SetIt(int index, double value)
{
    // The index counts from 1 for X up to 4 for W. An index outside the array makes at() throw.
    float& element = p_array.at(static_cast<size_t>(index - 1));
    // A value that has not really changed returns before the callback, so setting the same camera
    // again, even during a paint, does not ask for another repaint.
    if (std::abs(static_cast<double>(element) - value) < 1e-6)
        return;
    element = static_cast<float>(value);
    if (OnChange)
        OnChange(this);
}

GLSpotLightClass::GLSpotLightClass()
{
    p_direction.SetIt(3, -1);
}

GLOneLightClass::GLOneLightClass(TKELVRAOpenGLControl* control, int lightNumber)
    : parent(control), m_lightNumber(lightNumber)
{
    p_position.SetIt(2, 10);
    p_ambient.set(0.1f, 0.1f, 0.1f, 1);
    p_diffuse.set(0.9f, 0.9f, 0.9f, 1);
    p_specular.set(0.9f, 0.9f, 0.9f, 1);
}

void GLOneLightClass::Setup()
{
    const GLenum light = static_cast<GLenum>(m_lightNumber);
    if (!IsOn) {
        glDisable(light);
        return;
    }
    // Full ambient with no diffuse or specular part shows a material in its plain colour,
    // whichever way the surface faces.
    if (!parent->HiddenSurfaceRemoval() || parent->FlatLighting()) {
        const GLfloat one[4] = {1, 1, 1, 1};
        const GLfloat zero[4] = {0, 0, 0, 1};
        glLightfv(light, GL_AMBIENT, one);
        glLightfv(light, GL_DIFFUSE, zero);
        glLightfv(light, GL_SPECULAR, zero);
    } else {
        glLightfv(light, GL_AMBIENT, p_ambient.point().data());
        glLightfv(light, GL_DIFFUSE, p_diffuse.point().data());
        glLightfv(light, GL_SPECULAR, p_specular.point().data());
    }
    // Light 0 is moved to the eye at each setup, so it acts as a headlight, and a position given
    // to it by the owner is overwritten. W = 1 makes it a point light.
    if (light == GL_LIGHT0) {
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
        const GLPointType& eye = parent->Camera().Eye().point();
        p_position.SetIt(1, eye[0]);
        p_position.SetIt(2, eye[1]);
        p_position.SetIt(3, eye[2]);
        p_position.SetIt(4, 1);
    } else {
        p_position.SetIt(4, IsPointLight ? 1 : 0);
        // This setting belongs to the whole context and not to one light, so the last lit light to
        // be set up decides it.
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, IsPointLight ? GL_TRUE : GL_FALSE);
    }
    // OpenGL transforms the position by the modelview matrix in force at this call. The view
    // therefore has to be set up first, as paintGL does by calling SetupViewing before Lighting.
    glLightfv(light, GL_POSITION, p_position.point().data());
    if (IsSpotLight) {
        glLightfv(light, GL_SPOT_DIRECTION, p_spotLight.Direction().point().data());
        glLightf(light, GL_SPOT_EXPONENT, p_spotLight.Exponent);
        glLightf(light, GL_SPOT_CUTOFF, p_spotLight.Cutoff);
        glLightf(light, GL_CONSTANT_ATTENUATION, p_spotLight.ConstantAttenuation);
        glLightf(light, GL_LINEAR_ATTENUATION, p_spotLight.LinearAttenuation);
        glLightf(light, GL_QUADRATIC_ATTENUATION, p_spotLight.QuadraticAttenuation);
    }
    glEnable(light);
}

GLLightsClass::GLLightsClass(TKELVRAOpenGLControl* control)
{
    for (int i = 0; i < 8; ++i)
        p_array.at(static_cast<size_t>(i)) = std::make_unique<GLOneLightClass>(control, GL_LIGHT0 + i);
    p_array[0]->IsOn = true;
    p_array[0]->IsPointLight = true;
}

GLOneLightClass* GLLightsClass::GetIt(int lightNumber) const
{
    // Expects the OpenGL constant, GL_LIGHT0 to GL_LIGHT0 + 7, and not an index from 0 to 7; other
    // values give null.
    const int i = lightNumber - GL_LIGHT0;
    if (i < 0 || i > 7)
        return nullptr;
    return p_array.at(static_cast<size_t>(i)).get();
}

// ---------------------------------------------------------------- camera

GLCameraClass::GLCameraClass(TKELVRAOpenGLControl* control) : parent(control)
{
    // Both points report through the camera, so one SetIt on either is enough to repaint. Reset
    // below already triggers this while the control is still being constructed, so the path behind
    // it may use no more than the control's QWidget part.
    p_eye.OnChange = [this](GLPointClass* p) { RefreshGLPoint(p); };
    p_viewPoint.OnChange = [this](GLPointClass* p) { RefreshGLPoint(p); };
    Reset();
}

void GLCameraClass::Reset()
{
    p_eye.SetIt(1, 45);
    p_eye.SetIt(2, 10);
    p_eye.SetIt(3, 45);
    p_viewPoint.SetIt(1, 0);
    p_viewPoint.SetIt(2, 0);
    p_viewPoint.SetIt(3, 0);
    SetViewAngle(30);
    p_upsideDown = false;
}

void GLCameraClass::SetMoveMode(MoveModeType mode)
{
    p_moveMode = mode;
    if (parent) {
        // The in/out movement runs on a timer. Without this stop it would go on after the mode had
        // changed.
        parent->stopTimerOne();
        parent->UpdateCursor(mode);
    }
}

void GLCameraClass::SetViewAngle(double degrees)
{
    if (std::abs(p_viewAngle - degrees) < 1e-6)
        return;
    p_viewAngle = degrees;
    DoOnChange();
}

double GLCameraClass::Distance() const
{
    const TPoint3D d = ZMDifference(toPoint(p_eye.point()), toPoint(p_viewPoint.point()));
    return std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
}

void GLCameraClass::Spin(DirectionType direction, double degrees)
{
    // Turns the eye around the view point at constant radius; the view point itself stays.
    const TPoint3D vp = toPoint(p_viewPoint.point());
    double azimuth = 0, elevation = 0, radius = 0;
    ZMToPolar(ZMDifference(toPoint(p_eye.point()), vp), azimuth, elevation, radius);
    if (direction == dLeftRight) {
        azimuth = (azimuth / Rad + degrees) * Rad;
    } else if (direction == dUpDown) {
        // The sign flips while the camera is upside down so that a drag keeps its sense on the
        // screen. From 85 degrees a step of +10 gives 95: the flag flips and the eye lands behind
        // the pole at 85. The next +10 is then subtracted, giving 75, so the movement continues
        // down the far side.
        const double e = p_upsideDown ? elevation / Rad - degrees : elevation / Rad + degrees;
        if (e > 90 || e < -90)
            p_upsideDown = !p_upsideDown;
        elevation = e * Rad;
    } else {
        return;
    }
    const TPoint3D v = ZMFromPolar(azimuth, elevation, radius);
    p_eye.SetIt(1, vp.X + v.X);
    p_eye.SetIt(2, vp.Y + v.Y);
    p_eye.SetIt(3, vp.Z + v.Z);
}

void GLCameraClass::Move(DirectionType direction, double amount)
{
    const TPoint3D vp = toPoint(p_viewPoint.point());
    if (direction == dInOut) {
        double azimuth = 0, elevation = 0, radius = 0;
        ZMToPolar(ZMDifference(toPoint(p_eye.point()), vp), azimuth, elevation, radius);
        // A positive amount approaches: at radius 64 an amount of 2 leaves 62. The direction is
        // kept, and an amount above the radius carries the eye through the view point to the other
        // side.
        const TPoint3D v = ZMFromPolar(azimuth, elevation, radius - amount);
        p_eye.SetIt(1, vp.X + v.X);
        p_eye.SetIt(2, vp.Y + v.Y);
        p_eye.SetIt(3, vp.Z + v.Z);
    } else if (direction == dZoomInOut) {
        // Narrowing the angle zooms in without moving the eye. The limits keep the angle inside
        // what gluPerspective can use: 30 less 40 ends at 1, not -10.
        SetViewAngle(std::clamp(p_viewAngle - amount, 1.0, 170.0));
    } else {
        // a sideways or vertical move shifts eye and view point together
        const int axis = direction == dLeftRight ? 1 : 2;
        // SetIt counts axes from 1 and the array from 0, hence the axis - 1. The shift is along
        // the world's X or Y axis, not along the screen.
        p_eye.SetIt(axis, p_eye.point().at(static_cast<size_t>(axis - 1)) + amount);
        p_viewPoint.SetIt(axis, p_viewPoint.point().at(static_cast<size_t>(axis - 1)) + amount);
    }
}

void GLCameraClass::DoOnChange()
{
    if (OnChange)
        OnChange();
    if (parent)
        parent->update();
}

void GLCameraClass::RefreshGLPoint(GLPointClass*)
{
    DoOnChange();
}

// ---------------------------------------------------------------- control

// The OpenGL surface: it draws through the control and leaves the mouse to it.
class TKELVRAOpenGLControl::Surface : public QOpenGLWidget {
public:
    explicit Surface(TKELVRAOpenGLControl* control) : QOpenGLWidget(control), m_control(control)
    {
        // The format has to be set before the widget creates its context, which happens when it is
        // first shown.
        setFormat(TKELVRAOpenGLControl::surfaceFormat());
        // Makes mouse events pass through to the control below, whose handlers do the spinning and
        // picking.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void initializeGL() override { m_control->initializeGL(); }
    void paintGL() override { m_control->paintGL(); }

private:
    TKELVRAOpenGLControl* m_control;
};

bool TKELVRAOpenGLControl::openGLAvailable()
{
    // The probe runs once and its answer holds for the life of the process, so the application
    // object has to exist before the first call.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false; // no surface for QOpenGLWidget there
        QOpenGLContext probe;
        probe.setFormat(surfaceFormat());
        return probe.create();
    }();
    return available;
}

TKELVRAOpenGLControl::TKELVRAOpenGLControl(QWidget* owner)
    : QWidget(owner), p_lights(std::make_unique<GLLightsClass>(this)),
      p_camera(std::make_unique<GLCameraClass>(this))
{
    // Move events then arrive only while a button is held.
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    // Without OpenGL m_surface stays null, which is why the functions below test it before they
    // use it.
    if (openGLAvailable()) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_surface = new Surface(this);
        layout->addWidget(m_surface);
    }
}

bool TKELVRAOpenGLControl::isValid() const
{
    return m_surface && m_surface->isValid();
}

QOpenGLContext* TKELVRAOpenGLControl::context() const
{
    return m_surface ? m_surface->context() : nullptr;
}

void TKELVRAOpenGLControl::makeCurrent()
{
    if (m_surface)
        m_surface->makeCurrent();
}

void TKELVRAOpenGLControl::doneCurrent()
{
    if (m_surface)
        m_surface->doneCurrent();
}

QImage TKELVRAOpenGLControl::grabFramebuffer()
{
    return m_surface ? m_surface->grabFramebuffer() : QImage();
}

void TKELVRAOpenGLControl::paintEvent(QPaintEvent*)
{
    if (m_surface) {
        m_surface->update(); // a repaint of the control is one of its surface
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(static_cast<int>(p_backgroundColour & 0xFF),
                                    static_cast<int>((p_backgroundColour >> 8) & 0xFF),
                                    static_cast<int>((p_backgroundColour >> 16) & 0xFF)));
}

TKELVRAOpenGLControl::~TKELVRAOpenGLControl()
{
    stopTimerOne();
    // the glyph lists live in this widget's own context and go with it
}

QSurfaceFormat TKELVRAOpenGLControl::surfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // Immediate mode, display lists and selection mode, on which the drawing here rests, are not
    // part of a core profile.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

void TKELVRAOpenGLControl::SetBackGroundColour(quint32 colour)
{
    p_backgroundColour = colour & 0xFFFFFF;
    update();
}

void TKELVRAOpenGLControl::SetDrawSolid(bool value)
{
    if (value == p_drawSolid)
        return;
    p_drawSolid = value;
    // OpenGL is touched only if this control's own context is current, as otherwise another view's
    // state would change. In the other case the stored flag takes effect in SetupViewing at the
    // next paint.
    if (!m_contextOk || QOpenGLContext::currentContext() != context())
        return;
    if (value) {
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else {
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
}

void TKELVRAOpenGLControl::initializeGL()
{
    QOpenGLContext* ctx = context();
    // OpenGL ES and core contexts lack the fixed-function calls; with the flag false, painting,
    // picking and glyph making return early.
    m_contextOk = ctx && ctx->isValid() && !ctx->isOpenGLES() &&
                  (ctx->format().profile() != QSurfaceFormat::CoreProfile);
    // A new context contains none of the old lists. Zero metrics mark the glyphs as not made, so
    // they are compiled again when next needed.
    m_fontWidth.fill(0);
    m_fontHeight.fill(0);
    m_glyphs.fill(nullptr);
}


void TKELVRAOpenGLControl::Perspective(double aspect)
{
    gluPerspective(p_camera->ViewAngle(), aspect, p_camera->MinViewDistance(), p_camera->MaxViewDistance());
}

void TKELVRAOpenGLControl::Orthographic(double aspect)
{
    // The size is the full visible height and the width follows the window: size 10 at aspect 1.5
    // shows 15 by 10 units.
    const double h = p_OrthogonalSize / 2;
    glOrtho(-h * aspect, h * aspect, -h, h, p_camera->MinViewDistance(), p_camera->MaxViewDistance());
}

void TKELVRAOpenGLControl::SetupViewing()
{
    const qreal dpr = devicePixelRatioF();
    // OpenGL works in device pixels: 200 logical pixels at a scale of 1.5 are 300.
    const int w = static_cast<int>(std::lround(width() * dpr));
    const int h = static_cast<int>(std::lround(height() * dpr));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A control without height has no aspect ratio; the projection then stays the identity.
    if (h > 0) {
        const double aspect = static_cast<double>(w) / h;
        if (p_camera->Projection() == pOrthographic)
            Orthographic(aspect);
        else
            Perspective(aspect);
    }
    glViewport(1, 1, w - 2, h - 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (p_drawSolid) {
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else {
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
    // Issued before gluLookAt, so it takes effect after the view transform: dX and dY shift the
    // picture parallel to the screen, whatever the camera's direction.
    glTranslated(dX, dY, 0);
    const GLPointType& eye = p_camera->Eye().point();
    const GLPointType& vp = p_camera->ViewPoint().point();
    gluLookAt(eye[0], eye[1], eye[2], vp[0], vp[1], vp[2], 0, p_camera->UpsideDown() ? -1 : 1, 0);
}

void TKELVRAOpenGLControl::Lighting()
{
    // without shading every surface shows its plain colour: no scene
    // ambient on top of the lights' full ambient
    const bool plain = !p_hiddenSurfaceRemoval || p_flatLighting;
    const GLfloat sceneAmbient[4] = {plain ? 0.0f : 0.2f, plain ? 0.0f : 0.2f, plain ? 0.0f : 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    glEnable(GL_LIGHTING);
    for (int i = 0; i < 8; ++i)
        p_lights->GetIt(GL_LIGHT0 + i)->Setup();
}

void TKELVRAOpenGLControl::FlatLight()
{
    // Overrides light 0 and the scene ambient and switches the other lights off, so surfaces show
    // their material's ambient colour alone. It lasts until Lighting is called again.
    const GLfloat one[4] = {1, 1, 1, 1};
    const GLfloat zero[4] = {0, 0, 0, 1};
    const GLfloat position[4] = {0, 1, 30, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, one);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, zero);
    glLightfv(GL_LIGHT0, GL_SPECULAR, zero);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    const GLfloat noSceneAmbient[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noSceneAmbient);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    for (int i = 1; i < 8; ++i)
        glDisable(static_cast<GLenum>(GL_LIGHT0 + i));
}

void TKELVRAOpenGLControl::callLists()
{
    // glyph outlines and owners' lists may carry degenerate values: run
    // them with floating-point exceptions masked and the flags cleared after
    std::fenv_t saved;
    std::feholdexcept(&saved);
    for (int i = 0; i < numberOfLists; ++i) {
        // Keeps transforms made in one list from reaching the next. The lists are numbered
        // consecutively from p_pictureStart.
        glPushMatrix();
        glCallList(static_cast<GLuint>(p_pictureStart + i));
        glPopMatrix();
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved);
}

void TKELVRAOpenGLControl::paintGL()
{
    if (!m_contextOk || !isEnabled() || !isVisible())
        return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(static_cast<float>(p_backgroundColour & 0xFF) / 255.0f,
                 static_cast<float>((p_backgroundColour >> 8) & 0xFF) / 255.0f,
                 static_cast<float>((p_backgroundColour >> 16) & 0xFF) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Runs before SetupViewing, so camera changes made in the callback already count for this
    // frame.
    if (OnSetupCamera)
        OnSetupCamera();
    SetupViewing();
    Lighting();
    // Taken before the model callback can alter the matrices, so the stored copies describe the
    // camera view of this frame.
    glGetIntegerv(GL_VIEWPORT, ViewPort.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, ModelMatrix.data());
    glGetDoublev(GL_PROJECTION_MATRIX, ProjectionMatrix.data());
    // The callback may change both values. They are written back before callLists, so newly made
    // lists are drawn in the same frame.
    int start = p_pictureStart;
    int lists = numberOfLists;
    if (OnMakeModel)
        OnMakeModel(GL_RENDER, start, lists);
    p_pictureStart = start;
    numberOfLists = lists;
    callLists();
    glFlush();
    // The second view follows each paint of this one. Two controls that were each other's Buddy
    // would keep one another repainting.
    if (Buddy)
        Buddy->update();
}

// Returns the name of the nearest object within a few pixels of the point, or -1 if nothing is hit
// or no context is available. X and Y are logical pixels from the top left corner of the control.
int TKELVRAOpenGLControl::GetObjectAt(int X, int Y)
{
    // The pick clears the colour and depth buffers, so a normal repaint is requested to restore
    // the picture.
    update();
    if (!m_surface || !m_contextOk || !context())
        return -1;
    makeCurrent();
    if (QOpenGLContext::currentContext() != context())
        return -1;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Has to be handed over before selection mode starts. A hit with one name takes 4 entries, so
    // 128 such hits fit; on overflow glRenderMode returns a negative count, which is handled as no
    // hit.
    std::vector<GLuint> buffer(512, 0);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName is an error on an empty name stack, so one entry is put there for the model to
    // overwrite.
    glPushName(0);

    const qreal dpr = devicePixelRatioF();
    const int w = static_cast<int>(std::lround(width() * dpr));
    const int h = static_cast<int>(std::lround(height() * dpr));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Multiplied in before the projection, this stretches a 5 by 5 pixel square around the pointer
    // to the full view, so only what falls inside it is hit. Y is flipped because OpenGL counts
    // from the bottom: with a viewport height of 398, Y = 100 becomes 298 at scale 1.
    gluPickMatrix(X * dpr, viewport[3] - Y * dpr, 5, 5, viewport);
    if (viewport[3] > 0) {
        const double aspect = static_cast<double>(viewport[2]) / viewport[3];
        if (p_camera->Projection() == pOrthographic)
            Orthographic(aspect);
        else
            Perspective(aspect);
    }
    glViewport(1, 1, w - 2, h - 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(dX, dY, 0);
    const GLPointType& eye = p_camera->Eye().point();
    const GLPointType& vp = p_camera->ViewPoint().point();
    gluLookAt(eye[0], eye[1], eye[2], vp[0], vp[1], vp[2], 0, p_camera->UpsideDown() ? -1 : 1, 0);

    const bool hidden = p_hiddenSurfaceRemoval;
    // The model callback sees hidden surface removal switched on whatever the user's setting,
    // which is put back as soon as it returns.
    p_hiddenSurfaceRemoval = true;
    int start = p_pictureStart;
    int lists = numberOfLists;
    if (OnMakeModel)
        OnMakeModel(GL_SELECT, start, lists);
    p_pictureStart = start;
    numberOfLists = lists;
    p_hiddenSurfaceRemoval = hidden;
    callLists();
    glFlush();

    const GLint hits = glRenderMode(GL_RENDER);
    int result = -1;
    if (hits > 0) {
        GLuint best = 0xFFFFFFFFu;
        bool found = false;
        size_t at = 0;
        // A record is a name count, the least and greatest depth, and then the names. The header
        // is checked against the buffer before it is read and the names right after.
        for (GLint i = 0; i < hits && at + 3 <= buffer.size(); ++i) {
            const GLuint names = buffer[at];
            const GLuint minDepth = buffer[at + 1];
            if (at + 3 + names > buffer.size())
                break;
            // A smaller depth is nearer, and at equal depth the later record wins. Of the records
            // (1, 500, 600, 7) and (1, 300, 400, 9) the result is 9. For nested names the
            // outermost one is taken, and records without a name are passed over.
            if (names > 0 && (!found || minDepth <= best)) {
                best = minDepth;
                result = static_cast<int>(buffer[at + 3]);
                found = true;
            }
            at += 3 + names;
        }
    }
    doneCurrent();
    return result;
}

void TKELVRAOpenGLControl::Select(Qt::KeyboardModifiers shift, int X, int Y)
{
    if (p_selectObjects && OnSelect)
        OnSelect(shift, GetObjectAt(X, Y));
}

double TKELVRAOpenGLControl::GetDotSize() const
{
    if (height() <= 0)
        return 1;
    // Screen height in millimetres: 960 pixels at 96 dpi are 254 mm.
    const double heightMm = height() * 25.4 / logicalDpiY();
    // Twice the tangent times the distance is the model height visible at the view point. Divided
    // by the millimetres it gives units per screen millimetre, and half of that is returned. At 30
    // degrees, distance 100 and 254 mm this is 53.6 / 254 / 2, about 0.106.
    return std::tan(p_camera->ViewAngle() / 2 * Rad) * 2 * p_camera->Distance() / heightMm / 2;
}

double TKELVRAOpenGLControl::GetDistanceFromEyePoint(const GLPointType& point) const
{
    const GLPointType d = Difference(p_camera->Eye().point(), point);
    return std::sqrt(static_cast<double>(d[0]) * d[0] + static_cast<double>(d[1]) * d[1] +
                     static_cast<double>(d[2]) * d[2]);
}

GLPointType TKELVRAOpenGLControl::Difference(const GLPointType& a, const GLPointType& b)
{
    const TPoint3D d = ZMDifference(toPoint(a), toPoint(b));
    return GLPointType{static_cast<float>(d.X), static_cast<float>(d.Y), static_cast<float>(d.Z), 0};
}

void TKELVRAOpenGLControl::SetViewingPositionForVolume(const TDoubleVolume& volume)
{
    dX = 0;
    dY = 0;
    // The box diagonal serves as the measure of size, so the distances set below do not depend on
    // how the box is turned.
    const double d = std::sqrt((volume.top - volume.bottom) * (volume.top - volume.bottom) +
                               (volume.left - volume.right) * (volume.left - volume.right) +
                               (volume.front - volume.back) * (volume.front - volume.back));
    const TPoint3D c{(volume.left + volume.right) / 2, (volume.top + volume.bottom) / 2,
                     (volume.front + volume.back) / 2};
    p_camera->ViewPoint().SetIt(1, c.X);
    p_camera->ViewPoint().SetIt(2, c.Y);
    p_camera->ViewPoint().SetIt(3, c.Z);
    // The 15 is half of the 30 degree view angle set further down, and the two have to change
    // together. For a diagonal of 100, b is about 130.6 and the eye stands some 206 units from the
    // centre. About 55 units are then visible either side, more than the half diagonal of 50.
    const double b = 0.7 * d / 2 / std::tan(15 * Rad);
    p_camera->Eye().SetIt(1, c.X + b);
    p_camera->Eye().SetIt(2, c.Y + 0.707 * b);
    p_camera->Eye().SetIt(3, c.Z + b);
    p_camera->SetViewAngle(30);
    // The clipping range grows with the model: a diagonal of 100 gives 1 to 2000.
    p_camera->setMaxViewDistance(20 * d);
    p_camera->setMinViewDistance(d / 100);
    p_camera->setFlyingSpeed(d / 40);
    p_camera->setUpsideDown(false);
    update();
}

bool TKELVRAOpenGLControl::DumpToBitmap(QImage& bitmap)
{
    QRect area(0, 0, width(), height());
    if (SelectionBevel) {
        // The selection is cut to the control's area. A rectangle wholly outside comes out with
        // zero width or height, and the function then returns false and leaves the bitmap alone.
        const QRect r = SelectionBevel->rect();
        const int left = std::max(r.left(), 0);
        const int top = std::max(r.top(), 0);
        const int right = std::min(r.left() + r.width(), width());
        const int bottom = std::min(r.top() + r.height(), height());
        area = QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
    }
    if (area.isEmpty())
        return false;
    const QImage frame = grabFramebuffer();
    if (frame.isNull())
        return false;
    const qreal dpr = devicePixelRatioF();
    // The grabbed frame is in device pixels and the area in logical ones. At scale 2 an area of
    // 100 by 50 is cut out as 200 by 100 and then scaled back to 100 by 50.
    const QRect device(static_cast<int>(std::lround(area.left() * dpr)), static_cast<int>(std::lround(area.top() * dpr)),
                       static_cast<int>(std::lround(area.width() * dpr)),
                       static_cast<int>(std::lround(area.height() * dpr)));
    bitmap = frame.copy(device).scaled(area.size());
    return true;
}

double TKELVRAOpenGLControl::StringWidth(const QByteArray& text) const
{
    // Measured in ems. A glyph that has not been made yet adds nothing, so the glyphs must exist
    // before a string is measured.
    double w = 0;
    for (const char c : text)
        w += fontWidth(static_cast<unsigned char>(c));
    return w;
}

double TKELVRAOpenGLControl::StringHeight(const QByteArray& text) const
{
    double h = 0;
    for (const char c : text)
        h = std::max(h, fontHeight(static_cast<unsigned char>(c)));
    return h;
}

bool TKELVRAOpenGLControl::glyphMade(int code) const
{
    return std::abs(fontWidth(code)) >= 1e-6 && std::abs(fontHeight(code)) >= 1e-6;
}

// Kept after the list is compiled so that emitGlyph can draw the same shape directly in selection
// mode. Coordinates and advance are in ems.
struct TKELVRAOpenGLControl::GlyphGeometry {
    std::vector<ViewerTessellator::Primitive> front;
    std::vector<ViewerTessellator::Primitive> back;
    std::vector<std::vector<TPoint3D>> contours;
    double advance = 0;
};

namespace {

// Inside an open glBegin(GL_TRIANGLES): the triangles the tessellator made.
void emitTriangles(const std::vector<ViewerTessellator::Primitive>& primitives)
{
    for (const ViewerTessellator::Primitive& p : primitives)
        if (p.mode == GL_TRIANGLES)
            for (const TPoint3D& v : p.vertices)
                glVertex3d(v.X, v.Y, v.Z);
}

// Whatever else it made, each in its own primitive.
void emitNonTriangles(const std::vector<ViewerTessellator::Primitive>& primitives)
{
    for (const ViewerTessellator::Primitive& p : primitives) {
        if (p.mode == GL_TRIANGLES)
            continue;
        glBegin(p.mode);
        for (const TPoint3D& v : p.vertices)
            glVertex3d(v.X, v.Y, v.Z);
        glEnd();
    }
}

} // namespace

void TKELVRAOpenGLControl::emitGlyph(int code) const
{
    // A code that has not been made draws nothing and does not advance.
    const std::shared_ptr<const GlyphGeometry>& g = m_glyphs.at(static_cast<size_t>(code & 0xFF));
    if (!g)
        return;
    // faces and sides as one batch of triangles: one draw per glyph
    glBegin(GL_TRIANGLES);
    glNormal3d(0, 0, 1);
    emitTriangles(g->front);
    glNormal3d(0, 0, -1);
    emitTriangles(g->back);
    for (const std::vector<TPoint3D>& contour : g->contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const TPoint3D& a = contour[i];
            // The remainder joins the last point to the first, so a contour must not repeat its
            // first point at the end.
            const TPoint3D& b = contour[(i + 1) % contour.size()];
            const TPoint3D a1{a.X, a.Y, -GlyphExtrusion};
            const TPoint3D b1{b.X, b.Y, -GlyphExtrusion};
            const TPoint3D n = getNormal3D(a, b, b1);
            glNormal3d(n.X, n.Y, n.Z);
            // The side wall between two outline points is a rectangle, given as the triangles a,
            // b, b1 and a, b1, a1.
            for (const TPoint3D* p : {&a, &b, &b1, &a, &b1, &a1})
                glVertex3d(p->X, p->Y, p->Z);
        }
    }
    glEnd();
    // These open their own primitives, which is not allowed before the glEnd above.
    emitNonTriangles(g->front);
    emitNonTriangles(g->back);
    // Moves on to where the next glyph starts. The matrix stays changed on return, so callers wrap
    // a string in a push and a pop.
    glTranslated(g->advance, 0, 0);
}

void TKELVRAOpenGLControl::MakePartialFont(int first, int count)
{
    // Calling this needs the control's context to be current, because lists are compiled into
    // whichever context is.
    if (!m_contextOk)
        return;
    // the metrics are taken at a large size, the outlines flattened as at
    // 48 pixels (labels are a few millimetres high), both scaled to one em
    constexpr double pixelSize = 256.0;
    constexpr double outlineSize = 48.0;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setWeight(QFont::Normal);
    // Keeps Qt from taking characters the font lacks from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(font);
    for (int code = first; code < first + count && code < 256; ++code) {
        if (code < 0)
            continue;
        const QChar ch = QChar::fromLatin1(static_cast<char>(code));
        QPainterPath path;
        path.addText(0, 0, font, QString(ch));
        std::vector<std::vector<TPoint3D>> contours;
        // The factor is 48 / 256 = 0.1875. A point at 256 becomes 48 and, divided by the outline
        // size, 1 em. Y changes sign because Qt counts downwards.
        const QTransform toOutline = QTransform::fromScale(outlineSize / pixelSize, outlineSize / pixelSize);
        for (const QPolygonF& polygon : path.toSubpathPolygons(toOutline)) {
            std::vector<TPoint3D> contour;
            for (const QPointF& p : polygon)
                contour.push_back(TPoint3D{p.x() / outlineSize, -p.y() / outlineSize, 0});
            // A closed polygon repeats its first point, which would give emitGlyph a side of zero
            // length.
            if (contour.size() > 1 && contour.front() == contour.back())
                contour.pop_back();
            if (contour.size() >= 3)
                contours.push_back(std::move(contour));
        }
        const QRectF box = path.boundingRect();
        const double advance = metrics.horizontalAdvance(ch) / pixelSize;
        // The lower limit of 0.001 lies above the 1e-6 test for a made glyph. A space has no
        // outline height, yet it counts as made and is not compiled again at each use.
        m_fontWidth.at(static_cast<size_t>(code)) = advance > 1e-6 ? advance : 1e-3;
        m_fontHeight.at(static_cast<size_t>(code)) = box.height() > 0 ? box.height() / pixelSize : 1e-3;

        auto geometry = std::make_shared<GlyphGeometry>();
        std::vector<std::vector<TPoint3D>> backs = contours;
        for (std::vector<TPoint3D>& contour : backs)
            for (TPoint3D& p : contour)
                p.Z = -GlyphExtrusion;
        // front face at z = 0, back face at -extrusion, and the sides
        ViewerTessellator::tessellateInto(contours, false, GLU_TESS_WINDING_ODD, geometry->front);
        // The odd winding rule leaves the hole in a letter such as "O" open whichever way its
        // contours run.
        ViewerTessellator::tessellateInto(backs, true, GLU_TESS_WINDING_ODD, geometry->back);
        geometry->contours = std::move(contours);
        geometry->advance = advance;
        // Must come before emitGlyph, which reads the geometry from this table.
        m_glyphs.at(static_cast<size_t>(code)) = geometry;
        // GL_COMPILE records the commands without running them, so nothing is drawn and the matrix
        // does not move. A glyph made again replaces its old list.
        glNewList(static_cast<GLuint>(FontListBase + code), GL_COMPILE);
        emitGlyph(code);
        glEndList();
    }
}

// ---------------------------------------------------------------- mouse and timer

void TKELVRAOpenGLControl::UpdateCursor(MoveModeType mode)
{
    // The hand cursor of a pan is being replaced, so the next pan has to pass its start threshold
    // again.
    m_cursorIsPanHand = false;
    switch (mode) {
    case mNone:
        setCursor(Qt::ArrowCursor);
        break;
    case mSpin:
        setCursor(slotCursor(16));
        break;
    case mInOut:
        setCursor(slotCursor(18));
        break;
    }
}

QCursor TKELVRAOpenGLControl::slotCursor(int slot)
{
    return ViewerCursors::cursor(slot);
}

void TKELVRAOpenGLControl::stopTimerOne()
{
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void TKELVRAOpenGLControl::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event);
    // Tests the buttons held and not the one just pressed, so a left press while the right button
    // is down starts no drag either.
    if (event->buttons() & Qt::RightButton)
        return;
    if (doubleClick) {
        doubleClick = false;
        return;
    }
    const QPoint p = event->position().toPoint();
    startX = lastX = p.x();
    startY = lastY = p.y();
    mouseButtonDown = true;
    // In this mode the drag sets a speed and the timer does the moving, so the camera keeps going
    // while the mouse rests.
    if (p_camera->MoveMode() == mInOut) {
        stopTimerOne();
        m_timerInterval = p_camera->TimerInterval();
        m_timerId = startTimer(m_timerInterval);
    }
    // Saved so that the release can put back a cursor the owner had set for the select mode.
    holdCursor = cursor();
}

void TKELVRAOpenGLControl::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event);
    if (!mouseButtonDown)
        return;
    const QPoint p = event->position().toPoint();
    const int X = p.x();
    const int Y = p.y();
    switch (p_camera->MoveMode()) {
    case mSpin:
        if ((event->modifiers() & Qt::ShiftModifier) && (event->buttons() & Qt::LeftButton)) {
            if (!m_cursorIsPanHand) {
                // The pan begins only after more than 4 pixels of movement, and the reference
                // point is moved up to the pointer so the picture does not jump.
                if (std::abs(X - lastX) > 4 || std::abs(Y - lastY) > 4) {
                    setCursor(slotCursor(15));
                    m_cursorIsPanHand = true;
                    lastX = X;
                    lastY = Y;
                }
            } else if (width() > 0 && height() > 0) {
                // A drag across the full width shifts the picture by 4 units: 20 pixels on a width
                // of 800 give 0.1. Y is reversed because mouse coordinates grow downwards.
                dX += static_cast<double>(X - lastX) / (width() / 4.0);
                dY += static_cast<double>(lastY - Y) / (height() / 4.0);
                update();
                lastX = X;
                lastY = Y;
            }
        } else {
            setCursor(slotCursor(16));
            m_cursorIsPanHand = false;
            if (width() > 0 && height() > 0) {
                // A drag across the whole control turns by 180 degrees, so 400 pixels of 800 give
                // 90. The last position is renewed after each event, so only the new movement is
                // added.
                p_camera->Spin(dLeftRight, static_cast<double>(X - lastX) / width() * 180);
                p_camera->Spin(dUpDown, static_cast<double>(Y - lastY) / height() * 180);
            }
            update();
            lastX = X;
            lastY = Y;
        }
        break;
    case mInOut:
        // Just records the position; OnTimer turns its distance from the press point into
        // movement.
        lastX = X;
        lastY = Y;
        break;
    case mNone:
        break;
    }
}

void TKELVRAOpenGLControl::OnTimer()
{
    // The step depends on how far the pointer is from the press point: 100 pixels up on a height
    // of 400 brings the eye 0.5 units nearer per tick, and below the press point it moves away.
    if (height() > 0)
        p_camera->Move(dInOut, static_cast<double>(startY - lastY) / height() * 2);
}

void TKELVRAOpenGLControl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        OnTimer();
    else
        QWidget::timerEvent(event);
}

void TKELVRAOpenGLControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event);
    stopTimerOne();
    // A release whose press started no drag, such as a right button's or the second of a double
    // click, ends here.
    if (!mouseButtonDown)
        return;
    mouseButtonDown = false;
    UpdateCursor(p_camera->MoveMode());
    // UpdateCursor has just set the plain arrow; in select mode the cursor from before the press
    // is put back over it.
    if (p_camera->MoveMode() == mNone)
        setCursor(holdCursor);
    // Movement under 5 pixels counts as a click. In select mode the moves do not update lastX and
    // lastY, so the test passes after a longer drag too and the pick uses the press point, while
    // OnClickXY gets the release point.
    if (std::abs(lastX - startX) < 5 && std::abs(lastY - startY) < 5) {
        const QPoint p = event->position().toPoint();
        if (OnClickXY)
            OnClickXY(event->button(), event->modifiers(), p.x(), p.y());
        if (p_selectObjects)
            Select(event->modifiers(), lastX, lastY);
    }
}

void TKELVRAOpenGLControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The double click arrives in place of the second press, so the press
    // it swallows is this one: no drag starts and the flag stays clear.
    QWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick();
    doubleClick = false;
}

} // namespace KelvraCompOutPutDialogs
