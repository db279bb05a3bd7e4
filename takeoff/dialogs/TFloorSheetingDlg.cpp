/*
 * Lets the user choose the material and lay-out of one sheeting area and redraws the result as
 * edits are made. The control handlers hand a new value to m_rules and call relayout(), which
 * recomputes, refreshes the texts and repaints; the picture paints through the same rules object
 * and sends its clicks back to the dialog. m_loading mutes the handlers while the controls are
 * being filled, and m_pickSetout decides what the next left click means. However the dialog ends,
 * closeWindow() does its work once.
 */
#include "takeoff/dialogs/TFloorSheetingDlg.h"

#include "core/print/KXPainterCanvas.h"
#include "dialogs/WholeCaptionsSize.h"
#include "takeoff/dialogs/TAddSheetingMaterialDlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Also the opening size when there are no take-off settings to read a placement from.
constexpr int MinimumWidth = 540;
constexpr int MinimumHeight = 330;

// The drawing of the area; clicks go to the dialog.
class SheetingPicture final : public QWidget {
public:
    SheetingPicture(TFloorSheetingDlg* Dialog, QWidget* Parent) : QWidget(Parent), m_dialog(Dialog) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Painting goes to an off-screen image of the widget's size, shown in one go. A new QImage
        // has undefined pixels, so Paint has to cover the background too.
        QImage picture(size(), QImage::Format_RGB32);
        {
            // The inner block ends the canvas first and then the painter, so work on the image is
            // finished before it is drawn on the widget.
            QPainter painter(&picture);
            KXPainterCanvas canvas(&picture, &painter);
            m_dialog->rules().Paint(canvas, size(), m_dialog->SheetingTransparentSelect->isChecked());
        }
        QPainter(this).drawImage(0, 0, picture);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        m_dialog->Image1MouseDown(Event->button(), Event->position().toPoint());
    }

private:
    TFloorSheetingDlg* m_dialog;
};

} // namespace

