#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "core/maths/TPoint3D.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QOpenGLContext;
class QSurfaceFormat;

namespace KelvraCompOutPutDialogs {

class TKELVRAOpenGLControl;

// Four singles: x, y, z, w of a point, or r, g, b, a of a colour.
using GLPointType = std::array<float, 4>;

enum MoveModeType { mNone, mSpin, mInOut };
enum ProjectionType { pPerspective, pOrthographic };
enum DirectionType { dLeftRight, dUpDown, dInOut, dZoomInOut };

// The render modes handed to OnMakeModel (the OpenGL values).
constexpr int KelvraGLRender = 0x1C00; // GL_RENDER
constexpr int KelvraGLSelect = 0x1C02; // GL_SELECT

// A point whose elements notify a change of 1e-6 or more.
class GLPointClass {
public:
    GLPointClass() = default;
    float x() const { return p_array[0]; }
    float y() const { return p_array[1]; }
    float z() const { return p_array[2]; }
    float w() const { return p_array[3]; }
    void setX(double v) { SetIt(1, v); }
    void setY(double v) { SetIt(2, v); }
    void setZ(double v) { SetIt(3, v); }
    void setW(double v) { SetIt(4, v); }
    const GLPointType& point() const { return p_array; }
    // index 1..4; nothing happens for a change below 1e-6
    void SetIt(int index, double value);
    std::function<void(GLPointClass*)> OnChange;

private:
    GLPointType p_array{0, 0, 0, 0};
};

class GLColourClass {
public:
    float Red() const { return p_array[0]; }
    float Green() const { return p_array[1]; }
    float Blue() const { return p_array[2]; }
    float Alpha() const { return p_array[3]; }
    void setRed(float v) { p_array[0] = v; }
    void setGreen(float v) { p_array[1] = v; }
    void setBlue(float v) { p_array[2] = v; }
    void setAlpha(float v) { p_array[3] = v; }
    const GLPointType& point() const { return p_array; }
    void set(float r, float g, float b, float a) { p_array = {r, g, b, a}; }

private:
    GLPointType p_array{1, 1, 1, 1};
};

class GLSpotLightClass {
public:
    GLSpotLightClass();
    GLPointClass& Direction() { return p_direction; }
    const GLPointClass& Direction() const { return p_direction; }
    float Exponent = 0;
    float Cutoff = 180;
    float ConstantAttenuation = 1;
    float LinearAttenuation = 0;
    float QuadraticAttenuation = 0;

private:
    GLPointClass p_direction;
};

// One of the eight OpenGL lights.
class GLOneLightClass {
public:
    GLOneLightClass(TKELVRAOpenGLControl* control, int lightNumber);

    bool IsOn = false;
    bool IsPointLight = false;
    bool IsSpotLight = false;
    bool doFlare = false;
    bool visible() const { return p_visible; }
    GLPointClass& Position() { return p_position; }
    GLColourClass& Ambient() { return p_ambient; }
    GLColourClass& Diffuse() { return p_diffuse; }
    GLColourClass& Specular() { return p_specular; }
    GLSpotLightClass& SpotLight() { return p_spotLight; }
    int lightNumber() const { return m_lightNumber; }

    // Sets the light up in the current context (needs it current).
    void Setup();

private:
    TKELVRAOpenGLControl* parent;
    GLPointClass p_position;
    GLColourClass p_ambient;
    GLColourClass p_diffuse;
    GLColourClass p_specular;
    GLSpotLightClass p_spotLight;
    bool p_visible = true;
    int m_lightNumber;
};

class GLLightsClass {
public:
    explicit GLLightsClass(TKELVRAOpenGLControl* control);
    // by OpenGL light name GL_LIGHT0 .. GL_LIGHT7 (0x4000 ..)
    GLOneLightClass* GetIt(int lightNumber) const;
    GLOneLightClass* EyeLight() const { return GetIt(0x4000); }
    GLOneLightClass* Light(int i) const { return GetIt(0x4000 + i); } // 1..7

private:
    std::array<std::unique_ptr<GLOneLightClass>, 8> p_array;
};

// The camera: eye, view point, view angle and the mouse's move mode.
class GLCameraClass {
public:
    explicit GLCameraClass(TKELVRAOpenGLControl* control);

    void Reset();
    void SetMoveMode(MoveModeType mode);
    MoveModeType MoveMode() const { return p_moveMode; }
    void SetViewAngle(double degrees);
    double ViewAngle() const { return p_viewAngle; }
    void Spin(DirectionType direction, double degrees);
    void Move(DirectionType direction, double amount);
    void DoOnChange();
    void RefreshGLPoint(GLPointClass* sender);

