/*
 * Shows the takeoff schedules of one floor at a time and lets the user edit, price, print and
 * export them. RefreshScheduleLists builds the lists of the floor on view, after storing the cost
 * adjustments of the list it replaces. repaintView then records a drawing through paintSchedule,
 * which also notes the clickable rows and shows the controls that suit the view. A click on a row
 * leads to an edit; after a change to members, the schedule has to be rebuilt before the lists,
 * and the lists before the repaint. Printing uses the same drawing routines on the printer's
 * canvas.
 */
#include "takeoff/schedules/TScheduleDlg.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/schedules/TChangeTreatmentDlg.h"
#include "takeoff/schedules/TCostIncreaseDlg.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "model/member/TDesignData.h"
#include "takeoff/schedules/TSelectItemsForSawDlg.h"
#include "takeoff/schedules/TEditOrderScheduleLengthsDlg.h"
#include "takeoff/schedules/TEditJoistsOrderLengthsDlg.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QImage>
#include <QInputDialog>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace ScheduleViewerRules;

// The white surface the schedules are drawn on, as large as the drawing:
// it plays the picture the window last laid out.
class ScheduleViewerSurface : public QWidget {
public:
    ScheduleViewerSurface(TScheduleDlg& Dialog, QWidget* Parent) : QWidget(Parent), m_dialog(Dialog)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        // paintEvent covers the whole widget itself, so Qt need not clear it first; the white fill
        // there must therefore stay.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Replaced by repaintView. Scrolling or uncovering the window replays it without laying the
    // schedule out again.
    QPicture picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawPicture(0, 0, picture);
    }
    // The picture is drawn from 0,0, so a mouse position on this widget compares directly with the
    // row rectangles noted by paintSchedule.
    void mousePressEvent(QMouseEvent* Event) override { m_dialog.PaintBox1MouseDown(Event->pos()); }

private:
    TScheduleDlg& m_dialog;
};

namespace {

// In the order of ScheduleView: the index becomes the button's id, and view() casts the id back.
// The object names in the constructor follow the same order.
const char* const ViewCaptions[] = {"Member Schedule",         "Order Schedule",   "Cutting Schedule",
                                    "Items By Other Schedule", "Service Schedule", "Bracket Schedule",
                                    "Penetration Schedule"};

QString moneyText(double value)
{
    return KelvraCompString::Real_to_str(value, 0, 2, 2);
}

} // namespace

// Creates the controls, takes their design sizes, connects them and then loads the job with
// FormShow, so the window has its content before it is first shown. The job, client and settings
// objects behind Context are used through pointers and have to outlive the dialog.
TScheduleDlg::TScheduleDlg(const TakeoffDialogContext& Context, bool ShowActualLength, QWidget* Parent)
    : QDialog(Parent), m_context(Context), m_showActualLength(ShowActualLength)
{
    setWindowTitle(QStringLiteral("Member Schedule"));
    // the top panel: its controls stand where the window's rules put them
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    m_top = top;

    m_views = new QButtonGroup(this);
    const char* const names[] = {"MemberScheduleBtn",       "OrderScheduleBtn",   "CuttingScheduleBtn",
                                 "ItemsByOtherScheduleBtn", "ServiceScheduleBtn", "BracketScheduleBtn",
                                 "PenetrationScheduleBtn"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(ViewCaptions[i]), top);
        b->setObjectName(QString::fromLatin1(names[i]));
        m_views->addButton(b, i);
        m_viewButtons.append(b);
    }

    m_lastFloorBtn = new QToolButton(top);
    m_lastFloorBtn->setObjectName(QStringLiteral("LastFloorBtn"));
    m_lastFloorBtn->setArrowType(Qt::UpArrow);
    m_lastFloorBtn->setToolTip(QStringLiteral("View Schedule for last floor"));
    m_nextFloorBtn = new QToolButton(top);
    m_nextFloorBtn->setObjectName(QStringLiteral("NextFloorBtn"));
    m_nextFloorBtn->setArrowType(Qt::DownArrow);
    m_nextFloorBtn->setToolTip(QStringLiteral("View Schedule for next floor"));

    m_showCosts = new QCheckBox(QStringLiteral("Show Costs"), top);
    m_showCosts->setObjectName(QStringLiteral("ShowCostsSelect"));
    m_showUnitCosts = new QCheckBox(QStringLiteral("Show Unit Costs"), top);
    m_showUnitCosts->setObjectName(QStringLiteral("ShowUnitCostsSelect"));
    m_showCodes = new QCheckBox(QStringLiteral("Show Product Codes"), top);
    m_showCodes->setObjectName(QStringLiteral("ShowKodrelCodesSelect"));

    m_includeNailsLabel = new QLabel(QStringLiteral("Include these nails in Order Schedule"), top);
    m_includeNailsLabel->setObjectName(QStringLiteral("IncludeNailsLabel"));
    m_includeNailsLabel->setWordWrap(true);
    m_includeNails = new QListWidget(top);
    m_includeNails->setObjectName(QStringLiteral("IncludeNailsSelect"));

    m_shippingPanel = new QWidget(top);
    m_shippingPanel->setObjectName(QStringLiteral("ShippingCostPanel"));
    auto* shipping = new QGridLayout(m_shippingPanel);
    shipping->setContentsMargins(0, 0, 0, 0);
    shipping->setVerticalSpacing(2);
    shipping->addWidget(new QLabel(QStringLiteral("Freight Cost $"), m_shippingPanel), 0, 0);
    m_shippingCost = new QLineEdit(m_shippingPanel);
    m_shippingCost->setObjectName(QStringLiteral("ShippingCost"));
    m_shippingCost->setFixedWidth(80);
    shipping->addWidget(m_shippingCost, 0, 1);
    shipping->addWidget(new QLabel(QStringLiteral("Cost Adjustment $"), m_shippingPanel), 1, 0);
    m_discount = new QLineEdit(m_shippingPanel);
    m_discount->setObjectName(QStringLiteral("DiscountEdit"));
    m_discount->setFixedWidth(80);
    shipping->addWidget(m_discount, 1, 1);

    auto* filterBox = new QGroupBox(QStringLiteral("View Order Schedule"), top);
    filterBox->setObjectName(QStringLiteral("ViewOrderScheduleType"));
    m_filterBox = filterBox;
    auto* filterLayout = new QVBoxLayout(filterBox);
    filterLayout->setContentsMargins(6, 2, 6, 2);
    filterLayout->setSpacing(0);
    // The ids 0 to 2 are cast to OrderViewFilter when drawing, clicking and printing, so the
    // captions must keep the order of that enum.
    m_filter = new QButtonGroup(this);
    const char* const filters[] = {"Combined", "from Vantree's", "from Yard"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(filters[i]), filterBox);
        m_filter->addButton(b, i);
        filterLayout->addWidget(b);
    }
    m_filter->button(0)->setChecked(true);

    m_selectForSaw = new QPushButton(QStringLiteral("Select Items for Saw"), top);
    m_selectForSaw->setObjectName(QStringLiteral("SelectItemsforSawBtn"));
    m_changeTreatment = new QPushButton(QStringLiteral("Change Treatment Class"), top);
    m_changeTreatment->setObjectName(QStringLiteral("ChangeTreatmentClassBtn"));
    m_adjustCosts = new QPushButton(QStringLiteral("Adjust Costs"), top);
    m_adjustCosts->setObjectName(QStringLiteral("AdjustCostsBtn"));
    m_createCSV = new QPushButton(QStringLiteral("Create CSV File"), top);
    m_createCSV->setObjectName(QStringLiteral("CreateCSVFileBtn"));
    m_printCurrent = new QPushButton(QStringLiteral("Print Current"), top);
    m_printCurrent->setObjectName(QStringLiteral("PrintCurrentBtn"));
    m_printAll = new QPushButton(QStringLiteral("Print All"), top);
    m_printAll->setObjectName(QStringLiteral("PrintAllBtn"));
    m_okBtn = new QPushButton(QStringLiteral("OK"), top);
    m_okBtn->setObjectName(QStringLiteral("OKBtn"));
    // Needs the controls created above, since it measures their size hints.
    designTopPanel();

    m_overRideLabel = new QLabel(QStringLiteral("Any order length displayed in red has had the program generated order "
                                                "length modified by the user."),
                                 this);
    m_overRideLabel->setObjectName(QStringLiteral("OverRiderOrderLengthLabel"));
    m_sizeNotSuitableLabel = new QLabel(this);
    m_sizeNotSuitableLabel->setObjectName(QStringLiteral("SizeNotSuitableLabel"));

    m_scroll = new QScrollArea(this);
    m_surface = new ScheduleViewerSurface(*this, m_scroll);
    m_scroll->setWidget(m_surface);
    // repaintView sizes the surface to the drawing. A resizable widget would be fitted to the
    // viewport instead, and a large schedule could not be scrolled.
    m_scroll->setWidgetResizable(false);
    m_scroll->setBackgroundRole(QPalette::Base);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_overRideLabel);
    layout->addWidget(m_sizeNotSuitableLabel);
    layout->addWidget(m_scroll, 1);
    resize(1000, 700);

    // idClicked and clicked report the user's clicks, not a setChecked made in code, so FormShow
    // and RefreshScheduleLists can switch buttons without causing a repaint each time.
    connect(m_views, &QButtonGroup::idClicked, this, [this] { repaintView(); });
    connect(m_filter, &QButtonGroup::idClicked, this, [this] { repaintView(); });
    connect(m_showCodes, &QCheckBox::clicked, this, [this] { repaintView(); });
    // The choice is written to the settings because drawing, printing and the CSV export read it
    // from there.
    connect(m_showCosts, &QCheckBox::clicked, this, [this](bool on) {
        m_context.SystemData->PutShowCost(on);
        repaintView();
    });
    connect(m_showUnitCosts, &QCheckBox::clicked, this, [this](bool on) {
        m_context.SystemData->PutShowUnitCost(on);
        repaintView();
    });
    connect(m_includeNails, &QListWidget::itemChanged, this, [this] { IncludeNailsSelectClick(); });
    connect(m_nextFloorBtn, &QToolButton::clicked, this, [this] { NextFloorBtnClick(); });
    connect(m_lastFloorBtn, &QToolButton::clicked, this, [this] { LastFloorBtnClick(); });
    // editingFinished comes on Enter and when the field loses focus, not on each keystroke.
    connect(m_shippingCost, &QLineEdit::editingFinished, this, [this] { ShippingCostExit(); });
    connect(m_discount, &QLineEdit::editingFinished, this, [this] { DiscountEditExit(); });
    connect(m_selectForSaw, &QPushButton::clicked, this, [this] { SelectItemsforSawBtnClick(); });
    connect(m_changeTreatment, &QPushButton::clicked, this, [this] { ChangeTreatmentClassBtnClick(); });
    connect(m_adjustCosts, &QPushButton::clicked, this, [this] { AdjustCostsBtnClick(); });
    connect(m_createCSV, &QPushButton::clicked, this, [this] { CreateCSVFileBtnClick(); });
    connect(m_okBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(m_printCurrent, &QPushButton::clicked, this, [this] { PrintCurrentBtnClick(); });
    connect(m_printAll, &QPushButton::clicked, this, [this] { PrintAllBtnClick(); });

    FormShow();
}

