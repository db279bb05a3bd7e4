/*
 * Builds the widgets around a TDXFTracePanel and carries events both ways. Mouse, resize, layer
 * ticks and clicks become panel calls; the panel answers through the TDXFTraceHost methods, which
 * change widgets, emit signals or call the two optional callbacks. The picture comes from the
 * panel at each paint, so a change shows only after the paint box is updated. The panel is told
 * the box's size both before a trace file is opened and on every resize.
 */
#include "takeoff/editor/TDXFTraceForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// The drawing area: shows the panel's feedback image and hands the mouse
// and its size to the panel.
class TDXFTraceForm::PaintBox final : public QWidget {
public:
    PaintBox(TDXFTraceForm& Form, TDXFTracePanel& Panel) : QWidget(&Form), m_form(Form), m_panel(Panel)
    {
        setObjectName(QStringLiteral("DXFPaintBox"));
        // Without tracking, Qt sends move events only while a button is held, and the panel would
        // not follow the free pointer between clicks.
        setMouseTracking(true);
        // Promises Qt that paintEvent covers every pixel, so the background is not erased first;
        // the fill in paintEvent keeps that promise.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(200, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QImage& image = m_panel.feedbackImage();
        // Must come before the image: it covers the whole box when the image is null and the
        // uncovered rest when the image is smaller.
        p.fillRect(rect(), palette().base());
        if (!image.isNull())
            p.drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The flag is true for the right button; any other button, the middle one included,
        // arrives as false.
        m_panel.DXFPaintBoxMouseDown(e->position().toPoint(), e->button() == Qt::RightButton);
    }
    void mouseMoveEvent(QMouseEvent* e) override { m_panel.DXFPaintBoxMouseMove(e->position().toPoint()); }
    // Goes through the form rather than straight to the panel because the redraw also needs the
    // state of the plan check box.
    void resizeEvent(QResizeEvent*) override { m_form.paintBoxResized(size()); }

private:
    TDXFTraceForm& m_form;
    TDXFTracePanel& m_panel;
};

// The panel receives the form as its host before the widgets exist, so host methods that touch
// them can work only once the body below has created them.
TDXFTraceForm::TDXFTraceForm(TDXF& Drawing, WallImportContext& Context, QWidget* Parent)
    : QWidget(Parent), m_panel(Drawing, Context, *this)
{
    setObjectName(QStringLiteral("ImportDXFPanel"));
    setFocusPolicy(Qt::StrongFocus);
    m_paintBox = new PaintBox(*this, m_panel);

    auto* side = new QVBoxLayout;
    auto* layersBox = new QGroupBox(QStringLiteral("Layers"));
    m_layers = new QListWidget;
    m_layers->setObjectName(QStringLiteral("LayersList"));
    (new QVBoxLayout(layersBox))->addWidget(m_layers);
    side->addWidget(layersBox, 1);
    connect(m_layers, &QListWidget::itemChanged, this, [this] { layersChanged(); });

    // Adds one titled group of buttons to the side column. Each click runs its panel method
    // through the stored member pointer and then repaints the box. The buttons refuse focus so
    // that a click leaves the keyboard, and with it Escape, where it was.
    auto addButtons = [this, side](const QString& group,
                                   std::initializer_list<std::pair<const char*, void (TDXFTracePanel::*)()>> buttons) {
        auto* box = new QGroupBox(group);
        auto* l = new QVBoxLayout(box);
        for (const auto& [caption, handler] : buttons) {
            auto* b = new QPushButton(QString::fromLatin1(caption));
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, handler] {
                (m_panel.*handler)();
                m_paintBox->update();
            });
            l->addWidget(b);
            m_buttons.append(b);
        }
        side->addWidget(box);
    };
    addButtons(QStringLiteral("Trace"), {{"External Walls", &TDXFTracePanel::DXFTraceExternalWallsBtnClick},
                                         {"Internal Walls", &TDXFTracePanel::DXFTraceInternalWallsClick},
                                         {"Posts", &TDXFTracePanel::DXFTracePostsBtnClick},
                                         {"Construction Lines", &TDXFTracePanel::DXFTraceConstructionLinesBtnClick},
                                         {"Beams", &TDXFTracePanel::DXFTraceBeamsBtnClick},
                                         {"Services", &TDXFTracePanel::DXFTreaceServicesBtnClick}});
    addButtons(QStringLiteral("Zoom"), {{"Extents", &TDXFTracePanel::ZoomDXFExtentsBtnClick},
                                        {" Window", &TDXFTracePanel::ZoomDXFWindowBtnClick},
                                        {"Previous", &TDXFTracePanel::ZoomDXFPreviousBtnClick}});
    m_showPlan = new QCheckBox(QStringLiteral("Show Takeof Plan"));
    m_showPlan->setObjectName(QStringLiteral("ImportDXFShowTakeoffPlanSelect"));
    m_showPlan->setFocusPolicy(Qt::NoFocus);
    connect(m_showPlan, &QCheckBox::toggled, this, [this](bool on) { m_panel.ImportDXFShowTakeoffPlanSelectClick(on); });
    side->addWidget(m_showPlan);
    auto* finish = new QPushButton(QStringLiteral("Finish"));
    finish->setFocusPolicy(Qt::NoFocus);
    connect(finish, &QPushButton::clicked, this, [this] { m_panel.DXFFinishBtnClick(); });
    // Listed with the others so that button() finds it too.
    m_buttons.append(finish);
    side->addWidget(finish);

    m_hint = new QLabel;
    m_hint->setObjectName(QStringLiteral("DrawingHintLabel"));
    m_coord = new QLabel;
    m_coord->setObjectName(QStringLiteral("CoordLabel"));
    m_coord->setMinimumWidth(120);
    m_coord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(m_paintBox, 1);
    top->addLayout(side);
    auto* footer = new QHBoxLayout;
    footer->addWidget(m_hint, 1);
    footer->addWidget(m_coord);
    // Installing this layout on the form makes the form the parent of the widgets placed in the
    // nested layouts, which are then deleted with it.
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(footer);
}