    // |eye - view point|
    double Distance() const;
    GLPointClass& Eye() { return p_eye; }
    const GLPointClass& Eye() const { return p_eye; }
    GLPointClass& ViewPoint() { return p_viewPoint; }
    const GLPointClass& ViewPoint() const { return p_viewPoint; }
    bool UpsideDown() const { return p_upsideDown; }
    void setUpsideDown(bool v) { p_upsideDown = v; }
    double FlyingSpeed() const { return p_flyingSpeed; }
    void setFlyingSpeed(double v) { p_flyingSpeed = v; }
    int TimerInterval() const { return p_timerInterval; }
    void setTimerInterval(int v) { p_timerInterval = v; }
    double MinViewDistance() const { return p_minViewDistance; }
    void setMinViewDistance(double v) { p_minViewDistance = v; }
    double MaxViewDistance() const { return p_maxViewDistance; }
    void setMaxViewDistance(double v) { p_maxViewDistance = v; }
    ProjectionType Projection() const { return p_projection; }
    void setProjection(ProjectionType v) { p_projection = v; }
    TKELVRAOpenGLControl* openGL() const { return parent; }

    std::function<void()> OnChange;

private:
    TKELVRAOpenGLControl* parent;
    bool p_upsideDown = false;
    GLPointClass p_eye;
    GLPointClass p_viewPoint;
    double p_viewAngle = 30;
    MoveModeType p_moveMode = mNone;
    double p_flyingSpeed = 1;
    int p_timerInterval = 10;
    double p_minViewDistance = 0.1;
    double p_maxViewDistance = 1000;
    ProjectionType p_projection = pPerspective;
};

// The selection frame over a view; only its rectangle is read here.
class TKelvraSelectionBevel {
public:
    virtual ~TKelvraSelectionBevel() = default;
    virtual QRect rect() const = 0;
};

// An OpenGL view (compatibility profile: immediate mode, matrix stack,
// lights, display lists and selection) whose owner emits the scene in
// OnMakeModel on every paint and every pick. The drawing surface is a
// QOpenGLWidget filling the control, made only where the platform can draw
// with OpenGL; elsewhere (the offscreen platform of the tests) the control
// shows its background and has no context.
class TKELVRAOpenGLControl : public QWidget {
public:
    using MakeModelEvent = std::function<void(int mode, int& pictureStart, int& numberOfLists)>;
    using ClickXYEvent = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    using SelectEvent = std::function<void(Qt::KeyboardModifiers, int index)>;
    using MouseEvent = std::function<void(QMouseEvent*)>;

    explicit TKELVRAOpenGLControl(QWidget* owner = nullptr);
    ~TKELVRAOpenGLControl() override;

    // The surface format the control asks for: compatibility profile,
    // double-buffered, 24-bit colour and a depth buffer.
    static QSurfaceFormat surfaceFormat();

    GLLightsClass& Lights() { return *p_lights; }
    GLCameraClass& Camera() { return *p_camera; }
    const GLCameraClass& Camera() const { return *p_camera; }

    bool HiddenSurfaceRemoval() const { return p_hiddenSurfaceRemoval; }
    void setHiddenSurfaceRemoval(bool v) { p_hiddenSurfaceRemoval = v; }
    bool FlatLighting() const { return p_flatLighting; }
    void setFlatLighting(bool v) { p_flatLighting = v; }
    quint32 BackgroundColour() const { return p_backgroundColour; } // 0x00BBGGRR
    void SetBackGroundColour(quint32 colour);
    bool SelectObjects() const { return p_selectObjects; }
    void setSelectObjects(bool v) { p_selectObjects = v; }
    bool drawSolid() const { return p_drawSolid; }
    void SetDrawSolid(bool value);
    int PictureStart() const { return p_pictureStart; }
    void setPictureStart(int v) { p_pictureStart = v; }
    double OrthogonalSize() const { return p_OrthogonalSize; }
    void setOrthogonalSize(double v) { p_OrthogonalSize = v; }
    double flyAngle() const { return p_flyAngle; }
    double panX() const { return dX; }
    double panY() const { return dY; }

    MakeModelEvent OnMakeModel;
    ClickXYEvent OnClickXY;
    std::function<void()> OnSetupCamera;
    SelectEvent OnSelect;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseMove;
    MouseEvent OnMouseUp;
    std::function<void()> OnDblClick;

    // Another view repainted after this one (not owned).
    TKELVRAOpenGLControl* Buddy = nullptr;
    // An optional selection frame (not owned) whose rectangle DumpToBitmap copies.
    TKelvraSelectionBevel* SelectionBevel = nullptr;

