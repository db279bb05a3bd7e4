/*
 * Shows one sheet of the Site Issue Plan in a scrollable window and turns mouse, keyboard, buttons
 * and menus into calls on an A3ComposerRules object, which holds the composer's state. Two views
 * of equal size lie on one canvas: the lower shows the sheet from a cached image, the upper takes
 * the mouse and paints the selected graphic, so a drag need not draw the sheet again. After a
 * command the window either runs FormShow, which rebuilds the sheet, reads the state back into the
 * controls and repaints, or just the last two steps where the built sheet still serves. Closing by
 * any route ends in one guarded call that stores the layout. ShowA3Dlg opens the window modally
 * and switches the suite's printer around it.
 */
#include "takeoff/a3/composer/TA3Dlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/MaximisedForm.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/composer/A3ConnectionHandOver.h"
#include "takeoff/editor/TakeoffWindowPrintHost.h"
#include "takeoff/schedules/TakeoffScheduleDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using Option = A3ComposerRules::Option;

// The sheet.

A3SheetView::A3SheetView(A3ComposerRules& rules, QWidget* parent) : QWidget(parent), m_rules(rules)
{
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Draws the sheet into m_cache at the present zoom; paintEvent then only copies from it.
// PaintSheet also makes the select rectangles again, so hit testing follows what was last drawn
// here. Call it after a change to the graphics, the zoom or the selection, since the selected
// graphic is left out of the sheet.
void A3SheetView::refresh()
{
    const QSize size = m_rules.PaintSize();
    // With no sheet to show the cache becomes a null image, which paintEvent tests before drawing.
    if (size.isEmpty()) {
        m_cache = QImage();
        update();
        return;
    }
    m_cache = QImage(size, QImage::Format_RGB32);
    m_cache.fill(Qt::white);
    QPainter painter(&m_cache);
    KXPainterCanvas canvas(&m_cache, &painter, KXCanvas::Target::Device);
    m_rules.PaintSheet(canvas);
    // The painter has to let go of the image before the image is drawn from or replaced.
    painter.end();
    update();
}

// Copies just the exposed part, pixel for pixel, with the same rectangle as source and target.
// That fits because placeViews gives the view the size of PaintSize, which is also the size of the
// cache. The fill beneath covers the area when there is no image.
void A3SheetView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (!m_cache.isNull())
        painter.drawImage(event->rect().topLeft(), m_cache, event->rect());
}

// The overlay.

A3OverlayView::A3OverlayView(A3ComposerRules& rules, TA3Dlg& dialog, QWidget* parent)
    : QWidget(parent), m_rules(rules), m_dialog(dialog)
{
    // Moves must arrive without a button held, because the cursor changes as the pointer passes
    // over the selected graphic. The translucent background lets the sheet view below show
    // through.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Drawn directly on each paint event without a cache in this view; the rules keep their own
// picture of the selected graphic for the repaints of a drag.
void A3OverlayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    KXPainterCanvas canvas(this, &painter, KXCanvas::Target::Device);
    m_rules.PaintOverlay(canvas);
}

// Repaints the union of the graphic's old and new places, so a drag leaves no trail and the rest
// of the overlay is not painted again. The margin is for the outline and corner circles drawn
// around the rectangle: one 50 wide at left 100 gives a dirty area 74 wide from 88. With nothing
// selected only the old place is repainted.
void A3OverlayView::updateAround(const TRect& before)
{
    const TA3ScreenGraphic* g = m_rules.SelectedGraphic();
    const int pad = 12;
    QRect dirty(before.Left - pad, before.Top - pad, before.width() + 2 * pad, before.height() + 2 * pad);
    if (g) {
        const TRect now = A3ComposerRules::SheetToScreen(g->DrawRect, m_rules.ScreenScale(), m_rules.Zoom());
        dirty |= QRect(now.Left - pad, now.Top - pad, now.width() + 2 * pad, now.height() + 2 * pad);
    }
    update(dirty);
}