TScheduleDlg::~TScheduleDlg() = default;

// Measures the controls once and notes their places with each one marked visible; layOutTopPanel
// then works on copies of m_design. The view buttons and "Adjust Costs" get a real left edge here,
// the rest start at 0.
void TScheduleDlg::designTopPanel()
{
    // the design: two columns of view buttons in rows, then the print
    // buttons, the check boxes, the nails, "Adjust Costs" under the second
    // column, the freight panel and the filter
    using V = ScheduleView;
    // View buttons and check boxes share the rows, so the taller kind sets the height.
    int rowHeight = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_viewButtons.first(), m_showCosts})
        rowHeight = std::max(rowHeight, w->sizeHint().height());
    const int pitch = rowHeight + 2;
    // With a row height of 20 the pitch is 22, and the rows start at 4, 26, 48 and 70.
    const auto row = [&](int r) { return 4 + r * pitch; };
    // Width and height grow separately: the result can take its width from one control and its
    // height from another.
    const auto widest = [](std::initializer_list<QWidget*> Widgets) {
        QSize size;
        for (QWidget* w : Widgets)
            size = size.expandedTo(w->sizeHint());
        return size;
    };
    const auto button = [&](V v) { return static_cast<QWidget*>(m_viewButtons.at(int(v))); };
    TopPanel& d = m_design;
    const int first = widest({button(V::Member), button(V::Order), button(V::Bracket), button(V::Penetration)}).width();
    const int second = widest({button(V::Cutting), button(V::ItemsByOther), button(V::Service)}).width();
    const auto place = [&](V v, int Left, int Row, int Width) { d.view(v) = {Left, row(Row), Width, rowHeight, true}; };
    place(V::Member, 5, 0, first);
    place(V::Order, 5, 1, first);
    place(V::Bracket, 5, 2, first);
    place(V::Penetration, 5, 3, first);
    // Starts 5 after the widest button of the first column, so a longer caption pushes the second
    // column right: a first width of 120 gives 130.
    const int column2 = 5 + first + 5;
    place(V::Cutting, column2, 0, second);
    place(V::ItemsByOther, column2, 1, second);
    place(V::Service, column2, 2, second);
    const QSize print = widest({m_printCurrent, m_printAll});
    d.PrintCurrent = {0, 4, print.width(), print.height(), true};
    d.PrintAll = {0, 4 + print.height() + 4, print.width(), print.height(), true};
    const int checks = widest({m_showCosts, m_showUnitCosts, m_showCodes}).width();
    d.ShowCosts = {0, row(0), checks, rowHeight, true};
    d.ShowUnitCosts = {0, row(1), checks, rowHeight, true};
    d.ShowProductCodes = {0, row(2), checks, rowHeight, true};
    const int labelWidth = 100;
    // The label wraps, so its height depends on the width it is given.
    d.IncludeNailsLabel = {0, 4, labelWidth, m_includeNailsLabel->heightForWidth(labelWidth), true};
    // The list ends level with the fourth row: at a pitch of 22 it is 86 high and runs from 4 to
    // 90, and a row of 20 starting at 70 ends at 90 too.
    d.IncludeNails = {0, 4, 170, 4 * pitch - 2, true};
    const QSize adjust = m_adjustCosts->sizeHint();
    d.AdjustCosts = {column2, row(3), adjust.width(), adjust.height(), true};
    const QSize shipping = m_shippingPanel->sizeHint();
    d.ShippingPanel = {0, 5 + adjust.height() + 3, shipping.width(), shipping.height(), true};
    // a group box's size hint is its buttons'; its title may be wider
    const QSize filter = m_filterBox->sizeHint().expandedTo(m_filterBox->minimumSizeHint());
    d.Filter = {0, 4, filter.width(), filter.height(), true};
    // Starts just below the fourth row, at 92 for a pitch of 22, and grows for the taller
    // controls. The result is the least height of the panel; keepTopPanelOnScreen may add to it.
    int bottom = row(4);
    for (const PanelPlace& p : {d.PrintAll, d.IncludeNails, d.IncludeNailsLabel, d.ShippingPanel, d.Filter})
        bottom = std::max(bottom, p.Bottom());
    m_designHeight = bottom + 4;
    m_top->setFixedHeight(m_designHeight);
}

void TScheduleDlg::layOutTopPanel()
{
    // A fresh copy each time, so changes made for one floor do not build up in the design. The
    // flags below use isHidden, because isVisible is false for a button while the window itself is
    // not shown, and the first call comes from the constructor.
    TopPanel d = m_design;
    for (int i = 0; i < 7; ++i)
        d.Views[size_t(i)].Visible = !m_viewButtons.at(i)->isHidden();
    m_panel = LayOutTopPanel(d);
    applyTopPanel();
}