TDXFTraceForm::~TDXFTraceForm() = default;

QWidget* TDXFTraceForm::paintBox() const
{
    return m_paintBox;
}

QPushButton* TDXFTraceForm::button(const QString& Caption) const
{
    // The caption must match exactly, case and spaces included; the first match wins and an
    // unknown caption gives null.
    for (QPushButton* b : m_buttons)
        if (b->text() == Caption)
            return b;
    return nullptr;
}

void TDXFTraceForm::TraceFile1Click()
{
    // The size goes in before the file is opened, so the panel does not depend on an earlier
    // resize event. Focus is taken last, for the Escape key.
    m_panel.setPaintBoxSize(m_paintBox->size());
    m_panel.TraceFile1Click();
    setFocus();
}

void TDXFTraceForm::setTracePanelVisible(bool Visible)
{
    // Visibility changes before the signal, so listeners find the form already in its new state.
    setVisible(Visible);
    emit tracePanelVisibleChanged(Visible);
}

void TDXFTraceForm::SetMainControlsEnabled(bool Enabled)
{
    emit mainControlsEnabledChanged(Enabled);
}

void TDXFTraceForm::setLayerList(const QStringList& Names)
{
    // Each new item joins the list at once, so setting its flags and tick would emit itemChanged
    // and send the panel a half-filled list. The blocker holds that back until the function
    // returns.
    const QSignalBlocker quiet(m_layers);
    m_layers->clear();
    for (const QString& name : Names) {
        auto* item = new QListWidgetItem(name, m_layers);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TDXFTraceForm::layersChanged()
{
    // One changed tick sends the whole list again in row order: with rows A and B and B unticked,
    // the panel gets (A, true), (B, false).
    QList<QPair<QString, bool>> layers;
    for (int i = 0; i < m_layers->count(); ++i)
        layers.append({m_layers->item(i)->text(), m_layers->item(i)->checkState() == Qt::Checked});
    m_panel.LayersListClick(layers);
}

void TDXFTraceForm::refreshPaintBox()
{
    m_paintBox->update();
}

void TDXFTraceForm::setCoordLabel(const QString& Text)
{
    m_coord->setText(Text);
}

void TDXFTraceForm::ShowDrawingHint(const QString& Hint)
{
    m_hint->setText(Hint);
}

void TDXFTraceForm::drawPlan(QPainter& Painter)
{
    // Calling an empty std::function throws, hence the test; the wall type picker below is guarded
    // likewise.
    if (PlanPainter)
        PlanPainter(Painter);
}

void TDXFTraceForm::Extents2Click()
{
    emit planExtentsRequested();
}

QString TDXFTraceForm::ShowSelectWallDlg(bool External)
{
    return WallTypePicker ? WallTypePicker(External) : QString();
}

void TDXFTraceForm::paintBoxResized(const QSize& Size)
{
    // The size is stored even while no drawing is open; only the redraw waits for one.
    m_panel.setPaintBoxSize(Size);
    if (m_panel.isOpen())
        m_panel.RedrawDXFPanel(false, m_showPlan->isChecked());
}

void TDXFTraceForm::keyPressEvent(QKeyEvent* Event)
{
    // Escape ends the trace in progress, as the editor's end of a drawing
    // operation does
    if (Event->key() == Qt::Key_Escape) {
        // The reset comes first so that the hint read next is the one that holds after it.
        // Returning without the base class keeps the key from travelling on to the parent widget.
        m_panel.resetTrace();
        ShowDrawingHint(m_panel.hint());
        m_paintBox->update();
        return;
    }
    QWidget::keyPressEvent(Event);
}