namespace {

// The selected graphic's place in overlay pixels, converted from sheet units with the scale and
// zoom in force; a default rectangle when nothing is selected.
TRect selectedScreenRect(A3ComposerRules& rules)
{
    const TA3ScreenGraphic* g = rules.SelectedGraphic();
    return g ? A3ComposerRules::SheetToScreen(g->DrawRect, rules.ScreenScale(), rules.Zoom()) : TRect{};
}

Qt::CursorShape shapeOf(A3ComposerRules::Cursor c)
{
    switch (c) {
    case A3ComposerRules::Cursor::Move: return Qt::SizeAllCursor;
    case A3ComposerRules::Cursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case A3ComposerRules::Cursor::SizeNESW: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

// A left press may select, deselect, start a drag or, in leader mode, add a leader; only the last
// gives true and needs the full FormShow. A right press selects nothing itself: it opens the
// pop-up that suits the graphic already selected.
void A3OverlayView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_rules.LeftButtonDown(p)) {
            m_dialog.FormShow();
            return;
        }
        // The sheet is drawn again as well as the overlay, because a graphic that becomes selected
        // leaves the sheet image and one that is deselected returns to it.
        setCursor(shapeOf(m_rules.CurrentCursor()));
        m_dialog.m_sheet->refresh();
        update();
        m_dialog.showControls();
        return;
    }
    if (event->button() == Qt::RightButton && m_rules.Selected() != 0) {
        if (QMenu* menu = m_dialog.popupFor(m_rules.PopupKind())) {
            // The pop-up's move, split and merge items get their enabled state here, so this has
            // to come before the menu opens.
            m_dialog.showControls();
            menu->popup(event->globalPosition().toPoint());
        }
    }
}

void A3OverlayView::mouseMoveEvent(QMouseEvent* event)
{
    // Taken before MouseMove, which may move or resize the graphic; afterwards its old place could
    // no longer be found.
    const TRect before = selectedScreenRect(m_rules);
    m_rules.MouseMove(event->position().toPoint());
    setCursor(shapeOf(m_rules.CurrentCursor()));
    if (m_rules.Dragging())
        updateAround(before);
}

void A3OverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Read before the release is passed on, since LeftButtonUp may end the drag. A plain click
    // needs no further drawing, as the press has already done it; a drag needs the sheet drawn
    // again so that the select rectangles match the new place.
    const bool dragged = m_rules.Dragging();
    m_rules.LeftButtonUp(event->position().toPoint());
    setCursor(Qt::ArrowCursor);
    if (dragged)
        m_dialog.repaintSheet();
}

void A3OverlayView::wheelEvent(QWheelEvent* event)
{
    // a turn towards the user zooms in
    if (event->angleDelta().y() < 0 && m_rules.CanZoomIn())
        m_rules.ZoomIn();
    else if (event->angleDelta().y() > 0 && m_rules.CanZoomOut())
        m_rules.ZoomOut();
    else
        return;
    // A zoom step changes PaintSize, so repaintSheet is needed to resize both views as well as to
    // draw. At either end of the zoom range the handler has returned by now.
    m_dialog.showControls();
    m_dialog.repaintSheet();
}

// The window.

TA3Dlg::TA3Dlg(const TakeoffDialogContext& context, QWidget* parent, A3ComposerRules::SourceMaker sourceMaker,
               A3ComposerRules::ListMaker listMaker)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Site Issue Plan Setup"));
    // Created before the controls, because both views keep a reference to this object. buildMenus
    // in turn needs buildControls to have run: it uses the window's layout and the zoom buttons.
    m_rules = std::make_unique<A3ComposerRules>(context, context.CurrentFloor, std::move(sourceMaker),
                                                std::move(listMaker));
    m_handOver = new A3ConnectionHandOver(context.SystemPath, this);
    // A3ConnectionHandOver emits Answered before Ended, so the details are added and drawn while
    // the window is still disabled.
    connect(m_handOver, &A3ConnectionHandOver::Answered, this, [this](const QStringList& names) {
        m_rules->AddConnectionDetails(names);
        showControls();
        repaintSheet();
    });
    // Ended comes with or without an answer, which makes it the one place that gives the window
    // back after a started program.
    connect(m_handOver, &A3ConnectionHandOver::Ended, this, [this] { setEnabled(true); });
    m_ownPrinterDialogs = std::make_unique<QtPrinterDialogService>(this);
    m_printerDialogs = m_ownPrinterDialogs.get();
    // The chooser is a replaceable function. This one offers no colour, so the colour passed in by
    // reference stays as it was and is stored again unchanged; Cancel gives no value.
    chooseFont = [this](const QFont& current, QColor&) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, current, this, QStringLiteral("Font size for schedule"));
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    chooseLogo = [this](const QString& start) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Company Logo"), start,
                                            QStringLiteral("Pictures (*.bmp *.BMP *.png *.PNG *.jpg *.JPG *.wmf *.WMF)"));
    };
    buildControls();
    buildMenus();
    // Installed on the application, not on this window, so that key presses are seen before the
    // focused control handles them.
    qApp->installEventFilter(this);
    OpenMaximised(this);
    // A provisional size, so that the sheet can be built at once; takeViewSize replaces it when
    // the scroll box has been laid out.
    m_rules->SetViewSize(1000, 700);
    FormShow();
}

