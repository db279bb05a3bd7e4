/*
 * Puts a joist area's drawing under rows of buttons and turns clicks into edits on a rules object
 * it does not own. Edits go through run(), which passes them to Handle if that is set, and
 * Refresh() then brings captions, buttons and picture in line with the rules. Painting goes the
 * other way: the picture widget calls paintPicture(), which draws from the rules into an image.
 * m_showing keeps values set by code from coming back as edits.
 */
#include "takeoff/dialogs/TJoistAreaPictureBox.h"

#include "core/print/KXPainterCanvas.h"
#include "takeoff/dialogs/ColourList.h"
#include "takeoff/dialogs/ColourListBox.h"
#include "takeoff/dialogs/JoistAreaPicture.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

// The picture itself: paints through the panel, clicks go to the panel.
class JoistAreaImage final : public QWidget {
public:
    JoistAreaImage(TJoistAreaPictureBox* Box, QWidget* Parent) : QWidget(Parent), m_box(Box) {}

protected:
    void paintEvent(QPaintEvent*) override { m_box->paintPicture(*this); }
    void mousePressEvent(QMouseEvent* Event) override
    {
        m_box->Image1MouseDown(Event->button(), Event->position().toPoint());
    }

private:
    TJoistAreaPictureBox* m_box;
};

// Rules is kept by reference and has to outlive the panel.
TJoistAreaPictureBox::TJoistAreaPictureBox(JoistAreaPictureRules& Rules, QWidget* Parent)
    : QWidget(Parent)
    , m_rules(Rules)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    ZoomInBtn = new QPushButton(QStringLiteral("Zoom In"), this);
    ZoomOutBtn = new QPushButton(QStringLiteral("Zoom Out"), this);
    LineColor = new QComboBox(this);
    ColourListBox::FillColourList(*LineColor);
    LineThickEdit = new QSpinBox(this);
    // The same limits as the clamp in ShowLineStyle(); change them together.
    LineThickEdit->setRange(1, 6);
    AddMidspanBlockingBtn = new QPushButton(QStringLiteral("Add Midspan Blocking"), this);
    MidspanBlockingMaterialBtn = new QPushButton(QStringLiteral("Midspan Blocking Material"), this);
    DefineSetoutPointBtn = new QPushButton(QStringLiteral("Define Setout Point"), this);
    DeleteSetoutPointBtn = new QPushButton(QStringLiteral("Delete Setout Point"), this);
    // No text yet: the caption depends on the rules and is set by Refresh().
    SetoutSymbolBtn = new QPushButton(this);
    for (QWidget* w : std::initializer_list<QWidget*>{ZoomInBtn, ZoomOutBtn, LineColor, LineThickEdit})
        buttons->addWidget(w);
    buttons->addStretch();
    auto* setout = new QHBoxLayout;
    layout->addLayout(setout);
    for (QPushButton* b : {AddMidspanBlockingBtn, MidspanBlockingMaterialBtn, DefineSetoutPointBtn,
                           DeleteSetoutPointBtn, SetoutSymbolBtn})
        setout->addWidget(b);
    setout->addStretch();

    ScrollBox1 = new QScrollArea(this);
    // The picture keeps the size that zooming gives it. A resizable widget would be fitted to the
    // viewport instead, and the zoomed size would be lost.
    ScrollBox1->setWidgetResizable(false);
    Image1 = new JoistAreaImage(this, ScrollBox1);
    ScrollBox1->setWidget(Image1);
    layout->addWidget(ScrollBox1, 1);
    ModeHint = new QLabel(this);
    layout->addWidget(ModeHint);

    // The rules work out the new size from the present one. Zooming does not go through run(), so
    // Handle is not called and Refresh() has to be called here.
    connect(ZoomInBtn, &QPushButton::clicked, this, [this] {
        Image1->resize(m_rules.ZoomInClick(Image1->size()));
        Refresh();
    });
    connect(ZoomOutBtn, &QPushButton::clicked, this, [this] {
        Image1->resize(m_rules.ZoomOutClick(Image1->size()));
        Refresh();
    });
    // The signal also fires when code sets the index, so m_showing tells a user's choice from a
    // value being shown.
    connect(LineColor, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!m_showing)
            run([this, Index] { m_rules.LineColorChange(Index); });
    });
    connect(LineThickEdit, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!m_showing)
            run([this, Value] { m_rules.LineThickChange(Value); });
    });
    connect(AddMidspanBlockingBtn, &QPushButton::clicked, this, [this] {
        auto* menu = new QMenu(this);
        menu->addAction(QStringLiteral("At midspan"), this, [this] { run([this] { m_rules.MidspanClick(false); }); });
        menu->addAction(QStringLiteral("At third point (2 rows)"), this,
                        [this] { run([this] { m_rules.MidspanClick(true); }); });
        showMenu(menu);
    });
    connect(MidspanBlockingMaterialBtn, &QPushButton::clicked, this,
            [this] { run([this] { m_rules.MidSpanBlockingMaterialClick(); }); });
    connect(DefineSetoutPointBtn, &QPushButton::clicked, this,
            [this] { run([this] { m_rules.DefineSetoutPointClick(); }); });
    connect(DeleteSetoutPointBtn, &QPushButton::clicked, this,
            [this] { run([this] { m_rules.DeleteSetoutPointClick(); }); });
    connect(SetoutSymbolBtn, &QPushButton::clicked, this, [this] { run([this] { m_rules.SetoutSymbolClick(); }); });
    // Only the zoom buttons and scroll bars are set here; the hint and the set-out caption follow
    // with the first Refresh(), at the latest on the first resize.
    UpdateZoomButtons();
}

