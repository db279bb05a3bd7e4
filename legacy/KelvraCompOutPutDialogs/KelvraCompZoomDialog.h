#pragma once

#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace KelvraCompOutPutDialogs {

class TDiagramPaintBox;
class TFrameOpenGLToolBar;
class TFrameOrientationOpenGLControl;
class TKELVRAOpenGLControl;

// The zoom and 3-D view dialog.
class TKelvraCompZoomDlg : public QDialog {
public:
    TKelvraCompZoomDlg(QWidget* Parent, ZoomDiagram& Diagram, TKelvraApplication* Application = nullptr,
                       const TKelvraScreen* Screen = nullptr);
    ~TKelvraCompZoomDlg() override;

    QPushButton* OkBtn = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet2DView = nullptr;
    QWidget* TabSheet3DView = nullptr;  // none without a model
    TDiagramPaintBox* PaintBox1 = nullptr;
    TKELVRAOpenGLControl* OpenGL3DViewMain = nullptr;   // on the 3-D page
    TFrameOrientationOpenGLControl* FrameOrientationOpenGLControl = nullptr;
    TFrameOpenGLToolBar* FrameOpenGLToolBar = nullptr;
    QWidget* PanelSavePicture = nullptr;
    QPushButton* btnPicture = nullptr;
    QMenu* PopupMenu3DView = nullptr;
    QList<QAction*> MenuItems;          // the seven switches, in menu order

    const QImage& screenBitmap() const { return ScreenBitMap; }

    // The menu rule: item k's flag flipped, the view refreshed, the caption
    // turned to the flag's state.
    void MenuItemClick(int Item);
    void ResetView();
    // The save-picture command; the file name comes from the chooser
    // (empty: cancelled). A failed write is reported.
    void SavePictureClick();
    // The view as the picture is saved: without the orientation frame, the
    // tool bar and the save panel; false without a 3-D view.
    bool DumpPicture(QImage& Picture);
    std::function<QString()> pictureFileChooser;

    // Draws the 2-D page at the paint box's size.
    void Draw2D();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateCaptions();
    void pageChanged(int index);
    void make3DPage();
    void makeModel(int Mode, int& PictureStart, int& NumberOfLists);
    void refresh3D();

    ZoomDiagram& m_diagram;
    TKelvraApplication* m_application;
    const TKelvraScreen* m_screen;
    QImage ScreenBitMap;
    std::unique_ptr<ViewOptionsClass> m_ownOptions; // a model handed without options
    bool m_shown = false;
};

// Creates the dialog over the host, shows it modally and frees it; true
// when it was closed with its Ok button.
bool ShowKelvraCompZoomDlg(const LegacyDialogs::DialogHost& Host, ZoomDiagram& Diagram);

} // namespace KelvraCompOutPutDialogs