// Puts the controls at the places in m_panel. The order matters: the geometry is set afresh,
// keepTopPanelOnScreen then shifts controls relative to it, and placeRightControls measures where
// they ended up. Without the fresh geometry the shifts would add up from one repaint to the next.
void TScheduleDlg::applyTopPanel()
{
    const TopPanel& p = m_panel;
    const auto set = [](QWidget* w, const PanelPlace& place) {
        w->setGeometry(place.Left, place.Top, place.Width, place.Height);
    };
    for (int i = 0; i < 7; ++i)
        set(m_viewButtons.at(i), p.Views[size_t(i)]);
    set(m_printCurrent, p.PrintCurrent);
    set(m_printAll, p.PrintAll);
    set(m_showCosts, p.ShowCosts);
    set(m_showUnitCosts, p.ShowUnitCosts);
    set(m_showCodes, p.ShowProductCodes);
    set(m_includeNailsLabel, p.IncludeNailsLabel);
    set(m_includeNails, p.IncludeNails);
    set(m_adjustCosts, p.AdjustCosts);
    set(m_shippingPanel, p.ShippingPanel);
    set(m_filterBox, p.Filter);
    // the member view's buttons stand where the order view has its nails;
    // "Create CSV File" beside the filter
    const QSize saw = m_changeTreatment->sizeHint().expandedTo(m_selectForSaw->sizeHint());
    m_selectForSaw->setGeometry(p.IncludeNailsLabel.Left, 4, saw.width(), saw.height());
    m_changeTreatment->setGeometry(p.IncludeNailsLabel.Left, 4 + saw.height() + 4, saw.width(), saw.height());
    const QSize csv = m_createCSV->sizeHint();
    m_createCSV->setGeometry(p.Filter.Right() + 5, 4, csv.width(), csv.height());
    keepTopPanelOnScreen();
    placeRightControls();
}

void TScheduleDlg::keepTopPanelOnScreen()
{
    // The controls shown, in their columns, with the floor buttons and OK at
    // the right end, are kept within the screen the window opens on: the
    // columns that would reach past it go to a band of their own below.
    const QList<const QWidget*> right{m_lastFloorBtn, m_nextFloorBtn, m_okBtn};
    QList<QWidget*> shown;
    QList<QRect> places;
    // Direct children only: the edits of the freight panel and the buttons of the filter box move
    // with their parent.
    for (QWidget* w : m_top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || right.contains(w))
            continue;
        shown << w;
        places << w->geometry();
    }
    // Without a screen the width counts as unlimited; half the maximum leaves room for the sums
    // done on it.
    int room = std::numeric_limits<int>::max() / 2;
    if (const QScreen* on = screen()) {
        // the window's frame and its margins take some of the screen
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        room = on->availableGeometry().width() - 16 - margins.left() - margins.right();
    }
    // The same gaps and widths that placeRightControls adds up. The two have to agree, or a column
    // could be left where the right-hand buttons need the space.
    const int rightControls =
        10 + m_lastFloorBtn->sizeHint().width() + 10 + m_okBtn->sizeHint().width() + 5;
    const QList<QRect> columns = ColumnsOf(places);
    // One move per column, so the controls stacked in a column stay together when it goes to the
    // band below.
    const QList<QPoint> moves = WrapColumns(columns, room - rightControls, 6);
    int bottom = 0;
    for (QWidget* w : std::as_const(shown)) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (columns.at(c).contains(w->geometry())) {
                w->move(w->pos() + moves.at(c));
                // Needed after the move: the control's geometry has changed and might now lie
                // within another column as well, which would move it twice.
                break;
            }
        }
        // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1.
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    // Grows for a second band and falls back to the design height when the columns fit again.
    m_top->setFixedHeight(std::max(m_designHeight, bottom + 4));
}

void TScheduleDlg::placeRightControls()
{
    // the floor buttons and OK keep to the right end, never over the rest
    int used = 0;
    // used becomes the right edge of what is shown, in two passes: first the planned view buttons,
    // then the real geometry, which includes columns moved by keepTopPanelOnScreen.
    for (const PanelPlace& p : m_panel.Views)
        used = std::max(used, p.Visible ? p.Right() : 0);
    for (const QWidget* w : m_top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != m_lastFloorBtn && w != m_nextFloorBtn && w != m_okBtn)
            used = std::max(used, w->geometry().right() + 1);
    const QSize floor = m_lastFloorBtn->sizeHint();
    const QSize ok = m_okBtn->sizeHint();
    // The layout passes this minimum on to the dialog, so the window cannot be dragged narrower
    // than its controls. With used at 700, floor buttons 24 and OK 80 wide, it is 829.
    m_top->setMinimumWidth(used + 10 + floor.width() + 10 + ok.width() + 5);
    // Right-aligned while there is space: with the same widths, a panel of 1000 gives 881. In a
    // panel of 780 the sum would be 661, under the other controls, so used + 10 = 710 wins.
    const int floorLeft = std::max(used + 10, m_top->width() - 5 - ok.width() - 10 - floor.width());
    m_lastFloorBtn->setGeometry(floorLeft, 4, floor.width(), floor.height());
    m_nextFloorBtn->setGeometry(floorLeft, 4 + floor.height() + 2, floor.width(), floor.height());
    m_okBtn->setGeometry(floorLeft + floor.width() + 10, 4, ok.width(), ok.height());
}

void TScheduleDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // A resize moves just the right-aligned buttons; the columns keep their places.
    placeRightControls();
}

ScheduleView TScheduleDlg::view() const
{
    // checkedId is -1 when no button is checked, which counts as the member view.
    return ScheduleView(std::max(0, m_views->checkedId()));
}

// Reads the values of the floor now current, so CurrentFloor must be set first. setText does not
// raise editingFinished, so nothing is written back to the job.
void TScheduleDlg::loadFloorCosts()
{
    TTakeoffData& job = *m_context.TakeoffData;
    m_shippingCost->setText(moneyText(job.GetOrderScheduleShippingCost_(m_floors.CurrentFloor)));
    m_discount->setText(moneyText(job.GetOrderScheduleDiscountCost(m_floors.CurrentFloor)));
}

