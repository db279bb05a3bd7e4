/*
 * Builds the viewer's row of buttons and turns them into camera modes, callbacks or a pan that
 * lasts as long as a button is held. The mode buttons set the camera's move mode and then report
 * through onChangeMode, while reset and window selection are left wholly to the owner's callbacks.
 * The two move buttons start a timer on press and stop it on release, and the ticks shift the view
 * point in between. The control is a borrowed pointer that may be null, so it is tested before
 * use.
 */
#include "legacy/KelvraCompOutPutDialogs/FrameOpenGLToolBar.h"

#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"

#include <QHBoxLayout>
#include <QTimerEvent>
#include <QToolBar>
#include <QToolButton>

namespace KelvraCompOutPutDialogs {

namespace {

// The button is a child of the bar, which deletes it, so the returned pointer is for access only.
QToolButton* makeButton(QToolBar* bar, const QString& text, const QString& tip, const QString& name)
{
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setToolTip(tip);
    button->setObjectName(name);
    button->setMinimumWidth(24);
    bar->addWidget(button);
    return button;
}

} // namespace

TFrameOpenGLToolBar::TFrameOpenGLToolBar(QWidget* owner) : QWidget(owner)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    btnSelect = makeButton(ToolBar1, tr("Sel"), tr("Select"), QStringLiteral("btnSelect"));
    BtnRotate = makeButton(ToolBar1, tr("Rot"), tr("Rotate"), QStringLiteral("BtnRotate"));
    BtnInOut = makeButton(ToolBar1, tr("In/Out"), tr("Move in and out"), QStringLiteral("BtnInOut"));
    btnMoveLeft = makeButton(ToolBar1, QStringLiteral("<"), tr("Move left"), QStringLiteral("btnMoveLeft"));
    btnMoveRight = makeButton(ToolBar1, QStringLiteral(">"), tr("Move right"), QStringLiteral("btnMoveRight"));
    BtnReset = makeButton(ToolBar1, tr("Reset"), tr("Reset the view"), QStringLiteral("BtnReset"));
    btnSelectWindow = makeButton(ToolBar1, tr("Window"), tr("Select a window"), QStringLiteral("btnSelectWindow"));
    connect(btnSelect, &QToolButton::clicked, this, [this] { btnSelectClick(); });
    connect(BtnRotate, &QToolButton::clicked, this, [this] { BtnRotateClick(); });
    connect(BtnInOut, &QToolButton::clicked, this, [this] { BtnInOutClick(); });
    connect(BtnReset, &QToolButton::clicked, this, [this] { BtnResetClick(); });
    connect(btnSelectWindow, &QToolButton::clicked, this, [this] { btnSelectWindowClick(); });
    // Pressed and released are used because clicked arrives only after the button is let go, too
    // late for a movement that should run while it is held.
    connect(btnMoveLeft, &QToolButton::pressed, this, [this] { btnMoveMouseDown(true); });
    connect(btnMoveRight, &QToolButton::pressed, this, [this] { btnMoveMouseDown(false); });
    connect(btnMoveLeft, &QToolButton::released, this, [this] { btnMoveMouseUp(); });
    connect(btnMoveRight, &QToolButton::released, this, [this] { btnMoveMouseUp(); });
}

TFrameOpenGLToolBar::~TFrameOpenGLToolBar()
{
    // Ends a pan that is still running if the bar is destroyed while a move button is down.
    btnMoveMouseUp();
}

namespace {

// The mode is set before the callback, so a listener that asks the camera sees the new mode. The
// callback runs even with no control attached, and it is tested because calling an empty
// std::function throws.
void setMode(TKELVRAOpenGLControl* control, MoveModeType mode, const std::function<void()>& changed)
{
    if (control)
        control->Camera().SetMoveMode(mode);
    if (changed)
        changed();
}

} // namespace

void TFrameOpenGLToolBar::btnSelectClick()
{
    setMode(p_OpenGLControl, mNone, onChangeMode);
}

void TFrameOpenGLToolBar::BtnRotateClick()
{
    setMode(p_OpenGLControl, mSpin, onChangeMode);
}

void TFrameOpenGLToolBar::BtnInOutClick()
{
    setMode(p_OpenGLControl, mInOut, onChangeMode);
}

void TFrameOpenGLToolBar::BtnResetClick()
{
    if (onResetMode)
        onResetMode();
}

void TFrameOpenGLToolBar::btnSelectWindowClick()
{
    if (onSelectWindow)
        onSelectWindow();
}

void TFrameOpenGLToolBar::btnMoveMouseDown(bool moveLeft)
{
    // The direction is stored before the timer test, so a press while the timer already runs just
    // changes direction and does not start a second timer.
    p_MoveLeft = moveLeft;
    if (!m_timerId)
        m_timerId = startTimer(1);
}

void TFrameOpenGLToolBar::btnMoveMouseUp()
{
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void TFrameOpenGLToolBar::OnTimer()
{
    if (!p_OpenGLControl)
        return;
    GLPointClass& vp = p_OpenGLControl->Camera().ViewPoint();
    // The step is a factor, not a distance: from X = 10 one tick gives 10.1 to the left or 9.9 to
    // the right, so the pan is faster far from the origin.
    vp.setX(vp.x() * (p_MoveLeft ? 1.01 : 0.99));
}

void TFrameOpenGLToolBar::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        OnTimer();
    else
        QWidget::timerEvent(event);
}

} // namespace KelvraCompOutPutDialogs