    // Viewing set-up of the current context; needs it current.
    void SetupViewing();
    void Lighting();
    void FlatLight();
    // The first name of the nearest hit under (X, Y), -1 for none.
    int GetObjectAt(int X, int Y);
    // Drawing units per millimetre of screen at the view point; 1 for no height.
    double GetDotSize() const;
    double GetDistanceFromEyePoint(const GLPointType& point) const;
    static GLPointType Difference(const GLPointType& a, const GLPointType& b);
    void SetViewingPositionForVolume(const TDoubleVolume& volume);
    // The selection frame's area (or the whole view) of the last frame;
    // false when there is nothing to copy.
    bool DumpToBitmap(QImage& bitmap);
    double StringWidth(const QByteArray& text) const;
    double StringHeight(const QByteArray& text) const;
    // Glyph lists 1000 + code for the codes first .. first + count - 1
    // (needs the context current).
    void MakePartialFont(int first, int count);
    bool glyphMade(int code) const;
    // The glyph's geometry drawn directly, ending with its advance (what
    // its list holds; selection mode draws it this way).
    void emitGlyph(int code) const;
    double fontWidth(int code) const { return m_fontWidth.at(static_cast<size_t>(code & 0xFF)); }
    double fontHeight(int code) const { return m_fontHeight.at(static_cast<size_t>(code & 0xFF)); }

    // Read back after every set-up.
    std::array<int, 4> ViewPort{};
    std::array<double, 16> ModelMatrix{};
    std::array<double, 16> ProjectionMatrix{};

    // Whether the last initialisation obtained a usable context.
    bool hasContext() const { return m_contextOk; }
    // Whether this platform can give the control an OpenGL surface.
    static bool openGLAvailable();
    // The surface's context and frame, as QOpenGLWidget has them (no
    // context and a null image without a surface).
    bool isValid() const;
    QOpenGLContext* context() const;
    void makeCurrent();
    void doneCurrent();
    QImage grabFramebuffer();
    // The cursor of a screen slot 15 .. 20, drawn by the viewer.
    static QCursor slotCursor(int slot);
    int timerOneInterval() const { return m_timerId ? m_timerInterval : 0; }
    bool dragging() const { return mouseButtonDown; }
    void UpdateCursor(MoveModeType mode);
    void stopTimerOne();

protected:
    virtual void initializeGL();
    virtual void paintGL();
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    class Surface;
    friend class Surface;
    void Select(Qt::KeyboardModifiers shift, int X, int Y);
    void Perspective(double aspect);
    void Orthographic(double aspect);
    void OnTimer();
    void callLists();

    bool firstTime = false;
    QCursor holdCursor;
    bool mouseButtonDown = false;
    bool doubleClick = false;
    int startX = 0, startY = 0;
    int lastX = 0, lastY = 0;
    double dX = 0, dY = 0;
    int numberOfLists = 1;
    double p_flyAngle = 0;
    double p_OrthogonalSize = 1;
    std::unique_ptr<GLLightsClass> p_lights;
    std::unique_ptr<GLCameraClass> p_camera;
    bool p_hiddenSurfaceRemoval = true;
    bool p_flatLighting = false;
    quint32 p_backgroundColour = 0xFFFFFF;
    bool p_selectObjects = true;
    bool p_drawSolid = false;
    int p_pictureStart = 1;
    struct GlyphGeometry;
    std::array<std::shared_ptr<const GlyphGeometry>, 256> m_glyphs{};
    std::array<double, 256> m_fontWidth{};
    std::array<double, 256> m_fontHeight{};
    bool m_contextOk = false;
    int m_timerId = 0;
    int m_timerInterval = 0;
    bool m_cursorIsPanHand = false;
    Surface* m_surface = nullptr;
};

// Free helpers of the 3-D objects.
void ZMToPolar(const TPoint3D& v, double& azimuth, double& elevation, double& radius);
TPoint3D ZMFromPolar(double azimuth, double elevation, double radius);
TPoint3D ZMDifference(const TPoint3D& a, const TPoint3D& b);
TPoint3D getNormal3D(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3);
// Needs an open glBegin.
void Set4PointPlaneVertexes(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4);
// The colour 0x00BBGGRR (red in the low byte) as the current colour.
void SetOpenGLColor(quint32 colour);
// Text of the given height facing the eye, centred on the current origin
// (the caller sets list base 1000 and clockwise front faces around it).
void DrawFrontCharacter(TKELVRAOpenGLControl& control, const QByteArray& text, double size);
// List base 1000 and clockwise front faces (true) or list base 0 and
// counter-clockwise ones (false), as the labels need around DrawFrontCharacter.
void SetTextMode(bool on);

} // namespace KelvraCompOutPutDialogs