// Starts the window over on floor 1 with the member schedule. It runs from the constructor and
// again after items were chosen for the saw.
void TScheduleDlg::FormShow()
{
    TTakeoffData& job = *m_context.TakeoffData;
    m_floors = FloorState{1, 1, job.GetNumberOfFloors()};
    // Emptied before RefreshScheduleLists(1), whose storing step files the adjustments of
    // m_orderList under the floor it is given; items of another floor must not end up there.
    m_orderList.clear();
    m_cuttingList.clear();
    m_nailSchedule.clear();
    loadFloorCosts();
    StoreJoistSpacingsAndSizes(m_context.ClientData->GetMaterialCodeType(), m_context.SystemPath, job);
    m_viewButtons.first()->setChecked(true);
    RefreshScheduleLists(1);
    updateFloorButtons();
    m_showCosts->setChecked(m_context.SystemData->GetShowCost());
    m_showUnitCosts->setChecked(m_context.SystemData->GetShowUnitCost());
    // Set after RefreshScheduleLists has laid the panel out, hence the second layOutTopPanel.
    m_viewButtons.at(int(ScheduleView::Penetration))->setVisible(job.GetPenetrationFound());
    layOutTopPanel();
    {
        // every nail and screw, ticked as the job includes it (new ones are)
        const QSignalBlocker quiet(m_includeNails);
        // The blocker holds back itemChanged. Otherwise filling the list would run
        // IncludeNailsSelectClick, which would store the half-filled list in the client data.
        m_includeNails->clear();
        QStringList descriptions;
        TNailAndScrewDataClass(m_context.SystemPath).GetAllDescriptions(descriptions);
        TLumoraClientdata& client = *m_context.ClientData;
        for (const QString& d : descriptions) {
            auto* item = new QListWidgetItem(d, m_includeNails);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The position is asked for only when the name is in the client's list; a nail that
            // the list does not know yet starts ticked.
            const bool on = !client.NailAndScrewInList(d) ||
                            client.GetIncludeNailAndScrew(client.GetNailAndScrewPosition(d));
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Members supplied by others do not count here. An empty text means that each remaining member
    // has a suitable size, and the label is hidden.
    QString marks;
    for (const TSchedulePointer& p : job.GetStartMemberSchedule())
        if (!p.ByOthers && !p.SizeOK)
            marks += p.Mark + QStringLiteral(", ");
    m_sizeNotSuitableLabel->setVisible(!marks.isEmpty());
    m_sizeNotSuitableLabel->setText(QStringLiteral("The following marks do not have suitable sizes : ") + marks);
    repaintView();
}

// Shows both floor buttons or neither and enables each on its own, as worked out from m_floors; it
// has to follow each change of floor.
void TScheduleDlg::updateFloorButtons()
{
    const FloorButtons b = UpdateFloorButtons(m_floors);
    m_lastFloorBtn->setVisible(b.Visible);
    m_nextFloorBtn->setVisible(b.Visible);
    m_lastFloorBtn->setEnabled(b.LastEnabled);
    m_nextFloorBtn->setEnabled(b.NextEnabled);
}

// Rebuilds the order, cutting, nail and bracket lists of the current floor and decides which view
// buttons apply. FloorToStore is the floor that m_orderList still belongs to: the one just left
// after a floor step, otherwise the current one. It does not repaint; callers do so afterwards.
void TScheduleDlg::RefreshScheduleLists(int FloorToStore)
{
    TTakeoffData& job = *m_context.TakeoffData;
    m_viewButtons.at(int(ScheduleView::Cutting))->setVisible(m_context.SystemData->GetDetermineCuttingSchedule());
    bool services = false;
    // Services and items by others are looked for in the whole job, so their buttons stay on
    // floors that have none; each loop stops at the first floor with a match. Brackets, further
    // down, are judged for the current floor alone.
    for (int f = 1; f <= job.GetNumberOfFloors() && !services; ++f)
        services = job.SetServicedataToStart(f);
    m_viewButtons.at(int(ScheduleView::Service))->setVisible(services);
    bool others = false;
    for (int f = 1; f <= job.GetNumberOfFloors() && !others; ++f)
        others = hasItemsByOthers(f);
    m_viewButtons.at(int(ScheduleView::ItemsByOther))->setVisible(others);

    // Must come before the next line, which discards the list that holds the adjustments.
    StoreOrderCostAdjustments(m_orderList, FloorToStore, job);
    TakeOffScheduleUnit::DisposeOrderList(m_orderList);
    TakeOffScheduleUnit::DisposeOrderList(m_cuttingList);
    m_nailSchedule.clear();
    const QList<TSchedulePointer>& members = job.GetStartMemberSchedule();
    BuildFloorOrderList(m_context, job, m_floors.CurrentFloor, false, m_orderList, m_nailSchedule);
    // The second build fills the cutting list. Its nails go to a throwaway, so m_nailSchedule
    // keeps those found with the order list.
    TNewNumNails discarded;
    BuildFloorOrderList(m_context, job, m_floors.CurrentFloor, true, m_cuttingList, discarded);
    m_bracketList = TakeOffScheduleUnit::SetBracketScheduleList(m_context.SystemPath, m_floors.CurrentFloor, members);
    m_viewButtons.at(int(ScheduleView::Bracket))->setVisible(!m_bracketList.isEmpty());
    // A view whose button is gone on this floor, such as the bracket view on a floor without
    // brackets, falls back to the member schedule.
    QAbstractButton* checked = m_views->checkedButton();
    if (checked && checked->isHidden() && checked != m_viewButtons.first())
        m_viewButtons.first()->setChecked(true);
    // the buttons shown may differ from floor to floor
    layOutTopPanel();
}

// Makes the job's member schedule anew and replaces the old one, so references to its former
// entries must not be used afterwards. The order and cutting lists still reflect the old members
// until RefreshScheduleLists runs, which is why callers call it next.
void TScheduleDlg::RebuildMemberSchedule()
{
    TLumoraSystemData& settings = *m_context.SystemData;
    TLumoraClientdata& client = *m_context.ClientData;
    TakeoffOutputContext context =
        TakeoffOutputContext::forEdit(client.GetMaterialCodeType(), m_context.SystemPath, m_context.DataBaseSystemPath,
                                      m_context.OrigionalDataBaseSystemPath, &client, &settings);
    context.TakeoffSystemData = m_context.TakeoffSettings;
    context.ShowPostByOthers = settings.GetShowPostByOthers();
    context.SpecifyIBeamHoles = client.GetSpecifyIBeamHoles();
    context.CostProfile =
        client.GetTimberCostProfileToUse(m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
                                         settings.GetLastFilePath(), settings.GetLastFileName());
    bool penetrations = false;
    TTakeoffData& job = *m_context.TakeoffData;
    const QList<TSchedulePointer> list =
        TakeOffScheduleUnit::SetScheduleList(context, QList<TSchedulePointer>(), job, penetrations, true);
    job.PutStartMemberSchedule(list);
    // Kept in the job next to the list it was found with; FormShow reads it to show or hide the
    // penetration button.
    job.PutPenetrationFound(penetrations);
}

// The step comes first, because the costs and the lists are read for CurrentFloor. m_orderList
// still holds the floor just left, so that floor's number goes to RefreshScheduleLists: going from
// floor 1 to 2 stores the adjustments under 1.
void TScheduleDlg::NextFloorBtnClick()
{
    NextFloorStep(m_floors);
    loadFloorCosts();
    RefreshScheduleLists(m_floors.PreviousFloor);
    updateFloorButtons();
    repaintView();
}

// Keeps the order of steps of NextFloorBtnClick, for the same reasons.
void TScheduleDlg::LastFloorBtnClick()
{
    LastFloorStep(m_floors);
    loadFloorCosts();
    RefreshScheduleLists(m_floors.PreviousFloor);
    updateFloorButtons();
    repaintView();
}

// The freight goes into the job as soon as the field is left, for the current floor; an empty
// field is stored as 0.
void TScheduleDlg::ShippingCostExit()
{
    const QString text = m_shippingCost->text();
    m_context.TakeoffData->PutOrderScheduleShippingCost(m_floors.CurrentFloor,
                                                        text.isEmpty() ? 0.0 : KelvraCompString::Str_to_Real(text));
    repaintView();
}

// Works as ShippingCostExit does, for the cost adjustment of the floor.
void TScheduleDlg::DiscountEditExit()
{
    const QString text = m_discount->text();
    m_context.TakeoffData->PutOrderScheduleDiscountCost(m_floors.CurrentFloor,
                                                        text.isEmpty() ? 0.0 : KelvraCompString::Str_to_Real(text));
    repaintView();
}

// Runs the order schedule routine, given the file name, on a 16 by 16 scratch image that is thrown
// away. The flags match those of the cutting view, with m_cuttingList and the sources combined, so
// the filter buttons have no effect on the file.
bool TScheduleDlg::writeCSV(const QString& FileName)
{
    QImage scratch(16, 16, QImage::Format_RGB32);
    QPainter painter(&scratch);
    KXPainterCanvas canvas(&scratch, &painter);
    int maxY = 0;
    int maxX = 0;
    TselectRectList rects;
    PrintLocRec area;
    double total = 0.0;
    TTakeoffData& job = *m_context.TakeoffData;
    return TakeOffPrintUnit::DisplayOrderSchedule(
        canvas, nullptr, nullptr, maxY, maxX, m_floors.CurrentFloor, job.GetStartMemberSchedule(), &m_cuttingList, 'S',
        m_nailSchedule, m_context.SystemData->GetShowCost(), m_context.SystemData->GetShowUnitCost(), true, false,
        false, false, true, true, true, false, false, false, true, 0, 0, m_context.SystemPath, m_context.ClientData,
        m_context.SystemData, nullptr, &job, rects, area, total, nullptr, true, FileName);
}

void TScheduleDlg::CreateCSVFileBtnClick()
{
    const QString name =
        CSVFileName(m_context.SystemData->GetLastFilePath(), m_context.SystemData->GetLastFileName(),
                    m_context.TakeoffData->GetFloorLabel(m_floors.CurrentFloor));
    CreateCSVFile(name, [this](const QString& file) { return writeCSV(file); });
    repaintView();
}

void TScheduleDlg::AdjustCostsBtnClick()
{
    TLumoraClientdata& client = *m_context.ClientData;
    TCostIncreaseDlg dialog(CostIncreaseStart(client.GetOverAllCostIncrease(), client.GetTimberCostIncrease(),
                                              client.GetMetalCostIncrease()),
                            this);
    if (dialog.exec() == QDialog::Accepted) {
        // The increases are stored in the client data first and read back for ApplyCostIncrease,
        // which changes both lists in place. The lists are not rebuilt here, so a repaint is
        // enough.
        const CostIncreases kept = CostIncreaseStored(dialog.entered());
        client.PutOverAllCostIncrease(kept.Overall);
        client.PutMetalCostIncrease(kept.Metal);
        client.PutTimberCostIncrease(kept.Timber);
        ApplyCostIncrease(m_orderList, m_cuttingList, client.GetOverAllCostIncrease(), client.GetMetalCostIncrease(),
                          client.GetTimberCostIncrease());
    }
    repaintView();
}

// Finds the row under the mouse and opens its editor. paintSchedule fills at most one of the two
// row lists, by view, so a click in the cutting view, for one, hits nothing. An edit that returns
// false leads to no rebuild.
void TScheduleDlg::PaintBox1MouseDown(QPoint Position)
{
    if (!m_orderRects.isEmpty()) {
        for (const auto& r : m_orderRects) {
            if (r.first.contains(Position)) {
                if (OrderRowClicked(r.second)) {
                    RefreshScheduleLists(m_floors.CurrentFloor);
                    repaintView();
                }
                // Needed and not just quicker: repaintView has cleared and refilled m_orderRects,
                // so the loop must not go on over it.
                return;
            }
        }
        return;
    }
    for (const auto& r : m_memberRects) {
        if (r.first.contains(Position)) {
            if (MemberRowClicked(r.second)) {
                // Members first, then the lists made from them, then the drawing.
                RebuildMemberSchedule();
                RefreshScheduleLists(m_floors.CurrentFloor);
                repaintView();
            }
            return;
        }
    }
}

bool TScheduleDlg::OrderRowClicked(int N)
{
    // N counts the rows as drawn under the current filter, while m_orderList is unfiltered, so the
    // same filter is needed to find the item. A negative index means that no item fits the row.
    const qsizetype i = OrderItemForRow(m_orderList, N, OrderViewFilter(std::max(0, m_filter->checkedId())));
    if (i < 0)
        return false;
    // The dialog edits the list's own element, so the list must not be rebuilt before it has
    // closed.
    return ShowEditOrderScheduleLengthsDlg(m_context, m_orderList[i], m_floors.CurrentFloor, this);
}

// Edits the order length of the member in drawn row N, counted from 1. True tells the caller to
// rebuild the schedule. The mark is looked up as a joist, a floor beam, a lintel, an external
// sub-floor boundary and an internal bearer, in that order, and the first match is edited.
bool TScheduleDlg::MemberRowClicked(int N)
{
    TTakeoffData& job = *m_context.TakeoffData;
    const QList<TSchedulePointer>& members = job.GetStartMemberSchedule();
    if (N < 1 || N > members.size())
        return false;
    // A reference into the job's list, good until the schedule is rebuilt, which the caller does
    // after this method has returned.
    const TSchedulePointer& node = members.at(N - 1);
    if (node.ProgramGeneratedSupplyList_.isEmpty())
        return false;
    const double oldLength = KelvraCompString::Str_to_Real(node.ProgramGeneratedSupplyList_.first());
    const int floor = m_floors.CurrentFloor;
    // Joists go to a dialog of their own, which takes a list of replacement lengths instead of a
    // single one.
    if (job.GetJoistData().SetJoistMark(node.Mark, floor, nullptr))
        return ShowEditJoistsOrderLengthsDlg(m_context, node, floor, this);
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    // Asks for one new length and writes it through use and length straight into the record the
    // caller looked up. A cancelled prompt or an answer that is not accepted returns false and
    // leaves the record alone. Width comes before depth here, but SetOrderLength takes depth
    // first, so the two change places in the call below.
    const auto ask = [&](const QString& material, const QString& grade, int treatmentClass, bool treated,
                         const QString& width, const QString& depth, bool& use, double& length) {
        bool typed = false;
        const QString answer =
            QInputDialog::getText(this, OverRideOrderLengthCaption, OverRideOrderLengthPrompt(oldLength),
                                  QLineEdit::Normal, QString(), &typed);
        if (!typed)
            return false;
        const StockLengthFor stock = [&](int memberMM) {
            return TakeoffUtilities::SetOrderLength(mct, memberMM, m_context.SystemPath, material, grade, depth, width,
                                                    treated, treatmentClass, 0, true, false);
        };
        double newLength = 0.0;
        if (!AskOverRideOrderLength(answer, oldLength, stock, newLength))
            return false;
        ApplyOverRideOrderLength(oldLength, newLength, use, length);
        return true;
    };
    TTakeoffElementData& elements = job.GetElementData();
    // The lookup places the cursor that the getters below read from. || skips the lintels once a
    // beam is found, so the cursor stays on the beam.
    if (elements.SetFloorBeamMark(node.Mark, floor) || elements.SetLintelsMark(node.Mark, floor)) {
        TElemenData* e = elements.GetCurrentElementPtr();
        return e && ask(elements.GetElementMaterial(), elements.GetElementGrade(), elements.GetElementTreatmentClass(),
                        elements.GetElementLOSPTreaded(), elements.GetElementWidth(), elements.GetElementDepth(),
                        e->UseOverRideOrderLength, e->OverRideOrderLength_);
    }
    TSubFloorDataClass& sub = job.GetSubFloorData();
    // Here the record itself is handed out as a pointer, which is tested for null before its
    // fields are read.
    if (sub.SetSubExternalBoundaryMark(node.Mark, floor)) {
        auto* b = sub.GetSubExternalBoundaryPtr();
        return b && ask(b->Material, b->Grade_, b->TreatmentClass, b->LOSPTreated, b->Width, b->Depth,
                        b->UseOverRideOrderLength, b->OverRideOrderLength);
    }
    if (sub.SetInternalBearerRecordMark(node.Mark, floor)) {
        auto* b = sub.GetInternalBearerRecordPtr();
        return b && ask(b->Material, b->Grade_, b->TreatmentClass, b->LOSPTreated, b->Width, b->Depth,
                        b->UseOverRideOrderLength, b->OverRideOrderLength);
    }
    // The mark matched none of the kinds above, so nothing was edited and no rebuild is due.
    return false;
}

void TScheduleDlg::SelectItemsforSawBtnClick()
{
    if (!ShowSelectItemsForSawDlg(m_context, m_floors.CurrentFloor, this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on each way out, an exception included.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    RebuildMemberSchedule();
    RefreshScheduleLists(m_floors.CurrentFloor);
    // the lists are stored and built again from floor 1
    StoreOrderCostAdjustments(m_orderList, m_floors.CurrentFloor, *m_context.TakeoffData);
    // FormShow ends with a repaint; the raised flag makes that call return at once, so the window
    // is drawn a single time, below. FormShow also empties m_orderList and goes back to floor 1,
    // which is why the adjustments are stored just before.
    m_painting = true;
    FormShow();
    m_painting = false;
    m_viewButtons.first()->setChecked(true);
    repaintView();
}

// Gathers what the change needs and hands it to the rule function as three callbacks: a test of
// availability, the update of one mark, and the new layout of one joist area. The member schedule
// and the lists are rebuilt afterwards to take in the result.
void TScheduleDlg::ChangeTreatmentClassBtnClick()
{
    bool apply = false;
    int treatmentClass = 0;
    if (!ShowChangeTreatmentDlg(this, apply, treatmentClass))
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    TLumoraClientdata& client = *m_context.ClientData;
    TLumoraSystemData& settings = *m_context.SystemData;
    const MaterialCodeTypeSet mct = client.GetMaterialCodeType();
    const int floor = m_floors.CurrentFloor;
    const int state = int(client.GetState(false));
    const QString costProfile =
        client.GetTimberCostProfileToUse(m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
                                         settings.GetLastFilePath(), settings.GetLastFileName());
    // A copy of one of two sets of defaults: joist data when GetFloorPlan is true for the floor,
    // rafter data otherwise.
    const TDefaultJoistData defaults =
        job.GetFloorPlan(floor) ? *client.GetDefaultJoistData() : *client.GetDefaultRafterData();
    TDesignData design;
    // The callbacks hold locals of this method by reference, so change must not be kept beyond the
    // call.
    TreatmentChange change;
    change.Available = [&](const QString& material, const QString& grade) {
        return TreatmentAvailableForState(mct, m_context.SystemPath, material, grade, apply, treatmentClass, state);
    };
    change.UpdateMark = [&](const QString& mark) {
        UpdateMarkTreatment(mark, apply, treatmentClass, design, mct, settings.GetLastFilePath(),
                            settings.GetLastFileName(), m_context.SystemPath);
    };
    change.LayOut = [&](PJoistData area) {
        CalculateJoistLayOut(mct, job, floor, m_context.SystemPath, m_context.DataBaseSystemPath, costProfile, defaults,
                             area);
    };
    ScheduleViewerRules::ChangeTreatmentClass(job, floor, apply, treatmentClass, change);
    RebuildMemberSchedule();
    RefreshScheduleLists(floor);
    repaintView();
}

// A single changed tick stores the whole list again, names and flags together.
void TScheduleDlg::IncludeNailsSelectClick()
{
    TLumoraClientdata& client = *m_context.ClientData;
    QStringList all;
    for (int i = 0; i < m_includeNails->count(); ++i)
        all.append(m_includeNails->item(i)->text());
    // The names go in first, because the flags are set by position and GetNailAndScrewPosition
    // finds that position by name in the client data.
    client.PutNailAndScrewList_(all);
    for (int i = 0; i < m_includeNails->count(); ++i)
        client.PutIncludeNaleAndScrew(client.GetNailAndScrewPosition(all.at(i)),
                                      m_includeNails->item(i)->checkState() == Qt::Checked);
    RefreshScheduleLists(m_floors.CurrentFloor);
    repaintView();
}

void TScheduleDlg::OKBtnClick()
{
    // the fields count as left when OK is pressed
    ShippingCostExit();
    DiscountEditExit();
    accept();
}

// Accepting, rejecting and closing the window all come through here, and Result is not consulted,
// so Escape stores the cost adjustments just as OK does. m_closed keeps a second call from storing
// them again.
void TScheduleDlg::done(int Result)
{
    if (!m_closed) {
        m_closed = true;
        StoreOrderCostAdjustments(m_orderList, m_floors.CurrentFloor, *m_context.TakeoffData);
    }
    QDialog::done(Result);
}

void TScheduleDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The drawing made in the constructor was sized to a viewport that had not been laid out yet.
    repaintView();
}

void TScheduleDlg::keepOnScreen()
{
    // the controls of the view shown may widen the window: it is moved back
    // within the screen when it would reach past it
    if (!isVisible() || !layout())
        return;
    // Applies a pending layout first, so that a window just widened by its controls is compared at
    // its new size.
    layout()->activate();
    const QScreen* on = screen();
    if (!on)
        return;
    const QRect area = on->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame))
        return;
    // The inner max keeps the upper bound of clamp from falling below the lower one when the
    // window is larger than the screen. On a screen from 0 to 1920, a frame 1000 wide at 1200
    // moves to 920; one 2000 wide gives -80, raised to 0, so its left edge stays in view.
    move(QPoint(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()))));
}