// The order matters: controls first, then their values, then the connections, so that filling them
// starts no edit. m_loading stays true to the end as a second guard.
TFloorSheetingDlg::TFloorSheetingDlg(const TakeoffDialogContext& Context, int Floor, int SheetingMark,
                                     QSize PlanSize, double ZoomFactor, QWidget* parent)
    : QDialog(parent)
    , m_rules(Context, Floor, SheetingMark, PlanSize, ZoomFactor)
    , m_context(Context)
{
    setWindowTitle(tr("Floor Sheeting"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    KeepCaptionsWhole(this, QSize(MinimumWidth, MinimumHeight));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // An area that was not found leaves the title empty; the dialog can still open, and accept()
    // then closes it as a cancel.
    SheetingAreaLabel = new QLabel(m_rules.Found() ? m_rules.Title() : QString(), this);
    left->addWidget(SheetingAreaLabel);
    SheetingMaterial = new QComboBox(this);
    left->addWidget(SheetingMaterial);
    DefineSheetingBtn = new QPushButton(tr("Add new floor sheeting"), this);
    left->addWidget(DefineSheetingBtn);
    UseOffCutsSelect = new QCheckBox(tr("Use offcuts to start next row"), this);
    left->addWidget(UseOffCutsSelect);
    auto* form = new QFormLayout;
    MinSheetWidthEdit = new QSpinBox(this);
    // QSpinBox stops at 99 by default, which would show a stored width of 600 as 99.
    MinSheetWidthEdit->setRange(0, std::numeric_limits<int>::max());
    MinSheetWidthEdit->setSingleStep(50);
    form->addRow(tr("Minimum sheet width"), MinSheetWidthEdit);
    left->addLayout(form);
    SetNumberOfSheetsSelect = new QCheckBox(tr("Manually set number of sheets"), this);
    left->addWidget(SetNumberOfSheetsSelect);
    MaunualNumberOfSheetsPanel = new QWidget(this);
    auto* manual = new QFormLayout(MaunualNumberOfSheetsPanel);
    ManualNumberOfSheetsEdit = new QSpinBox(MaunualNumberOfSheetsPanel);
    ManualNumberOfSheetsEdit->setRange(0, std::numeric_limits<int>::max());
    ManualNumberOfSheetsEdit->setSingleStep(50);
    manual->addRow(tr("Number of sheets required"), ManualNumberOfSheetsEdit);
    left->addWidget(MaunualNumberOfSheetsPanel);
    DefineSetoutPointBtn = new QPushButton(tr("Define Setout Point"), this);
    left->addWidget(DefineSetoutPointBtn);
    DefineSetoutLabel = new QLabel(tr("Setout point needs to be defined"), this);
    DefineSetoutLabel->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    left->addWidget(DefineSetoutLabel);
    NumberOfSheetsUsedLabel = new QLabel(this);
    CostLabel = new QLabel(this);
    left->addWidget(NumberOfSheetsUsedLabel);
    left->addWidget(CostLabel);
    SheetingTransparentSelect = new QCheckBox(tr("Sheeting transparent"), this);
    SheetingTransparentSelect->setChecked(true);
    left->addWidget(SheetingTransparentSelect);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    left->addLayout(buttons);
    layout->addLayout(left);
    ScrollBox = new QScrollArea(this);
    Image1 = new SheetingPicture(this, ScrollBox);
    ScrollBox->setWidget(Image1);
    layout->addWidget(ScrollBox, 1);
    ScrollBox->viewport()->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    QAction* place = PopupMenu1->addAction(tr("Place sheeting over element"));
    QAction* half = PopupMenu1->addAction(tr("Sheeting to cover 1/2 width of element"));
    QAction* full = PopupMenu1->addAction(tr("Sheeting to cover full width of element"));
    for (QAction* a : {place, half, full})
        a->setCheckable(true);
    // The marks are read from the rules each time the menu opens, as another support may have been
    // selected since. With placing off, both width choices are disabled and unmarked.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this, place, half, full] {
        const bool on = m_rules.PlaceSheetingOn();
        place->setChecked(on);
        half->setEnabled(on);
        full->setEnabled(on);
        full->setChecked(on && m_rules.CoverFullWidth());
        half->setChecked(on && !m_rules.CoverFullWidth());
    });
    // a click has already toggled the check mark: the stored flag follows it
    connect(place, &QAction::triggered, this, [this](bool checked) {
        m_rules.SetPlaceSheetingOn(checked);
        relayout();
    });
    // Full and half are one stored flag seen from two sides, so choosing the marked one switches
    // over: with full marked, a click on it gives checked = false and stores half width.
    connect(full, &QAction::triggered, this, [this](bool checked) {
        m_rules.SetCoverFullWidth(checked);
        relayout();
    });
    // The reverse of full: a click on an unmarked half gives checked = true and stores false,
    // while a click on a marked half stores true, which is full width.
    connect(half, &QAction::triggered, this, [this](bool checked) {
        m_rules.SetCoverFullWidth(!checked);
        relayout();
    });

    const FloorSheetingFields f = m_rules.Fields();
    fillMaterials(f.Material);
    UseOffCutsSelect->setChecked(f.UseOffCuts);
    MinSheetWidthEdit->setValue(f.MinimumSheetWidth);
    SetNumberOfSheetsSelect->setChecked(f.ManualSetNumberOfSheets);
    ManualNumberOfSheetsEdit->setValue(f.ManualNumberOfSheets);
    // Set by hand, as the connection that shows and hides the panel with the check box is not made
    // yet.
    MaunualNumberOfSheetsPanel->setVisible(f.ManualSetNumberOfSheets);

    connect(SheetingMaterial, &QComboBox::currentTextChanged, this, [this](const QString& material) {
        if (m_loading)
            return;
        m_rules.SetMaterial(material);
        relayout();
    });
    connect(UseOffCutsSelect, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading)
            return;
        m_rules.SetUseOffCuts(on);
        relayout();
    });
    const auto widthChanged = [this] {
        // An emptied box leaves the stored width alone until a number is typed.
        if (m_loading || MinSheetWidthEdit->text().isEmpty())
            return;
        m_rules.SetMinimumSheetWidth(MinSheetWidthEdit->value());
        relayout();
    };
    connect(MinSheetWidthEdit, &QSpinBox::valueChanged, this, widthChanged);
    connect(ManualNumberOfSheetsEdit, &QSpinBox::valueChanged, this, widthChanged);
    connect(SetNumberOfSheetsSelect, &QCheckBox::toggled, MaunualNumberOfSheetsPanel, &QWidget::setVisible);
    connect(SheetingTransparentSelect, &QCheckBox::toggled, Image1, qOverload<>(&QWidget::update));
    // This arms the pick and changes nothing else; the point is taken from the next left click on
    // the drawing.
    connect(DefineSetoutPointBtn, &QPushButton::clicked, this, [this] { m_pickSetout = true; });
    connect(DefineSheetingBtn, &QPushButton::clicked, this, [this] {
        // The name is remembered because fillMaterials() empties the list, and the selection with
        // it.
        const QString keep = SheetingMaterial->currentText();
        ShowAddSheetingMaterialDlg(this, m_context.SystemPath, m_context.DataBaseSystemPath,
                                   m_context.OrigionalDataBaseSystemPath, true);
        fillMaterials(keep);
    });
    connect(OkBtn, &QPushButton::clicked, this, &TFloorSheetingDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TFloorSheetingDlg::reject);
    placeWindow();
    relayout();
    // From here on an edit in a control reaches the rules.
    m_loading = false;
}