TA3Dlg::~TA3Dlg()
{
    // The filter goes first, because closing can show a message and key events should not reach a
    // window that is being destroyed. closeComposer does nothing here if the window was closed in
    // the usual way.
    qApp->removeEventFilter(this);
    closeComposer();
}

// Null brings back the window's own service. The pointer is merely kept, not owned, so a service
// given here must live as long as the window uses it.
void TA3Dlg::setPrinterDialogs(PrinterDialogService* dialogs)
{
    m_printerDialogs = dialogs ? dialogs : m_ownPrinterDialogs.get();
}

// Handlers of signals that also fire when a program sets the value (valueChanged, toggled) return
// at once while m_settingUp is true; without that, showControls would feed its own values back
// into the rules. The signals clicked and activated come from the user's action and need no such
// test.
void TA3Dlg::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    outer->addLayout(bar);
    // The lambda holds bar by reference: once bar is set to the second row below, the same lambda
    // puts its buttons there.
    auto button = [&](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setToolTip(hint);
        // In a dialog Enter would otherwise press an auto-default button, for example while the
        // user finishes typing a scale.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Close"), QStringLiteral("Close Window")), &QPushButton::clicked, this,
            [this] { close(); });
    connect(button(QStringLiteral("Print"), QStringLiteral("Print Current Sheet")), &QPushButton::clicked, this, [this] {
        if (TKELVRAPrinter* printer = KELVRAPrinter()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_rules->Print(*printer);
            QApplication::restoreOverrideCursor();
        }
    });
    m_zoomIn = button(QStringLiteral("+"), QStringLiteral("Zoom In"));
    m_zoomOut = button(QStringLiteral("-"), QStringLiteral("Zoom Out"));
    connect(m_zoomIn, &QPushButton::clicked, this, [this] {
        m_rules->ZoomIn();
        showControls();
        repaintSheet();
    });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] {
        m_rules->ZoomOut();
        showControls();
        repaintSheet();
    });
    bar->addWidget(new QLabel(QStringLiteral("Paper Size"), this));
    m_paper = new QComboBox(this);
    m_paper->addItems({QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
    bar->addWidget(m_paper);
    connect(m_paper, &QComboBox::activated, this, [this](int index) {
        m_rules->SetPaperSize(index);
        FormShow();
    });
    m_scalePanel = new QWidget(this);
    auto* scaleRow = new QHBoxLayout(m_scalePanel);
    scaleRow->setContentsMargins(0, 0, 0, 0);
    scaleRow->addWidget(new QLabel(QStringLiteral("Scale 1 :"), m_scalePanel));
    m_scale = new TKXNumEdit(m_scalePanel);
    m_scale->setObjectName(QStringLiteral("ScaleEdit"));
    m_scale->setDecimalPlaces(0);
    m_scale->setMaximumWidth(70);
    scaleRow->addWidget(m_scale);
    bar->addWidget(m_scalePanel);
    // editingFinished comes on Enter and also when the field loses focus, so an unchanged scale is
    // filtered out to avoid a needless rebuild. Zero and negative values are ignored.
    connect(m_scale, &QLineEdit::editingFinished, this, [this] {
        if (m_settingUp)
            return;
        const int scale = int(std::lround(m_scale->ValueReal()));
        if (scale != m_rules->Layout().PlanScale && scale > 0) {
            m_rules->SetPlanScale(scale);
            FormShow();
        }
    });
    bar->addStretch(1);
    // the second row: floors, sheets and their numbers
    bar = new QHBoxLayout;
    outer->addLayout(bar);
    m_floorLabel = new QLabel(this);
    m_prevFloor = button(QStringLiteral("< floor"), QStringLiteral("Previous floor"));
    bar->addWidget(m_floorLabel);
    m_nextFloor = button(QStringLiteral("floor >"), QStringLiteral("Next floor"));
    m_prevFloor->setObjectName(QStringLiteral("btnPreviousFloor"));
    m_nextFloor->setObjectName(QStringLiteral("btnNextFloor"));
    connect(m_prevFloor, &QPushButton::clicked, this, [this] {
        if (m_rules->PreviousFloor())
            FormShow();
    });
    connect(m_nextFloor, &QPushButton::clicked, this, [this] {
        if (m_rules->NextFloor())
            FormShow();
    });
    m_prevSheet = button(QStringLiteral("< sheet"), QStringLiteral("Previous sheet"));
    m_nextSheet = button(QStringLiteral("sheet >"), QStringLiteral("Next sheet"));
    m_prevSheet->setObjectName(QStringLiteral("btnPreviousSheet"));
    m_nextSheet->setObjectName(QStringLiteral("btnNextSheet"));
    connect(m_prevSheet, &QPushButton::clicked, this, [this] {
        m_rules->PreviousSheet();
        FormShow();
    });
    connect(m_nextSheet, &QPushButton::clicked, this, [this] {
        m_rules->NextSheet();
        FormShow();
    });
    bar->addWidget(new QLabel(QStringLiteral("Sheet"), this));
    const QString sheetNumberNames[3] = {QStringLiteral("sebSheetNumber1"), QStringLiteral("sebSheetNumber2"),
                                         QStringLiteral("sebSheetNumber3")};
    for (int i = 0; i < 3; ++i) {
        m_sheetNumber[i] = new QSpinBox(this);
        // Sheet i + 1 cannot have a number below its own position: the second starts at 2.
        // showControls later sets the minimum from the rules, which may be higher.
        m_sheetNumber[i]->setRange(i + 1, 100);
        m_sheetNumber[i]->setObjectName(sheetNumberNames[i]);
        bar->addWidget(m_sheetNumber[i]);
        connect(m_sheetNumber[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            if (m_settingUp)
                return;
            m_rules->SetSheetNumber(i + 1, value);
            showControls();
            repaintSheet();
        });
    }
    bar->addWidget(new QLabel(QStringLiteral("of"), this));
    m_numberOfSheets = new QSpinBox(this);
    m_numberOfSheets->setRange(1, 100);
    m_numberOfSheets->setObjectName(QStringLiteral("NumberOfSheetsEdit"));
    bar->addWidget(m_numberOfSheets);
    connect(m_numberOfSheets, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_settingUp)
            return;
        m_rules->SetNumberOfSheets(value);
        showControls();
        repaintSheet();
    });
    QPushButton* resetPages = button(QStringLiteral("Reset"), QString());
    resetPages->setObjectName(QStringLiteral("btnResetPages"));
    connect(resetPages, &QPushButton::clicked, this, [this] {
        m_rules->ResetNumbering();
        FormShow();
    });
    auto* checks = new QHBoxLayout;
    outer->addLayout(checks);
    m_preliminary = new QCheckBox(QStringLiteral("Preliminary Job/Quote"), this);
    m_preliminary->setObjectName(QStringLiteral("chbShowPreliminaryJob"));
    checks->addWidget(m_preliminary);
    connect(m_preliminary, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settingUp)
            return;
        m_rules->SetPreliminary(on);
        repaintSheet();
    });
    const QString landscape[3] = {QStringLiteral("First sheet landscape"), QStringLiteral("Second sheet landscape"),
                                  QStringLiteral("Third sheet landscape")};
    const QString landscapeNames[3] = {QStringLiteral("chbFirstSheetLandscape"),
                                       QStringLiteral("chbSecondSheetLandscape"),
                                       QStringLiteral("chbThirdSheetLandscape")};
    for (int i = 0; i < 3; ++i) {
        m_landscape[i] = new QCheckBox(landscape[i], this);
        m_landscape[i]->setObjectName(landscapeNames[i]);
        checks->addWidget(m_landscape[i]);
        connect(m_landscape[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_settingUp)
                return;
            m_rules->SetLandscape(i + 1, on);
            FormShow();
        });
    }
    m_sizeNotSuitable = new QLabel(this);
    m_sizeNotSuitable->setStyleSheet(QStringLiteral("color: red"));
    checks->addWidget(m_sizeNotSuitable, 1);
    bar->addStretch(1);

    m_scroll = new QScrollArea(this);
    // placeViews sizes the canvas itself; a resizable widget would be stretched by the scroll area
    // instead.
    m_scroll->setWidgetResizable(false);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Made without a parent because setWidget hands it to the scroll area. The sheet and the
    // overlay are siblings on it, and placeViews keeps the overlay on top.
    m_canvas = new QWidget;
    m_sheet = new A3SheetView(*m_rules, m_canvas);
    m_overlay = new A3OverlayView(*m_rules, *this, m_canvas);
    m_overlay->setObjectName(QStringLiteral("MoveCanvas"));
    m_scroll->setWidget(m_canvas);
    outer->addWidget(m_scroll, 1);
}