// Lays the current view out into a new QPicture and gives it to the surface. m_painting stops a
// nested call and lets SelectItemsforSawBtnClick hold a repaint off.
void TScheduleDlg::repaintView()
{
    if (m_painting)
        return;
    m_painting = true;
    QPicture picture;
    QPainter painter(&picture);
    // Goes in as the visible size and comes back as the size of the drawing; when there is no
    // schedule it stays as it is.
    QSize drawn = m_scroll->viewport()->size();
    paintSchedule(painter, drawn);
    // The recording is complete once the painter has ended, so the picture is not copied before
    // that.
    painter.end();
    m_surface->picture = picture;
    // At least as large as the viewport, so the white surface fills the view even under a small
    // schedule.
    m_surface->resize(drawn.expandedTo(m_scroll->viewport()->size()));
    m_surface->update();
    m_painting = false;
    keepOnScreen();
}

// Draws the chosen view and brings the window into line with it: clickable rows, controls and
// their places. Drawn is the space on offer on entry and, if a schedule was drawn, the size it
// took on return. Where there is no schedule, a line of text takes its place.
void TScheduleDlg::paintSchedule(QPainter& Painter, QSize& Drawn)
{
    // Hidden at first; ControlsForView decides below which of them return, once it is known
    // whether something was drawn.
    for (QWidget* w : {static_cast<QWidget*>(m_overRideLabel), static_cast<QWidget*>(m_createCSV), static_cast<QWidget*>(m_adjustCosts), static_cast<QWidget*>(m_selectForSaw), static_cast<QWidget*>(m_changeTreatment), static_cast<QWidget*>(m_includeNailsLabel),
                       static_cast<QWidget*>(m_showCodes), m_shippingPanel, m_filterBox})
        w->setVisible(false);

    KXFont font;
    m_context.SystemData->GetFontRec(font);
    const QFont qfont = KXFontMap::toQFont(font);
    KXPainterCanvas canvas(Painter.device(), &Painter);
    canvas.setFont(qfont);
    TTakeoffData& job = *m_context.TakeoffData;
    QList<TSchedulePointer>& members = job.GetStartMemberSchedule();
    const ScheduleView v = view();
    const OrderViewFilter filter = OrderViewFilter(std::max(0, m_filter->checkedId()));
    int height = Drawn.height();
    int width = Drawn.width();
    // Two outcomes are told apart: drew stays false when the view's routine found nothing to draw,
    // and unable is set when no routine was tried, as in the member view of a job without members.
    // The message differs.
    bool drew = false;
    bool unable = false;
    TselectRectList rects;
    PrintLocRec area;
    if (v == ScheduleView::Member && !members.isEmpty()) {
        drew = TakeOffPrintUnit::DisplaySchedule(canvas, nullptr, nullptr, height, width, m_floors.CurrentFloor,
                                                 job.GetNumberOfFloors(), members, false, m_showActualLength, true,
                                                 true, false, true, true, true, true, false, false, 'S', 0, 0, nullptr,
                                                 m_context.SystemPath, m_context.ClientData, m_context.SystemData,
                                                 &job, rects, area);
    } else if ((v == ScheduleView::Order || v == ScheduleView::Cutting) && !m_orderList.isEmpty()) {
        // The cutting view shares the order routine but brings its own list. The filter buttons
        // count for the order view alone, and the cutting list is passed as combined. With "from
        // Yard" chosen, the order view passes false, false and true for the three source flags.
        const bool order = v == ScheduleView::Order;
        double total = 0.0;
        drew = TakeOffPrintUnit::DisplayOrderSchedule(
            canvas, nullptr, nullptr, height, width, m_floors.CurrentFloor, members,
            order ? &m_orderList : &m_cuttingList, 'S', m_nailSchedule, m_context.SystemData->GetShowCost(),
            m_context.SystemData->GetShowUnitCost(), !order, order, order && m_showCodes->isChecked(), false, true,
            true, !order || filter == OrderViewFilter::Combined, order && filter == OrderViewFilter::FromVantrees,
            order && filter == OrderViewFilter::FromYard, false, true, 0, 0, m_context.SystemPath,
            m_context.ClientData, m_context.SystemData, nullptr, &job, rects, area, total, nullptr, false, QString());
    } else if (v == ScheduleView::ItemsByOther || v == ScheduleView::Bracket || v == ScheduleView::Penetration ||
               v == ScheduleView::Service) {
        // These routines take a second canvas to measure on. It is a small scratch image with the
        // same font, so measuring leaves nothing in the recorded picture.
        QImage scratch(16, 16, QImage::Format_RGB32);
        QPainter measuring(&scratch);
        KXPainterCanvas measure(&scratch, &measuring);
        measure.setFont(qfont);
        if (v == ScheduleView::ItemsByOther) {
            drew = TakeOffPrintUnit::ShowOrderByOthersSchedule(&canvas, measure, nullptr, 'S', m_context.SystemData, &job,
                                                               m_context.ClientData, nullptr, m_floors.CurrentFloor, 0,
                                                               0, m_context.SystemPath, height, width, members);
        } else if (v == ScheduleView::Service) {
            drew = TakeOffPrintUnit::PrintServiceNotes(canvas, measure, nullptr, m_floors.CurrentFloor, 0, 0, job,
                                                       m_context.SystemPath, m_context.ClientData,
                                                       m_context.SystemData, nullptr, area);
            // The notes report their lower end in area and are not given height, so the larger of
            // the two is taken; otherwise the end of long notes could not be scrolled to.
            height = std::max(height, area.BotY);
        } else if (v == ScheduleView::Bracket && !members.isEmpty() && !m_bracketList.isEmpty()) {
            TakeOffPrintUnit::ShowBracketSchedule(&canvas, measure, nullptr, 'S', m_context.SystemData, &job,
                                                  m_context.ClientData, nullptr, m_floors.CurrentFloor, 0, 0,
                                                  m_context.SystemPath, height, width, m_bracketList);
            // Both lists were found non-empty in the condition, so the view counts as drawn
            // without a result from the routine.
            drew = true;
        } else if (v == ScheduleView::Penetration) {
            drew = TakeOffPrintUnit::DisplayPenetrationSchedule(canvas, measure, nullptr, height, width,
                                                                m_floors.CurrentFloor, members, false, 'S', 0, 0,
                                                                nullptr, m_context.ClientData, m_context.SystemData,
                                                                &job, area, m_context.SystemPath);
        }
    } else {
        unable = true;
    }
    // Cleared on each drawing, so a view without clickable rows does not react to the rows of the
    // view before it.
    m_memberRects.clear();
    m_orderRects.clear();
    for (const TselectRect& r : rects) {
        // The id is the row number that MemberRowClicked and OrderRowClicked are given.
        const QPair<QRect, int> row{QRect(QPoint(r.R.Left, r.R.Top), QPoint(r.R.Right, r.R.Bottom)), r.Id};
        if (v == ScheduleView::Member)
            m_memberRects.append(row);
        else if (v == ScheduleView::Order)
            m_orderRects.append(row);
    }
    // The rows must be copied out before this call, which disposes of the list's contents.
    NewKelvraGraf::DisposeRectData(rects);
    const ViewControls c = ControlsForView(v, !members.isEmpty(), m_orderList.isEmpty(), drew);
    m_overRideLabel->setVisible(c.OverRiderOrderLengthLabel);
    m_createCSV->setVisible(c.CreateCSVFile);
    m_adjustCosts->setVisible(c.AdjustCosts);
    m_selectForSaw->setVisible(c.SelectItemsforSaw);
    m_changeTreatment->setVisible(c.ChangeTreatmentClass);
    m_includeNailsLabel->setVisible(c.IncludeNails);
    m_includeNails->setVisible(c.IncludeNails);
    m_showCodes->setVisible(c.ShowProductCodes);
    m_shippingPanel->setVisible(c.ShippingCostPanel);
    m_filterBox->setVisible(c.ViewOrderScheduleType);
    // the places follow the controls now shown
    if (c.ShippingCostPanel)
        PlaceOrderControls(m_panel, QWidget::width());
    // Comes after the visibility is set, because the placing passes over hidden controls.
    applyTopPanel();

    if (!drew) {
        QFont bold = qfont;
        bold.setPointSize(12);
        bold.setBold(true);
        bold.setUnderline(unable);
        Painter.setFont(bold);
        Painter.setPen(Qt::black);
        // + binds tighter than ?:, so the floor's label is joined to the second text alone.
        const QString text = unable ? QStringLiteral("Unable to generate a schedule")
                                    : NoScheduleText(v, filter) + QLatin1Char(' ') +
                                          job.GetFloorLabel(m_floors.CurrentFloor);
        // drawText takes the baseline, so the ascent is added to put the top of the text 10 below
        // the edge.
        Painter.drawText(30, 10 + Painter.fontMetrics().ascent(), text);
        return;
    }
    Drawn = QSize(std::max(width, 0), std::max(height, 0));
}

