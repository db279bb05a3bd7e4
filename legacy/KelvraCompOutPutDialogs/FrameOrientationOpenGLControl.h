#pragma once

#include <QWidget>

namespace KelvraCompOutPutDialogs {

class TKELVRAOpenGLControl;

// A small view of the X, Y and Z directions as the main camera sees them;
// the owner makes its view the main view's Buddy and calls
// UpdateCameraParameters from the main view's OnMakeModel.
class TFrameOrientationOpenGLControl : public QWidget {
public:
    explicit TFrameOrientationOpenGLControl(QWidget* owner = nullptr);
    ~TFrameOrientationOpenGLControl() override;

    TKELVRAOpenGLControl* GL3DOrientation = nullptr;

    quint32 LineColour() const { return pLineColour; }
    void setLineColour(quint32 c) { pLineColour = c; }
    quint32 BackgroundColour() const { return pBackgroundColour; }
    void SetBackgroundColour(quint32 colour);
    void GL3DOrientationMakeModel(int mode, int& pictureStart, int& numberOfLists);
    void UpdateCameraParameters(TKELVRAOpenGLControl& main);

private:
    quint32 pLineColour;
    quint32 pBackgroundColour;
};

} // namespace KelvraCompOutPutDialogs