// Adds a checkable item and lists it in m_options, from which showControls sets its visibility and
// check. A new option therefore needs no further code there, only its cases in the rules.
QAction* TA3Dlg::optionAction(QMenu* menu, const QString& caption, Option option)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    m_options.append({a, option});
    connect(a, &QAction::triggered, this, [this, option](bool checked) {
        if (m_settingUp)
            return;
        m_rules->SetOption(option, checked);
        FormShow();
    });
    return a;
}

void TA3Dlg::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    connect(bar->addAction(QStringLiteral("Close")), &QAction::triggered, this, [this] { close(); });
    QMenu* print = bar->addMenu(QStringLiteral("Print"));
    connect(print->addAction(QStringLiteral("To Printer")), &QAction::triggered, this, [this] {
        if (TKELVRAPrinter* printer = KELVRAPrinter())
            m_rules->Print(*printer);
    });
    connect(print->addAction(QStringLiteral("Select Printer")), &QAction::triggered, this, [this] {
        TKELVRAPrinter* printer = KELVRAPrinter();
        if (!printer)
            return;
        // The adapter presents the suite's printer to the selection dialog. Cancel gives no value,
        // and the A3 printer then stays as it is.
        PrinterSelectionAdapter printers(*printer);
        const std::optional<QString> chosen = m_printerDialogs->choosePrinter(printers.currentPrinterName());
        if (chosen) {
            m_rules->SelectA3Printer(*chosen);
            FormShow();
        }
    });
    QMenu* zoom = bar->addMenu(QStringLiteral("Zoom"));
    m_zoomInItem = zoom->addAction(QStringLiteral("In"));
    m_zoomOutItem = zoom->addAction(QStringLiteral("Out"));
    // The items press the buttons, so both share one handler, and click() does nothing on a
    // disabled button.
    connect(m_zoomInItem, &QAction::triggered, m_zoomIn, &QPushButton::click);
    connect(m_zoomOutItem, &QAction::triggered, m_zoomOut, &QPushButton::click);
    QMenu* add = bar->addMenu(QStringLiteral("Add"));
    connect(add->addAction(QStringLiteral("Connection Detail...")), &QAction::triggered, this,
            [this] { ConnectionDetailClick(); });
    connect(add->addAction(QStringLiteral("Company Logo")), &QAction::triggered, this, [this] {
        const QString file = chooseLogo ? chooseLogo(m_rules->LogoDialogStart()) : QString();
        if (!file.isEmpty()) {
            m_rules->SetCompanyLogo(file);
            FormShow();
        }
    });
    QMenu* show = bar->addMenu(QStringLiteral("Show"));
    optionAction(show, QStringLiteral("Print in color"), Option::PrintInColor);
    optionAction(show, QStringLiteral("Plan to scale"), Option::PlanToScale);
    optionAction(show, QStringLiteral("Title down right side"), Option::TitleAlongRight);
    show->addSeparator();
    optionAction(show, QStringLiteral("Bracket schedule"), Option::BracketSchedule);
    optionAction(show, QStringLiteral("Cutting schedule"), Option::CuttingSchedule);
    optionAction(show, QStringLiteral("Member schedule"), Option::MemberSchedule);
    optionAction(show, QStringLiteral("Penetration schedule"), Option::PenetrationSchedule);
    show->addSeparator();
    optionAction(show, QStringLiteral("Joist spacing"), Option::JoistSpacing);
    optionAction(show, QStringLiteral("Load table"), Option::LoadTable);
    optionAction(show, QStringLiteral("Wall legend"), Option::WallLegend);
    m_memberMenu = bar->addMenu(QStringLiteral("Member Schedule"));
    connect(m_memberMenu->addAction(QStringLiteral("Font size for schedule...")), &QAction::triggered, this, [this] {
        const TVantreeFontRec& rec = m_rules->Layout().ScheduleFont;
        QFont current(rec.FR_name.toQString().isEmpty() ? QStringLiteral("Arial") : rec.FR_name.toQString());
        // QFont does not accept a point size of zero or less, so an unset size is raised to 1.
        current.setPointSize(std::max(1, int(rec.FR_size)));
        // The stored colour has red in its lowest byte, then green, then blue: 33023 (0x0080FF) is
        // red 255, green 128, blue 0. The value is packed in the same order after the choice.
        QColor colour(rec.FR_Color & 0xFF, (rec.FR_Color >> 8) & 0xFF, (rec.FR_Color >> 16) & 0xFF);
        const std::optional<QFont> chosen = chooseFont ? chooseFont(current, colour) : std::nullopt;
        if (!chosen)
            return;
        const qint32 c = colour.red() | (colour.green() << 8) | (colour.blue() << 16);
        // False means the size was below 6 and the message has been shown; the sheet is then left
        // as it is.
        if (m_rules->SetScheduleFont(chosen->family(), chosen->pointSize(), c))
            FormShow();
    });
    optionAction(m_memberMenu, QStringLiteral("Notes on schedule"), Option::Notes);
    optionAction(m_memberMenu, QStringLiteral("Supply length count"), Option::SupplyLengthCount);
    optionAction(m_memberMenu, QStringLiteral("Support details on schedule"), Option::SupportDetails);
    connect(bar->addAction(QStringLiteral("Reset Layout")), &QAction::triggered, this, [this] {
        if (m_rules->ResetLayout())
            FormShow();
    });

    // pop-ups: 1 detail, 2 label, 3 member schedule, 4 penetration schedule
    m_popups[1] = new QMenu(this);
    connect(m_popups[1]->addAction(QStringLiteral("Create Label for Diagram")), &QAction::triggered, this, [this] {
        m_rules->CreateLabelForDiagram();
        repaintSheet();
    });
    m_popups[2] = new QMenu(this);
    connect(m_popups[2]->addAction(QStringLiteral("Draw Leader")), &QAction::triggered, this, [this] {
        m_rules->StartLeaderMode();
        // The selected label may have left a move or size cursor on the overlay; the arrow shows
        // that the next left press is for the leader.
        m_overlay->setCursor(Qt::ArrowCursor);
    });
    const QString moves[3] = {QStringLiteral("Move to first page"), QStringLiteral("Move to second page"),
                              QStringLiteral("Move to third page")};
    // p = 0 fills pop-up 3 and p = 1 pop-up 4, both with the same three moves. The index s counts
    // from 0 while the rules count sheets from 1, hence s + 1.
    for (int p = 0; p < 2; ++p) {
        m_popups[3 + p] = new QMenu(this);
        for (int s = 0; s < 3; ++s) {
            m_moveTo[p][s] = m_popups[3 + p]->addAction(moves[s]);
            connect(m_moveTo[p][s], &QAction::triggered, this, [this, s] {
                m_rules->MoveSelectedToSheet(s + 1);
                FormShow();
            });
        }
    }
    m_popups[3]->addSeparator();
    m_split = m_popups[3]->addAction(QStringLiteral("Split schedule"));
    m_merge = m_popups[3]->addAction(QStringLiteral("Merge schedule"));
    connect(m_split, &QAction::triggered, this, [this] {
        m_rules->SplitSchedule();
        showControls();
        repaintSheet();
    });
    connect(m_merge, &QAction::triggered, this, [this] {
        m_rules->MergeSchedule();
        showControls();
        repaintSheet();
    });
}