// Runs the items-by-others routine on a scratch image just for its result, so the view button and
// "Print All" go by the same test as the schedule itself. The list is laid out for it on each
// call, which a loop over floors repeats floor by floor.
bool TScheduleDlg::hasItemsByOthers(int Floor)
{
    QImage scratch(16, 16, QImage::Format_RGB32);
    QPainter painter(&scratch);
    KXPainterCanvas canvas(&scratch, &painter);
    int height = 0;
    int width = 0;
    return TakeOffPrintUnit::ShowOrderByOthersSchedule(&canvas, canvas, nullptr, 'S', m_context.SystemData,
                                                       m_context.TakeoffData, m_context.ClientData, nullptr, Floor, 0,
                                                       0, m_context.SystemPath, height, width,
                                                       m_context.TakeoffData->GetStartMemberSchedule());
}

namespace {

// The printer canvas measures and draws in the settings font.
void setPrinterFont(TKELVRAPrinter& Printer, const TLumoraSystemData& Settings)
{
    KXFont font;
    Settings.GetFontRec(font);
    Printer.GetCanvas().setFont(KXFontMap::toQFont(font));
}

// A page routine that stopped the job (a page that could not be started)
// leaves the printer aborted.
bool stillPrinting(const TKELVRAPrinter& Printer)
{
    return Printer.Printing() && !Printer.Aborted();
}

} // namespace