// Covers a dialog destroyed without passing through done(); after done(), m_closing makes this
// call do nothing. It has to run in the destructor's body, while m_rules still exists.
TFloorSheetingDlg::~TFloorSheetingDlg()
{
    closeWindow();
}

void TFloorSheetingDlg::placeWindow()
{
    if (!m_context.TakeoffSettings) {
        resize(MinimumWidth, MinimumHeight);
        return;
    }
    // With no screen at all, the placement is worked out from an invalid QSize.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect at = FloorSheetingRules::WindowPlacement(*m_context.TakeoffSettings,
                                                         screen ? screen->size() : QSize());
    resize(at.size());
    move(at.topLeft());
}

// Both done() and the destructor call this. The flag is set before the rules are closed, so a
// resize arriving later no longer reaches them through fitPicture().
void TFloorSheetingDlg::closeWindow()
{
    if (m_closing)
        return;
    m_closing = true;
    m_rules.Close();
    // pos() counts the window frame and size() does not, which is just what move() and resize()
    // expect in placeWindow().
    if (m_context.TakeoffSettings)
        FloorSheetingRules::StoreWindowPlacement(*m_context.TakeoffSettings, QRect(pos(), size()));
}

// QDialog's accept() and reject() both end here, so OK, Cancel, Escape and the window's close
// button share this clean-up. It comes before the base call, while the window is still up.
void TFloorSheetingDlg::done(int Result)
{
    closeWindow();
    QDialog::done(Result);
}

// Rebuilds the list and selects Keep again, or the first material when Keep is gone. Clearing and
// refilling change the current text along the way; m_loading holds the handler back, and a real
// change is passed on once at the end.
void TFloorSheetingDlg::fillMaterials(const QString& Keep)
{
    // The earlier value is put back later rather than a plain false: the constructor calls this
    // while it is still loading and must stay so.
    const bool loading = std::exchange(m_loading, true);
    SheetingMaterial->clear();
    // the material lists again, as the material dialog may have changed them
    const TDefaultSheetingData materials(m_context.SystemPath, m_context.DataBaseSystemPath,
                                         m_context.OrigionalDataBaseSystemPath);
    QStringList names;
    materials.GetAllSheetingMaterial(names, true);
    SheetingMaterial->addItems(names);
    // the list as wide as the widest name, never narrower than the box
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, SheetingMaterial->view()->fontMetrics().horizontalAdvance(name));
    // The 8 is a margin in pixels: a widest name of 200 in a box of 150 gives 208, and a widest
    // name of 100 gives 150.
    SheetingMaterial->view()->setMinimumWidth(std::max(widest + 8, SheetingMaterial->width()));
    // The match ignores case. If Keep is "Ply" and the list has "PLY", that row is selected, the
    // texts differ, and the list's spelling is stored below.
    const int at = SheetingMaterial->findText(Keep, Qt::MatchFixedString);
    SheetingMaterial->setCurrentIndex(at >= 0 ? at : 0);
    m_loading = loading;
    if (!m_loading && SheetingMaterial->currentText() != Keep) {
        m_rules.SetMaterial(SheetingMaterial->currentText());
        relayout();
    }
}