// Kind 0 means that the selected graphic has no pop-up. Index 0 of the array is not filled by
// buildMenus, so the range test must stay.
QMenu* TA3Dlg::popupFor(int kind) const
{
    return kind >= 1 && kind <= 4 ? m_popups[kind] : nullptr;
}

// Finds a menu item by its exact captions. For {"Zoom", "In"} the walk finds "Zoom" in the menu
// bar, goes on with that menu's items and finds "In" there. {"popup", "3", "Split schedule"} looks
// in pop-up 3 instead. A caption that is not found gives null, so changing a caption changes the
// path that reaches it.
QAction* TA3Dlg::action(const QStringList& path) const
{
    const auto* bar = findChild<QMenuBar*>();
    if (!bar || path.isEmpty())
        return nullptr;
    QList<QAction*> actions = bar->actions();
    if (path.first() == QLatin1String("popup")) {
        // "popup", kind, caption
        const int kind = path.value(1).toInt();
        if (!popupFor(kind))
            return nullptr;
        actions = popupFor(kind)->actions();
        for (QAction* a : actions)
            if (a->text() == path.value(2))
                return a;
        return nullptr;
    }
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* a : actions)
            if (a->text() == caption)
                found = a;
        if (!found)
            return nullptr;
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

// Copies the state of the rules into the controls and never the other way. m_settingUp is true
// throughout, so the signals raised here are ignored; an early return added in between would leave
// the controls dead.
void TA3Dlg::showControls()
{
    m_settingUp = true;
    A3ComposerRules& r = *m_rules;
    TA3PageLayoutRecord& l = r.Layout();
    m_paper->setCurrentIndex(std::clamp(int(l.PaperSize), 0, 3));
    m_preliminary->setChecked(r.Preliminary());
    const bool land[3] = {l.FirstSheetLandscape, l.SecondSheetLandscape, l.ThirdSheetLandscape};
    const int numbers[3] = {l.SheetNumber1, l.SheetNumber2, l.SheetNumber3};
    for (int i = 0; i < 3; ++i) {
        m_landscape[i]->setChecked(land[i]);
        // The minimum comes before the value, because a spin box forces its value into the range
        // in force. A stored number of 2 with a minimum of 3 is shown as 3, and the layout is not
        // written here.
        m_sheetNumber[i]->setMinimum(r.MinimumSheetNumber(i + 1));
        m_sheetNumber[i]->setValue(std::max(numbers[i], r.MinimumSheetNumber(i + 1)));
        m_sheetNumber[i]->setVisible(i + 1 == r.Sheet());
    }
    // Uses the minimum worked out by the rules, so a rebuild has to come before this for the limit
    // to fit the sheets shown.
    m_numberOfSheets->setMinimum(std::max(1, r.MinimumNumberOfSheets()));
    m_numberOfSheets->setValue(std::max(int(l.NumberOfSheets), r.MinimumNumberOfSheets()));
    for (const auto& [a, option] : m_options) {
        a->setVisible(r.OptionVisible(option));
        a->setChecked(r.OptionChecked(option));
    }
    m_memberMenu->menuAction()->setVisible(l.ShowSchedule);
    m_scalePanel->setVisible(l.ShowPlanToScale);
    m_scale->setValue(l.PlanScale);
    m_zoomIn->setEnabled(r.CanZoomIn());
    m_zoomOut->setEnabled(r.CanZoomOut());
    m_zoomInItem->setEnabled(r.CanZoomIn());
    m_zoomOutItem->setEnabled(r.CanZoomOut());
    m_prevFloor->setEnabled(r.CanPreviousFloor());
    m_nextFloor->setEnabled(r.CanNextFloor());
    m_prevSheet->setEnabled(r.CanPreviousSheet());
    m_nextSheet->setEnabled(r.CanNextSheet());
    m_floorLabel->setText(QStringLiteral("Floor %1, sheet %2").arg(r.Floor()).arg(r.Sheet()));
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < 3; ++s)
            m_moveTo[p][s]->setEnabled(r.CanMoveToSheet(s + 1));
    m_split->setEnabled(r.CanSplit());
    m_merge->setEnabled(r.CanMerge());
    const QString unsuitable = r.SizeNotSuitableText();
    m_sizeNotSuitable->setText(unsuitable);
    m_sizeNotSuitable->setVisible(!unsuitable.isEmpty());
    m_settingUp = false;
}

