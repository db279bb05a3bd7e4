/*
 * Shows one diagram enlarged on a 2-D page and, when the diagram carries a model, that model on a
 * 3-D page. The constructor builds the pages, and the first show event draws, fits the camera and
 * picks the starting page. After that, resizing or changing the page redraws the 2-D bitmap
 * through DrawZoomDiagram, while the 3-D control asks for its content through the makeModel
 * callback. The menu switches flip flags in the view options, which the next model build reads.
 * The caller's ZoomDiagram is held by reference and has to outlive the dialog.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOpenGLToolBar.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraComp3DModel.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"
#include "legacy/common/LegacyDialogs.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KelvraCompOutPutDialogs {

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

} // namespace

// The pages are built here but nothing is drawn, as the widgets do not have their final sizes yet.
// Diagram is not copied, and make3DPage may set its ViewOptions pointer.
TKelvraCompZoomDlg::TKelvraCompZoomDlg(QWidget* Parent, ZoomDiagram& Diagram, TKelvraApplication* Application,
                                       const TKelvraScreen* Screen)
    : QDialog(Parent), m_diagram(Diagram), m_application(Application), m_screen(Screen)
{
    setObjectName(QStringLiteral("KelvraCompZoomDlg"));
    setWindowTitle(Diagram.Title);
    resize(458, 410);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topLayout = new QHBoxLayout(top);
    OkBtn = new QPushButton(QStringLiteral("Ok"), top);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    topLayout->addWidget(OkBtn);
    topLayout->addStretch(1);
    layout->addWidget(top);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    layout->addWidget(PageControl1, 1);

    TabSheet2DView = new QWidget;
    TabSheet2DView->setObjectName(QStringLiteral("TabSheet2DView"));
    auto* page2D = new QVBoxLayout(TabSheet2DView);
    page2D->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new TDiagramPaintBox(TabSheet2DView);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The bitmap is still null at this point; Draw2D fills it on the first show.
    PaintBox1->setBitmap(&ScreenBitMap, false);
    // Closing by double click counts as rejected, so ShowKelvraCompZoomDlg returns false; the Ok
    // button makes it return true.
    PaintBox1->onDoubleClick = [this] { reject(); };
    // Layout changes during construction also resize the box; they are ignored until the first
    // show, which draws once itself.
    PaintBox1->onResize = [this] {
        if (m_shown)
            Draw2D();
    };
    page2D->addWidget(PaintBox1);
    PageControl1->addTab(TabSheet2DView, QStringLiteral("2DView"));

    // the switches of the 3-D view's labels and symbols
    PopupMenu3DView = new QMenu(this);
    PopupMenu3DView->setObjectName(QStringLiteral("PopupMenu3DView"));
    for (int k = 0; k < static_cast<int>(ViewMenuItems.size()); ++k) {
        // Separates the four number labels from the three symbol switches. The separator is not
        // added to MenuItems, so the indexes there still match ViewMenuItems.
        if (k == 4)
            PopupMenu3DView->addSeparator();
        QAction* item = PopupMenu3DView->addAction(QString::fromLatin1(ViewMenuItems[static_cast<std::size_t>(k)].Caption));
        connect(item, &QAction::triggered, this, [this, k] { MenuItemClick(k); });
        MenuItems.append(item);
    }

    // Without a model the 3-D widgets stay null, which is why the 3-D methods test
    // OpenGL3DViewMain first.
    if (Diagram.Model)
        make3DPage();
    // Connected after the tabs were added, because adding the first tab already changes the
    // current page.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TKelvraCompZoomDlg::pageChanged);

    // A replaceable hook; an empty name means the user cancelled.
    pictureFileChooser = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Picture"), QString(),
                                            QStringLiteral("Bitmaps (*.bmp);;PNG pictures (*.png);;JPEG pictures (*.jpg)"));
    };
}

TKelvraCompZoomDlg::~TKelvraCompZoomDlg()
{
    // the views call back into this form while they go
    if (OpenGL3DViewMain) {
        // The child widgets are deleted by the QWidget base destructor, when the members of this
        // class, m_ownOptions among them, are already gone. A callback arriving then would use
        // destroyed members.
        OpenGL3DViewMain->OnMakeModel = nullptr;
        OpenGL3DViewMain->OnDblClick = nullptr;
        OpenGL3DViewMain->Buddy = nullptr;
    }
}

void TKelvraCompZoomDlg::make3DPage()
{
    // Makes sure that a 3-D view has options to work with: if the caller gave none, the dialog
    // owns a default set and enters it in the diagram. showEvent relies on this when it reads the
    // background colour without a test.
    if (!m_diagram.ViewOptions) {
        m_ownOptions = std::make_unique<ViewOptionsClass>();
        m_diagram.ViewOptions = m_ownOptions.get();
    }
    TabSheet3DView = new QWidget;
    TabSheet3DView->setObjectName(QStringLiteral("TabSheet3DView"));
    auto* page = new QVBoxLayout(TabSheet3DView);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    PageControl1->addTab(TabSheet3DView, QStringLiteral("3DView"));
    FrameOpenGLToolBar = new TFrameOpenGLToolBar(TabSheet3DView);
    FrameOpenGLToolBar->setObjectName(QStringLiteral("FrameOpenGLToolBar"));
    page->addWidget(FrameOpenGLToolBar);

    OpenGL3DViewMain = new TKELVRAOpenGLControl(TabSheet3DView);
    OpenGL3DViewMain->setObjectName(QStringLiteral("OpenGL3DViewMain"));
    OpenGL3DViewMain->setHiddenSurfaceRemoval(true);
    OpenGL3DViewMain->setFlatLighting(false);
    // White is a starting value; showEvent replaces it with the background colour of the view
    // options.
    OpenGL3DViewMain->SetBackGroundColour(0xFFFFFF);
    OpenGL3DViewMain->setSelectObjects(true);
    OpenGL3DViewMain->SetDrawSolid(false);
    GLCameraClass& camera = OpenGL3DViewMain->Camera();
    camera.setProjection(pPerspective);
    camera.SetViewAngle(30);
    camera.setMinViewDistance(0.1);
    camera.setMaxViewDistance(1000);
    camera.setFlyingSpeed(0.1);
    GLOneLightClass& eye = *OpenGL3DViewMain->Lights().EyeLight();
    eye.IsOn = true;
    eye.IsPointLight = true;
    eye.Position().setX(45);
    eye.Position().setY(10);
    eye.Position().setZ(45);
    eye.Ambient().set(0.1f, 0.1f, 0.1f, 1.0f);
    eye.Diffuse().set(0.9f, 0.9f, 0.9f, 1.0f);
    eye.Specular().set(0.9f, 0.9f, 0.9f, 1.0f);
    for (int i = 1; i <= 7; ++i)
        OpenGL3DViewMain->Lights().Light(i)->IsOn = false;
    // The mode and the two list counters are handed on, but makeModel neither reads nor changes
    // them.
    OpenGL3DViewMain->OnMakeModel = [this](int mode, int& start, int& lists) { makeModel(mode, start, lists); };
    OpenGL3DViewMain->OnDblClick = [this] { reject(); };
    // With this policy Qt emits a signal instead of showing a menu. The position comes in the
    // view's own coordinates, while popup expects global ones.
    OpenGL3DViewMain->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OpenGL3DViewMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3DView->popup(OpenGL3DViewMain->mapToGlobal(at)); });
    page->addWidget(OpenGL3DViewMain, 1);

    // the orientation view in the top left corner of the main view,
    // repainted after it
    FrameOrientationOpenGLControl = new TFrameOrientationOpenGLControl(OpenGL3DViewMain);
    FrameOrientationOpenGLControl->setObjectName(QStringLiteral("FrameOrientationOpenGLControl"));
    FrameOrientationOpenGLControl->setGeometry(0, 0, 75, 75);
    OpenGL3DViewMain->Buddy = FrameOrientationOpenGLControl->GL3DOrientation;

    FrameOpenGLToolBar->setOpenGLControl(OpenGL3DViewMain);
    FrameOpenGLToolBar->onResetMode = [this] { ResetView(); };

    PanelSavePicture = new QWidget(TabSheet3DView);
    PanelSavePicture->setObjectName(QStringLiteral("PanelSavePicture"));
    auto* save = new QHBoxLayout(PanelSavePicture);
    btnPicture = new QPushButton(QStringLiteral("Picture"), PanelSavePicture);
    btnPicture->setObjectName(QStringLiteral("btnPicture"));
    btnPicture->setToolTip(QStringLiteral("Save Picture..."));
    save->addWidget(btnPicture);
    save->addStretch(1);
    page->addWidget(PanelSavePicture);
    connect(btnPicture, &QPushButton::clicked, this, &TKelvraCompZoomDlg::SavePictureClick);
}

// Builds the model for the main view with the coordinate system switched off, then passes the
// camera on to the orientation view. The flag lives in options that the caller may share, so its
// old value is put back afterwards.
void TKelvraCompZoomDlg::makeModel(int, int&, int&)
{
    if (!m_diagram.Model || !m_diagram.ViewOptions || !OpenGL3DViewMain)
        return;
    bool& axes = m_diagram.ViewOptions->options().ShowCoordinateSystem;
    const bool keep = axes;
    axes = false;
    try {
        m_diagram.Model->BuildOpenGL(*OpenGL3DViewMain, *m_diagram.ViewOptions);
    } catch (...) {
        // A failed build must not leave the caller's flag switched off; the exception then travels
        // on to the control.
        axes = keep;
        throw;
    }
    FrameOrientationOpenGLControl->UpdateCameraParameters(*OpenGL3DViewMain);
    axes = keep;
}

void TKelvraCompZoomDlg::refresh3D()
{
    if (!OpenGL3DViewMain)
        return;
    // update() only schedules a repaint, so the views are still unchanged when this method
    // returns. DumpPicture uses repaint() for that reason.
    OpenGL3DViewMain->update();
    FrameOrientationOpenGLControl->GL3DOrientation->update();
}

void TKelvraCompZoomDlg::Draw2D()
{
    // A box that has collapsed to nothing still gets a 1 by 1 image, which a painter can open.
    const QSize size = PaintBox1->size().expandedTo(QSize(1, 1));
    const int dpi = PaintBox1->logicalDpiY();
    ScreenBitMap = QImage(size, QImage::Format_RGB32);
    ScreenBitMap.setDotsPerMeterX(qRound(PaintBox1->logicalDpiX() / 0.0254));
    ScreenBitMap.setDotsPerMeterY(qRound(dpi / 0.0254));
    ScreenBitMap.fill(Silver);
    {
        // The block closes the canvas and the painter before the finished bitmap is handed to the
        // paint box.
        QPainter painter(&ScreenBitMap);
        KXPainterCanvas canvas(&ScreenBitMap, &painter);
        if (m_diagram.Settings) {
            KXFont font;
            m_diagram.Settings->GetFontRec(font);
            canvas.setFont(KXFontMap::toQFont(font));
        }
        // The result is not used: if the diagram lacks its calculation, member or settings,
        // nothing is drawn and the page stays plain silver.
        DrawZoomDiagram(canvas, size, m_diagram);
    }
    PaintBox1->setBitmap(&ScreenBitMap, false);
}

void TKelvraCompZoomDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    // Set before the pages are chosen below, because pageChanged ignores page changes until then.
    m_shown = true;
    // 1: the 2-D page
    Draw2D();
    // 2: tabs only with a model
    PageControl1->tabBar()->setVisible(m_diagram.Model != nullptr);
    // 3: the 3-D page fitted to the model
    if (OpenGL3DViewMain) {
        OpenGL3DViewMain->Camera().SetMoveMode(mSpin);
        const quint32 background = static_cast<quint32>(m_diagram.ViewOptions->options().BackgroundColour);
        OpenGL3DViewMain->SetBackGroundColour(background);
        FrameOrientationOpenGLControl->SetBackgroundColour(background);
        ResetView();
        refresh3D();
    }
    // Choosing the 3-D page raises currentChanged and so refreshes it. If the 2-D page is already
    // current no signal comes, which is why it was drawn explicitly above.
    if (m_diagram.Model && TabSheet3DView && m_diagram.Show3DFirst)
        PageControl1->setCurrentWidget(TabSheet3DView);
    else
        PageControl1->setCurrentWidget(TabSheet2DView);
    // 4: the menu captions from the options
    if (m_diagram.ViewOptions)
        updateCaptions();
}

void TKelvraCompZoomDlg::pageChanged(int index)
{
    if (!m_shown)
        return;
    // The 2-D page is redrawn on each return to it, so the bitmap matches the size the box has by
    // then.
    QWidget* page = PageControl1->widget(index);
    if (page == TabSheet2DView)
        Draw2D();
    else if (page == TabSheet3DView)
        refresh3D();
}

void TKelvraCompZoomDlg::updateCaptions()
{
    if (!m_diagram.ViewOptions)
        return;
    // The new caption is made from the present one, and repeating this does no harm: with the flag
    // set, Show Supports becomes Hide Supports and then stays so.
    for (int k = 0; k < MenuItems.size(); ++k)
        MenuItems[k]->setText(ShowHideCaption(MenuItems[k]->text(), ViewOption(*m_diagram.ViewOptions, k)));
}

void TKelvraCompZoomDlg::MenuItemClick(int Item)
{
    if (!m_diagram.ViewOptions || Item < 0 || Item >= MenuItems.size())
        return;
    // The flag changes before the refresh is requested, so the repaint sees the new state. The
    // caption names what the next click will do.
    const bool on = ToggleViewOption(*m_diagram.ViewOptions, Item);
    refresh3D();
    MenuItems[Item]->setText(ShowHideCaption(MenuItems[Item]->text(), on));
}

void TKelvraCompZoomDlg::ResetView()
{
    // Places the camera so that the view takes in the model's bounding volume; both the first show
    // and the tool bar's reset come here.
    if (OpenGL3DViewMain && m_diagram.Model)
        OpenGL3DViewMain->SetViewingPositionForVolume(m_diagram.Model->GetBoundingVolume());
}

bool TKelvraCompZoomDlg::DumpPicture(QImage& Picture)
{
    if (!OpenGL3DViewMain)
        return false;
    Picture = QImage(100, 100, QImage::Format_RGB32);
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false while
    // the 3-D page is in the background, and the widgets would then stay hidden after the restore
    // below.
    const bool orientation = !FrameOrientationOpenGLControl->isHidden();
    const bool toolBar = !FrameOpenGLToolBar->isHidden();
    const bool panel = !PanelSavePicture->isHidden();
    FrameOrientationOpenGLControl->hide();
    FrameOpenGLToolBar->hide();
    PanelSavePicture->hide();
    // Lets the layout give the space of the hidden bars to the view before it is painted.
    QApplication::processEvents();
    // Paints at once, so the picture is read from a view already drawn without the orientation
    // frame.
    OpenGL3DViewMain->repaint();
    const bool ok = OpenGL3DViewMain->DumpToBitmap(Picture);
    // The widgets get their earlier state back whether or not the view could be read.
    FrameOrientationOpenGLControl->setVisible(orientation);
    FrameOpenGLToolBar->setVisible(toolBar);
    PanelSavePicture->setVisible(panel);
    return ok;
}

void TKelvraCompZoomDlg::SavePictureClick()
{
    if (!OpenGL3DViewMain || !pictureFileChooser)
        return;
    const QString file = pictureFileChooser();
    if (file.isEmpty())
        return;
    QImage picture;
    QString error;
    if (!DumpPicture(picture))
        error = QStringLiteral("The 3-D view could not be read for \"%1\".").arg(file);
    // If the view could not be read, error is already set, SavePicture is skipped and that text is
    // shown. Otherwise SavePicture runs and supplies the text when it fails.
    if (!error.isEmpty() || !SavePicture(picture, file, &error))
        newkelvrawerr::KELVRAShowMessage(error, m_application, m_screen);
}

bool ShowKelvraCompZoomDlg(const LegacyDialogs::DialogHost& Host, ZoomDiagram& Diagram)
{
    // Declared before the form, so it is still in place while the form is being destroyed.
    const LegacyDialogs::HostedApplication hosted(Host);
    TKelvraCompZoomDlg form(Host.parent, Diagram, Host.application, Host.screen);
    PlaceDiagramForm(form, Host);
    return form.exec() == QDialog::Accepted;
}

} // namespace KelvraCompOutPutDialogs