// The manual count is returned even when its check box is off, so look at ManualSetNumberOfSheets
// before using it.
FloorSheetingFields TFloorSheetingDlg::fields() const
{
    FloorSheetingFields f;
    f.Material = SheetingMaterial->currentText();
    f.UseOffCuts = UseOffCutsSelect->isChecked();
    f.MinimumSheetWidth = MinSheetWidthEdit->value();
    f.ManualSetNumberOfSheets = SetNumberOfSheetsSelect->isChecked();
    f.ManualNumberOfSheets = ManualNumberOfSheetsEdit->value();
    return f;
}

// The texts and the drawing come from the lay-out, so Relayout() has to be first. While no set-out
// point is defined the view is not fitted here and the blue reminder shows.
void TFloorSheetingDlg::relayout()
{
    m_rules.Relayout();
    const bool defined = m_rules.SetoutDefined();
    DefineSetoutLabel->setVisible(!defined);
    NumberOfSheetsUsedLabel->setText(m_rules.NumberText());
    CostLabel->setText(m_rules.CostText());
    if (defined) {
        // Two pixels less each way than the viewport keeps the scroll bars away: 600 by 400 gives
        // a picture of 598 by 398.
        Image1->resize(ScrollBox->viewport()->size() - QSize(2, 2));
        m_rules.FitView(Image1->size());
    }
    Image1->update();
}

void TFloorSheetingDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    fitPicture();
}

bool TFloorSheetingDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ScrollBox->viewport() && Event->type() == QEvent::Resize)
        fitPicture();
    // The event is passed on, so the viewport still handles its own resize.
    return QDialog::eventFilter(Watched, Event);
}

void TFloorSheetingDlg::fitPicture()
{
    if (m_closing)
        return;
    // A viewport of 1 by 1 would give -1 by -1, so the picture is held at 1 by 1 or more.
    Image1->resize((ScrollBox->viewport()->size() - QSize(2, 2)).expandedTo(QSize(1, 1)));
    m_rules.FitView(Image1->size());
    Image1->update();
}

void TFloorSheetingDlg::Image1MouseDown(Qt::MouseButton Button, const QPoint& Pixel)
{
    if (Button == Qt::LeftButton && m_pickSetout) {
        // The pick ends with this click whether or not the rules take the point, and the same
        // click does not select a support. For another try the button has to be pressed again.
        m_pickSetout = false;
        if (m_rules.PickSetout(Pixel))
            relayout();
        return;
    }
    if (Button == Qt::LeftButton) {
        m_rules.SelectSupport(Pixel);
        Image1->update();
        return;
    }
    // Reached by buttons other than the left one. Such a click selects no support itself, so the
    // menu needs one that is already selected; a negative index means there is none.
    if (m_rules.SelectedSupport() >= 0)
        PopupMenu1->popup(Image1->mapToGlobal(Pixel));
}

void TFloorSheetingDlg::accept()
{
    // Without an area there is nothing to store, so OK ends as a cancel. The base reject() is
    // called directly, which skips the rules' Cancel().
    if (!m_rules.Found()) {
        QDialog::reject();
        return;
    }
    if (!m_rules.Accept(fields())) {
        // After a refusal the dialog stays open, and a manual count that is ticked but still 0
        // gets the focus.
        if (SetNumberOfSheetsSelect->isChecked() && ManualNumberOfSheetsEdit->value() <= 0)
            ManualNumberOfSheetsEdit->setFocus();
        return;
    }
    QDialog::accept();
}

void TFloorSheetingDlg::reject()
{
    // Has to come first: QDialog::reject() goes through done(), which closes the rules.
    m_rules.Cancel();
    QDialog::reject();
}

bool ShowFloorSheetingDlg(QWidget* Parent, const TakeoffDialogContext& Context, int Floor, int SheetingMark,
                          QSize PlanSize, double ZoomFactor)
{
    TFloorSheetingDlg dialog(Context, Floor, SheetingMark, PlanSize, ZoomFactor, Parent);
    return dialog.exec() == QDialog::Accepted;
}