TJoistAreaPictureBox::~TJoistAreaPictureBox() = default;

// Handle, when set, receives the edit as a function and so can do work before and after it;
// otherwise the edit runs at once. Refresh() follows in both cases, so callers need not repaint.
void TJoistAreaPictureBox::run(const std::function<void()>& Edit)
{
    if (Handle)
        Handle(Edit);
    else
        Edit();
    Refresh();
}

// Both controls signal changes made by code, so without m_showing displaying a style would be
// stored as an edit. A thickness outside the range is brought to its nearest end: 0 shows as 1 and
// 9 as 6.
void TJoistAreaPictureBox::ShowLineStyle(unsigned int Colour, int Thickness)
{
    m_showing = true;
    LineColor->setCurrentIndex(ColourList::ColourToColourIndex(TColor(Colour)));
    LineThickEdit->setValue(std::clamp(Thickness, 1, 6));
    m_showing = false;
}

// The two Update calls on the rules come before their results are copied to the controls; in the
// other order the panel would show the state before the last edit.
void TJoistAreaPictureBox::Refresh()
{
    m_rules.UpdateModeHint();
    ModeHint->setText(m_rules.ModeHint);
    ModeHint->setVisible(m_rules.ModeHintVisible);
    m_rules.UpdateSetoutSymbolCaption();
    SetoutSymbolBtn->setText(m_rules.SetoutSymbolCaption);
    // The rules may hold no state for this button; it then stays as it is.
    if (m_rules.DeleteSetoutPointBtn)
        DeleteSetoutPointBtn->setEnabled(m_rules.DeleteSetoutPointBtn->enabled);
    UpdateZoomButtons();
    Image1->update();
}

void TJoistAreaPictureBox::UpdateZoomButtons()
{
    ZoomInBtn->setEnabled(m_rules.ZoomInEnabled());
    ZoomOutBtn->setEnabled(m_rules.ZoomOutEnabled());
    // With scrolling off the bars are forbidden outright, so a picture slightly larger than the
    // viewport does not bring them up.
    const Qt::ScrollBarPolicy policy = m_rules.Scrolling() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    ScrollBox1->setHorizontalScrollBarPolicy(policy);
    ScrollBox1->setVerticalScrollBarPolicy(policy);
}

void TJoistAreaPictureBox::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The size is worked out from the scroll box alone, whatever size zooming had given the
    // picture, and the move to 0, 0 drops any scrolled offset.
    Image1->resize(JoistAreaPictureRules::PictureForScrollBox(ScrollBox1->size()));
    Image1->move(0, 0);
    Refresh();
}

// Normally the picture is drawn anew on each paint and kept in m_picture. With painting suspended
// and the size unchanged, the drawing code is not run and the kept image is shown again.
void TJoistAreaPictureBox::paintPicture(QWidget& Target)
{
    // while a support dialog is open the last picture stays
    if (!m_rules.PaintingSuspended || m_picture.size() != Target.size()) {
        QImage picture(Target.size(), QImage::Format_RGB32);
        {
            // The block ends the painter before the image is copied to m_picture, so the kept copy
            // is a finished one.
            QPainter painter(&picture);
            KXPainterCanvas canvas(&picture, &painter);
            JoistAreaPicture(m_rules).Paint(canvas, Target.size());
        }
        if (!m_rules.PaintingSuspended)
            m_picture = picture;
    }
    QPainter(&Target).drawImage(0, 0, m_picture);
}