// Passes 'P', the printer and the page size where the screen passes 'S', nullptr and the viewport.
// Row rectangles have no use on paper and are disposed of at once. The result tells whether the
// print job is still running, not whether something was drawn.
bool TScheduleDlg::PrintMemberSchedulePage(TKELVRAPrinter& Printer, int Floor)
{
    WriteVantreesStatusDlgLabel(1, QStringLiteral("Printing Member Schedule"));
    setPrinterFont(Printer, *m_context.SystemData);
    int height = Printer.GetPageHeight();
    int width = Printer.GetPageWidth();
    TselectRectList rects;
    PrintLocRec area;
    TTakeoffData& job = *m_context.TakeoffData;
    TakeOffPrintUnit::DisplaySchedule(Printer.GetCanvas(), nullptr, nullptr, height, width, Floor,
                                      job.GetNumberOfFloors(), job.GetStartMemberSchedule(), false, false, true, true,
                                      false, true, false, true, true, false, false, 'P', 0, 0, &Printer,
                                      m_context.SystemPath, m_context.ClientData, m_context.SystemData, &job, rects,
                                      area);
    NewKelvraGraf::DisposeRectData(rects);
    return stillPrinting(Printer);
}

// An empty List is handed on as nullptr, just like a missing one. The order schedule follows the
// window's filter buttons on paper too, while the cutting schedule is passed as combined whatever
// they say.
bool TScheduleDlg::PrintOrderSchedulePage(TKELVRAPrinter& Printer, int Floor, QList<TOrderList>* List,
                                          bool AsCuttingSchedule)
{
    WriteVantreesStatusDlgLabel(1, QStringLiteral("Printing Order Schedule"));
    setPrinterFont(Printer, *m_context.SystemData);
    int height = Printer.GetPageHeight();
    int width = Printer.GetPageWidth();
    TselectRectList rects;
    PrintLocRec area;
    double total = 0.0;
    const OrderViewFilter filter = OrderViewFilter(std::max(0, m_filter->checkedId()));
    TTakeoffData& job = *m_context.TakeoffData;
    // A copy, so that printing cannot alter the nails kept for the window.
    TNewNumNails nails = m_nailSchedule;
    TakeOffPrintUnit::DisplayOrderSchedule(
        Printer.GetCanvas(), nullptr, nullptr, height, width, Floor, job.GetStartMemberSchedule(),
        List && !List->isEmpty() ? List : nullptr, 'P', nails, m_context.SystemData->GetShowCost(),
        m_context.SystemData->GetShowUnitCost(), AsCuttingSchedule, false, m_showCodes->isChecked(), false, true, true,
        AsCuttingSchedule || filter == OrderViewFilter::Combined,
        !AsCuttingSchedule && filter == OrderViewFilter::FromVantrees,
        !AsCuttingSchedule && filter == OrderViewFilter::FromYard, false, true, 0, 0, m_context.SystemPath,
        m_context.ClientData, m_context.SystemData, &Printer, &job, rects, area, total, nullptr, false, QString());
    NewKelvraGraf::DisposeRectData(rects);
    return stillPrinting(Printer);
}