// Centres a sheet smaller than the view and lets a larger one scroll. In a 1000 by 700 view a 600
// by 400 sheet goes to left 200, top 150 and the canvas fills the view; a sheet 1200 wide goes to
// left 0 on a canvas 1200 wide. Both views get the same geometry, so a mouse point on the overlay
// is the same point on the sheet.
void TA3Dlg::placeViews()
{
    const QSize size = m_rules->PaintSize();
    const QSize view = m_scroll->viewport()->size();
    const int left = std::max(0, (view.width() - size.width()) / 2);
    const int top = std::max(0, (view.height() - size.height()) / 2);
    m_canvas->resize(std::max(view.width(), size.width() + left), std::max(view.height(), size.height() + top));
    m_sheet->setGeometry(left, top, size.width(), size.height());
    m_overlay->setGeometry(left, top, size.width(), size.height());
    m_overlay->raise();
}

// Draws what is already built, without Rebuild. The views are placed first so that their size
// agrees with the image refresh makes.
void TA3Dlg::repaintSheet()
{
    placeViews();
    m_sheet->refresh();
    m_overlay->update();
}

// The full update, for changes that alter the sheet's contents. Rebuild comes before showControls,
// which reads its results such as the minimum sheet numbers. Rebuild also deselects, so commands
// that should keep the selection must not end here.
void TA3Dlg::FormShow()
{
    QFont eight = font();
    eight.setPointSize(8);
    // The corner handles follow the height of the 8 point font, so they keep a usable size on
    // screens of different resolution.
    m_rules->SetHandleSize(QFontMetrics(eight).height());
    m_rules->Rebuild();
    showControls();
    repaintSheet();
}

