#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"
#include "legacy/common/LegacyDialogs.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KelvraCompOutPutDialogs {

namespace {

Zoom3DViewMaker& viewMaker()
{
    static Zoom3DViewMaker maker;
    return maker;
}

const QColor Silver(0xC0, 0xC0, 0xC0);

} // namespace

Zoom3DViewMaker SetZoom3DViewMaker(Zoom3DViewMaker Maker)
{
    Zoom3DViewMaker previous = std::move(viewMaker());
    viewMaker() = std::move(Maker);
    return previous;
}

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
    PaintBox1->setBitmap(&ScreenBitMap, false);
    PaintBox1->onDoubleClick = [this] { reject(); };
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
        if (k == 4)
            PopupMenu3DView->addSeparator();
        QAction* item = PopupMenu3DView->addAction(QString::fromLatin1(ViewMenuItems[static_cast<std::size_t>(k)].Caption));
        connect(item, &QAction::triggered, this, [this, k] { MenuItemClick(k); });
        MenuItems.append(item);
    }

    if (Diagram.Model) {
        TabSheet3DView = new QWidget;
        TabSheet3DView->setObjectName(QStringLiteral("TabSheet3DView"));
        auto* page3D = new QVBoxLayout(TabSheet3DView);
        page3D->setContentsMargins(0, 0, 0, 0);
        if (viewMaker())
            m_view = viewMaker()(TabSheet3DView, Diagram, [this] { reject(); });
        if (m_view) {
            QWidget* w = m_view->widget();
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this,
                    [this, w](const QPoint& at) { PopupMenu3DView->popup(w->mapToGlobal(at)); });
            page3D->addWidget(w, 1);
        } else {
            page3D->addWidget(new QLabel(No3DViewText, TabSheet3DView), 1);
        }
        PanelSavePicture = new QWidget(TabSheet3DView);
        PanelSavePicture->setObjectName(QStringLiteral("PanelSavePicture"));
        auto* save = new QHBoxLayout(PanelSavePicture);
        btnPicture = new QPushButton(QStringLiteral("Picture"), PanelSavePicture);
        btnPicture->setObjectName(QStringLiteral("btnPicture"));
        btnPicture->setToolTip(QStringLiteral("Save Picture..."));
        btnPicture->setEnabled(m_view != nullptr);
        save->addWidget(btnPicture);
        save->addStretch(1);
        page3D->addWidget(PanelSavePicture);
        connect(btnPicture, &QPushButton::clicked, this, &TKelvraCompZoomDlg::SavePictureClick);
        PageControl1->addTab(TabSheet3DView, QStringLiteral("3DView"));
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, &TKelvraCompZoomDlg::pageChanged);

    pictureFileChooser = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Picture"), QString(),
                                            QStringLiteral("Bitmaps (*.bmp);;PNG pictures (*.png);;JPEG pictures (*.jpg)"));
    };
}

TKelvraCompZoomDlg::~TKelvraCompZoomDlg() = default;

void TKelvraCompZoomDlg::Draw2D()
{
    const QSize size = PaintBox1->size().expandedTo(QSize(1, 1));
    const int dpi = PaintBox1->logicalDpiY();
    ScreenBitMap = QImage(size, QImage::Format_RGB32);
    ScreenBitMap.setDotsPerMeterX(qRound(PaintBox1->logicalDpiX() / 0.0254));
    ScreenBitMap.setDotsPerMeterY(qRound(dpi / 0.0254));
    ScreenBitMap.fill(Silver);
    {
        QPainter painter(&ScreenBitMap);
        KXPainterCanvas canvas(&ScreenBitMap, &painter);
        if (m_diagram.Settings) {
            KXFont font;
            m_diagram.Settings->GetFontRec(font);
            canvas.setFont(KXFontMap::toQFont(font));
        }
        DrawZoomDiagram(canvas, size, m_diagram);
    }
    PaintBox1->setBitmap(&ScreenBitMap, false);
}

void TKelvraCompZoomDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // 1: the 2-D page
    Draw2D();
    // 2: tabs only with a model
    PageControl1->tabBar()->setVisible(m_diagram.Model != nullptr);
    // 3: the 3-D page fitted to the model
    if (m_diagram.Model && m_view) {
        ResetView();
        m_view->refresh();
    }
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
    QWidget* page = PageControl1->widget(index);
    if (page == TabSheet2DView)
        Draw2D();
    else if (page == TabSheet3DView && m_view)
        m_view->refresh();
}

void TKelvraCompZoomDlg::updateCaptions()
{
    if (!m_diagram.ViewOptions)
        return;
    for (int k = 0; k < MenuItems.size(); ++k)
        MenuItems[k]->setText(ShowHideCaption(MenuItems[k]->text(), ViewOption(*m_diagram.ViewOptions, k)));
}

void TKelvraCompZoomDlg::MenuItemClick(int Item)
{
    if (!m_diagram.ViewOptions || Item < 0 || Item >= MenuItems.size())
        return;
    const bool on = ToggleViewOption(*m_diagram.ViewOptions, Item);
    if (m_view)
        m_view->refresh();
    MenuItems[Item]->setText(ShowHideCaption(MenuItems[Item]->text(), on));
}

void TKelvraCompZoomDlg::ResetView()
{
    if (m_view)
        m_view->resetView();
}

void TKelvraCompZoomDlg::SavePictureClick()
{
    if (!m_view || !pictureFileChooser)
        return;
    const QString file = pictureFileChooser();
    if (file.isEmpty())
        return;
    const QImage picture = m_view->picture();
    QString error;
    if (!SavePicture(picture, file, &error))
        newkelvrawerr::KELVRAShowMessage(error, m_application, m_screen);
}

bool ShowKelvraCompZoomDlg(const LegacyDialogs::DialogHost& Host, ZoomDiagram& Diagram)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    TKelvraCompZoomDlg form(Host.parent, Diagram, Host.application, Host.screen);
    PlaceDiagramForm(form, Host);
    return form.exec() == QDialog::Accepted;
}

} // namespace KelvraCompOutPutDialogs