// Gives two separate answers: HadItems tells whether the routine found such items, and the result
// whether the print job is still running.
bool TScheduleDlg::PrintItemsByOthersPage(TKELVRAPrinter& Printer, int Floor, bool& HadItems)
{
    WriteVantreesStatusDlgLabel(1, QStringLiteral("Printing Items By Others Schedule"));
    setPrinterFont(Printer, *m_context.SystemData);
    int height = Printer.GetPageHeight();
    int width = Printer.GetPageWidth();
    QImage scratch(16, 16, QImage::Format_RGB32);
    QPainter painter(&scratch);
    KXPainterCanvas measure(&scratch, &painter);
    HadItems = TakeOffPrintUnit::ShowOrderByOthersSchedule(
        &Printer.GetCanvas(), Printer.GetCanvas(), nullptr, 'P', m_context.SystemData, m_context.TakeoffData,
        m_context.ClientData, &Printer, Floor, 0, 0, m_context.SystemPath, height, width,
        m_context.TakeoffData->GetStartMemberSchedule());
    return stillPrinting(Printer);
}

// Runs Pages inside one print job and closes the job either way: EndDoc when Pages returned true,
// Abort when it returned false or an EPrinter was thrown. The status dialog stays open for that
// time, and a failure is reported after it has gone.
void TScheduleDlg::runPrint(const std::function<bool(TKELVRAPrinter&)>& Pages)
{
    TKELVRAPrinter& printer = *KELVRAPrinter();
    ShowVantreesStatusDlg(this, QStringLiteral("Printing"), false);
    bool whole = false;
    QString failure;
    try {
        printer.SetOrientation(poLandscape);
        printer.BeginDoc();
        whole = Pages(printer);
        // A page routine may have stopped the job itself, so Printing is asked again before
        // EndDoc.
        if (whole && printer.Printing())
            printer.EndDoc();
    } catch (const EPrinter& e) {
        failure = QString::fromUtf8(e.what());
        whole = false;
    }
    // a job that did not print whole is aborted, never left open
    if (printer.Printing()) {
        // An EPrinter from Abort is swallowed, so the status dialog is still taken away and the
        // first failure message is kept.
        try {
            printer.Abort();
        } catch (const EPrinter&) {
        }
    }
    FreeVantreesStatusDlg();
    if (!failure.isEmpty())
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Printing failed: ") + failure);
    repaintView();
}

void TScheduleDlg::PrintCurrentBtnClick()
{
    TTakeoffData& job = *m_context.TakeoffData;
    const ScheduleView v = view();
    QString message;
    // Settles before a job is opened whether there is a schedule to print; message is filled for
    // the cases that end in a notice to the user.
    const PrintCurrentKind kind = PrintCurrentFor(v, !job.GetStartMemberSchedule().isEmpty(), m_orderList.isEmpty(),
                                                  &message);
    if (kind == PrintCurrentKind::Nothing) {
        newkelvrawerr::KELVRAShowMessage(message);
        return;
    }
    if (kind == PrintCurrentKind::Member || kind == PrintCurrentKind::Order || kind == PrintCurrentKind::Cutting) {
        QList<TSchedulePointer> members = job.GetStartMemberSchedule();
        // The check gets its own copy of the members, and the current floor as its last argument,
        // where PrintAllBtnClick passes 0. A false result ends here, before a print job exists.
        if (!TakeOffPrintUnit::CheckOkToPrint_(&members, nullptr, true, false, false, m_context.SystemPath,
                                               *m_context.SystemData, &job, m_context.TakeoffSettings,
                                               *m_context.ClientData, m_floors.CurrentFloor))
            return;
    }
    const int floor = m_floors.CurrentFloor;
    // Captures by reference, which holds because runPrint calls the function before it returns.
    runPrint([&](TKELVRAPrinter& printer) {
        bool items = false;
        switch (kind) {
        case PrintCurrentKind::Member:
            return PrintMemberSchedulePage(printer, floor);
        case PrintCurrentKind::Order:
            return PrintOrderSchedulePage(printer, floor, &m_orderList, false);
        case PrintCurrentKind::Cutting:
            return PrintOrderSchedulePage(printer, floor, &m_cuttingList, true);
        case PrintCurrentKind::ItemsByOthers:
            return PrintItemsByOthersPage(printer, floor, items);
        case PrintCurrentKind::Refused:
            newkelvrawerr::KELVRAShowMessage(message);
            // Makes runPrint abort the job, which BeginDoc has already opened by now.
            return false;
        // An empty schedule draws nothing but counts as done, so the job is ended and not aborted.
        // Nothing has already returned above and is listed to complete the switch.
        case PrintCurrentKind::Nothing:
        case PrintCurrentKind::Empty:
            break;
        }
        return true;
    });
}

void TScheduleDlg::PrintAllBtnClick()
{
    TTakeoffData& job = *m_context.TakeoffData;
    if (job.GetStartMemberSchedule().isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("There is nothing to print."));
        return;
    }
    QList<TSchedulePointer> members = job.GetStartMemberSchedule();
    if (!TakeOffPrintUnit::CheckOkToPrint_(&members, nullptr, true, false, false, m_context.SystemPath,
                                           *m_context.SystemData, &job, m_context.TakeoffSettings,
                                           *m_context.ClientData, 0))
        return;
    // The whole sequence, page breaks included, is settled before the printer is touched, from the
    // number of floors, the cutting setting and two tests per floor: does it have items by others,
    // and does it have members.
    const QList<PrintStepAt> steps = PrintAllSteps(
        job.GetNumberOfFloors(), m_context.SystemData->GetDetermineCuttingSchedule(),
        [this](int f) { return hasItemsByOthers(f); },
        [&job](int f) {
            const QList<TSchedulePointer>& all = job.GetStartMemberSchedule();
            return std::any_of(all.cbegin(), all.cend(), [f](const TSchedulePointer& m) { return m.Floor == f; });
        });
    runPrint([&](TKELVRAPrinter& printer) {
        for (const PrintStepAt& s : steps) {
            // the floor on view prints from the lists on view, with the
            // window's cost changes; the others build their own
            const bool onView = s.Floor == m_floors.CurrentFloor;
            bool ok = true;
            bool items = false;
            switch (s.Step) {
            case PrintStep::Member:
                ok = PrintMemberSchedulePage(printer, s.Floor);
                break;
            case PrintStep::Order:
                ok = PrintOrderSchedulePage(printer, s.Floor, onView ? &m_orderList : nullptr, false);
                break;
            case PrintStep::Cutting:
                ok = PrintOrderSchedulePage(printer, s.Floor, onView ? &m_cuttingList : nullptr, true);
                break;
            case PrintStep::ItemsByOthers:
                ok = PrintItemsByOthersPage(printer, s.Floor, items);
                break;
            case PrintStep::NewPage:
                // A page break between schedules is a step of the plan, not a part of the page
                // methods' own calls here.
                printer.NewPage();
                break;
            }
            // One failed step ends the run, and runPrint then aborts the job instead of going on
            // with the remaining floors.
            if (!ok)
                return false;
        }
        return true;
    });
}