void TA3Dlg::ConnectionDetailClick()
{
    // Disabled before the start, so that no command can change the composer while the other
    // program runs. When Start gives false no Ended signal follows, and the window is enabled
    // again here.
    setEnabled(false);
    if (!m_handOver->Start())
        setEnabled(true);
}

bool TA3Dlg::eventFilter(QObject* watched, QEvent* event)
{
    // the window sees Delete and Backspace before its controls, except
    // where the user edits a number
    if (event->type() != QEvent::KeyPress || !isActiveWindow())
        return QDialog::eventFilter(watched, event);
    // The application-wide filter also sees objects that are not widgets and widgets of other
    // windows; those events pass through untouched.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return QDialog::eventFilter(watched, event);
    // In the scale field and the number boxes these keys edit the text and must not delete the
    // selected graphic.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
        return QDialog::eventFilter(watched, event);
    if (m_rules->DeleteSelected()) {
        showControls();
        repaintSheet();
    }
    // The key is used up even when nothing was deleted, so the focused control does not see it.
    return true;
}

void TA3Dlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        if (m_rules->DeleteSelected()) {
            showControls();
            repaintSheet();
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the same way as the Close button, through closeEvent.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// May be reached several times for one closing, since closeEvent, reject and the destructor all
// call it, and QDialog's own closeEvent can call reject. The flag is set before Close, so a second
// call that arrives while Close shows a message does not store again.
void TA3Dlg::closeComposer()
{
    if (m_closed)
        return;
    m_closed = true;
    m_rules->Close();
}

void TA3Dlg::closeEvent(QCloseEvent* event)
{
    closeComposer();
    QDialog::closeEvent(event);
}

// Covers endings that do not pass through closeEvent; the layout is stored before the dialog is
// hidden.
void TA3Dlg::reject()
{
    closeComposer();
    QDialog::reject();
}

// Measures the area the sheet is fitted into at zoom 1 and rebuilds for it. Until the window has
// been measured while maximised, each call fits the sheet anew; after that the size is kept and
// calls return at once. A viewport under 100 pixels either way is taken as not yet laid out.
void TA3Dlg::takeViewSize()
{
    if (m_maximisedOnce || !m_scroll)
        return;
    const QSize view = m_scroll->viewport()->size();
    if (view.width() < 100 || view.height() < 100)
        return;
    // the first time the window is maximised its size is kept
    m_maximisedOnce = isMaximized();
    m_rules->SetViewSize(view.width(), view.height());
    FormShow();
}

void TA3Dlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scroll)
        return;
    // Once the maximised size is kept, a resize only centres the sheet again and leaves its scale
    // alone.
    placeViews();
    // measured once the layout has given the scroll box its size
    if (!m_maximisedOnce)
        QTimer::singleShot(0, this, [this] { takeViewSize(); });
}