// popup() returns at once, so the menu has to live on after this call; it is deleted when the next
// one is shown. Menus are children of the panel, so the last one goes with it.
void TJoistAreaPictureBox::showMenu(QMenu* Menu)
{
    delete m_menu;
    m_menu = Menu;
    Menu->popup(QCursor::pos());
}

void TJoistAreaPictureBox::Image1MouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button == Qt::LeftButton) {
        run([this, Point] { m_rules.LeftClick(Point); });
        return;
    }
    if (Button != Qt::RightButton)
        return;
    // Called directly and not through run(): it reports which menu fits, and the edit comes later,
    // when an item is picked.
    const JoistAreaPictureRules::MenuState m = m_rules.RightClick();
    using Menu = JoistAreaPictureRules::Menu;
    auto* menu = new QMenu(this);
    // Adds an action that sends Edit through run(). Edit is copied into the connection, because
    // the action fires after this function has returned.
    auto item = [&](QMenu* In, const QString& Text, std::function<void()> Edit) {
        QAction* a = In->addAction(Text);
        connect(a, &QAction::triggered, this, [this, Edit] { run(Edit); });
        return a;
    };
    // The actions capture r by reference. It stands for the rules object itself and not for a
    // local one, so it still holds when they run.
    JoistAreaPictureRules& r = m_rules;
    switch (m.Shown) {
    case Menu::None:
        delete menu;
        return;
    case Menu::MoveService:
        item(menu, QStringLiteral("Move Service"), [&r] { r.MoveServiceClick(); });
        break;
    case Menu::Blocking:
        item(menu, QStringLiteral("Delete Mid Span Blocking"), [&r] { r.DeleteMidSpanBlockingClick(); });
        break;
    case Menu::Joist: {
        // The mark shows the state that RightClick() reported. A click toggles it, but the menu is
        // not used again; the next right click builds a new one from the rules.
        QAction* doubled = item(menu, r.DoubleCaption(), [&r] { r.DoubleJoistClick(); });
        doubled->setCheckable(true);
        doubled->setChecked(m.DoubleChecked);
        doubled->setEnabled(m.DoubleEnabled);
        QAction* removed = item(menu, r.RemoveCaption(), [&r] { r.RemoveJoistClick(); });
        removed->setCheckable(true);
        removed->setChecked(m.RemoveChecked);
        break;
    }
    // Items are added by flag, so with all flags false this menu comes out empty and is dropped at
    // the end.
    case Menu::Main: {
        using K = JoistAreaPictureRules::SupportBlocking;
        if (m.Perpendicular)
            item(menu, r.PerpendicularCaption(), [&r] { r.RunPerpendicularClick(); });
        if (m.Parallel)
            item(menu, r.ParallelCaption(), [&r] { r.RunParallelClick(); });
        if (m.BlockingOverSupport) {
            QMenu* sub = menu->addMenu(QStringLiteral("Apply Blocking Over Internal Support"));
            // Text, kind and mark of one row stay together. The last row has a fixed false, so it
            // is not shown as marked.
            const std::tuple<const char*, K, bool> kinds[] = {
                {"Between every joist", K::EveryJoist, m.EveryJoistChecked},
                {"Between every 2nd joist", K::Every2ndJoist, m.Every2ndChecked},
                {"At 1800 c/c", K::At1800, m.At1800Checked},
                {"No blocking over internal support", K::None, false}};
            for (const auto& [text, kind, checked] : kinds) {
                // kind is copied, as the loop's row is gone by the time the action runs.
                QAction* a = item(sub, QString::fromLatin1(text), [&r, kind] { r.BlockingOverSupportClick(kind); });
                a->setCheckable(true);
                a->setChecked(checked);
            }
        }
        if (m.AlongWall)
            item(menu, r.AlongWallCaption(), [&r] { r.AlongWallClick(); });
        if (m.BearingConditions)
            item(menu, r.BearingConditionsCaption(), [&r] { r.BearingConditionsClick(); });
        break;
    }
    }
    // nothing picked: no menu, where an empty one would take the next
    // click without a word
    if (menu->actions().isEmpty()) {
        delete menu;
        return;
    }
    showMenu(menu);
}
