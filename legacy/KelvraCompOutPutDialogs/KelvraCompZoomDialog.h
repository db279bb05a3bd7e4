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

// The 3-D page's view of a model. The dialog makes one through the
// installed maker when it is given a model; without a maker the page says
// that the 3-D view is not available.
class TZoom3DView {
public:
    virtual ~TZoom3DView() = default;
    virtual QWidget* widget() = 0;
    // redraw after an option changed or the page came to the front
    virtual void refresh() = 0;
    // fit the view to the model's bounding volume
    virtual void resetView() = 0;
    // the view as a picture, without the orientation frame, the tool bar
    // and the save panel
    virtual QImage picture() = 0;
};
using Zoom3DViewMaker =
    std::function<std::unique_ptr<TZoom3DView>(QWidget* Parent, ZoomDiagram& Diagram, std::function<void()> DoubleClick)>;
// Installs the maker; gives back the one before (empty: none).
Zoom3DViewMaker SetZoom3DViewMaker(Zoom3DViewMaker Maker);

inline const QString No3DViewText = QStringLiteral("The 3-D view is not available.");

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
    QWidget* PanelSavePicture = nullptr;
    QPushButton* btnPicture = nullptr;
    QMenu* PopupMenu3DView = nullptr;
    QList<QAction*> MenuItems;          // the seven switches, in menu order

    const QImage& screenBitmap() const { return ScreenBitMap; }
    TZoom3DView* view3D() const { return m_view.get(); }

    // The menu rule: item k's flag flipped, the view refreshed, the caption
    // turned to the flag's state.
    void MenuItemClick(int Item);
    void ResetView();
    // The save-picture command; the file name comes from the chooser
    // (empty: cancelled). A failed write is reported.
    void SavePictureClick();
    std::function<QString()> pictureFileChooser;

    // Draws the 2-D page at the paint box's size.
    void Draw2D();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateCaptions();
    void pageChanged(int index);

    ZoomDiagram& m_diagram;
    TKelvraApplication* m_application;
    const TKelvraScreen* m_screen;
    QImage ScreenBitMap;
    std::unique_ptr<TZoom3DView> m_view;
    bool m_shown = false;
};

// Creates the dialog over the host, shows it modally and frees it; true
// when it was closed with its Ok button.
bool ShowKelvraCompZoomDlg(const LegacyDialogs::DialogHost& Host, ZoomDiagram& Diagram);

} // namespace KelvraCompOutPutDialogs