void TA3Dlg::showEvent(QShowEvent* event)
{
    // Showing may come without a later resize, so the measurement is asked for here too. The zero
    // timer runs it after the pending events, and it is dropped if the window is destroyed first.
    QDialog::showEvent(event);
    if (!m_maximisedOnce)
        QTimer::singleShot(0, this, [this] { takeViewSize(); });
}

namespace A3ComposerDialog {

// Gives false only when one of the four data objects is missing; a missing printer does not keep
// the composer from opening, and the result says nothing about what the user did.
bool ShowA3Dlg(const TakeoffDialogContext& context, QWidget* owner)
{
    if (!context.TakeoffData || !context.ClientData || !context.SystemData || !context.TakeoffSettings)
        return false;
    TKELVRAPrinter* printer = KELVRAPrinter();
    std::unique_ptr<PrinterSelectionAdapter> printers;
    if (printer) {
        printers = std::make_unique<PrinterSelectionAdapter>(*printer);
        // The suite's printer is the A3 printer while the composer is open, since sheets are
        // measured for and printed on it.
        context.SystemData->SetA3Printer(printers.get());
    }
    {
        // The inner block destroys the dialog, and so finishes closing the composer, before the
        // current printer is selected again below.
        TA3Dlg dialog(context, owner);
        dialog.exec();
    }
    if (printers)
        context.SystemData->SetCurrentPrinter(printers.get());
    return true;
}

} // namespace A3ComposerDialog

// The order dialogs' service of the takeoff window opens the composer.
bool TakeoffScheduleDialogs::ShowA3Dlg(const TakeoffDialogContext& Context)
{
    // The active window may be null, in which case the composer opens without a parent.
    return A3ComposerDialog::ShowA3Dlg(Context, QApplication::activeWindow());
}
