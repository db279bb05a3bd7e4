#pragma once

#include <QWidget>

#include <functional>

class QToolBar;
class QToolButton;

namespace KelvraCompOutPutDialogs {

class TKELVRAOpenGLControl;

enum OpenGLModeType { mt_Select, mt_Spin, mt_InOut, mt_MoveLeft, mt_MoveRight, mt_Reset, mt_SelectWindow };

// The viewer's tool bar: mouse mode (select, rotate, in/out), reset, pan
// of the view point while a move button is held, and the selection window.
class TFrameOpenGLToolBar : public QWidget {
public:
    explicit TFrameOpenGLToolBar(QWidget* owner = nullptr);
    ~TFrameOpenGLToolBar() override;

    TKELVRAOpenGLControl* openGLControl() const { return p_OpenGLControl; }
    void setOpenGLControl(TKELVRAOpenGLControl* control) { p_OpenGLControl = control; }
    std::function<void()> onResetMode;
    std::function<void()> onSelectWindow;
    std::function<void()> onChangeMode;
    quint32 backgroundColour() const { return p_BackgroundColour; }
    void setBackgroundColour(quint32 c) { p_BackgroundColour = c; }

    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnSelect = nullptr;
    QToolButton* BtnRotate = nullptr;
    QToolButton* BtnInOut = nullptr;
    QToolButton* btnMoveLeft = nullptr;
    QToolButton* btnMoveRight = nullptr;
    QToolButton* BtnReset = nullptr;
    QToolButton* btnSelectWindow = nullptr;

    void btnSelectClick();
    void BtnRotateClick();
    void BtnInOutClick();
    void BtnResetClick();
    void btnSelectWindowClick();
    void btnMoveMouseDown(bool moveLeft);
    void btnMoveMouseUp();
    // One tick of the move timer: the view point's X times 1.01 (left) or 0.99 (right).
    void OnTimer();
    bool moving() const { return m_timerId != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TKELVRAOpenGLControl* p_OpenGLControl = nullptr;
    quint32 p_BackgroundColour = 0xFFFFFF;
    bool p_MoveLeft = false;
    int m_timerId = 0;
};

} // namespace KelvraCompOutPutDialogs
