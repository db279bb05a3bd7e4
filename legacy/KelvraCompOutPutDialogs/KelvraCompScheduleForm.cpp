/*
 * Builds the member schedule window and keeps its widgets in step with a ScheduleDialogRules
 * object, which holds the state and the page image. User actions go to the rules first, and
 * ShowRules then copies the result back into buttons, header and paint box. The constructor
 * installs the callbacks and runs Create before connecting signals; the first show event passes
 * the viewport size to FormShow, and later resizes pass it to Resize. ShowScheduleDlg wraps all
 * this in a hosted dialog and returns the error mark to its caller.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompScheduleForm.h"

#include "legacy/KelvraCompOutPutDialogs/KelvraCompEditScheduleNotesDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectDXFDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace KelvraCompOutPutDialogs {

// The page drawn by the rules, with the pointer over click targets.
class SchedulePaintBox final : public QWidget
{
public:
    // Keeps a reference to the dialog's rules, so the box must not be used once they are gone. The
    // dialog destroys its rules before its child widgets, which is harmless only while this class
    // does nothing with them in a destructor.
    SchedulePaintBox(ScheduleDialogRules& Rules, QWidget* parent) : QWidget(parent), m_rules(Rules)
    {
        // Without tracking, Qt sends move events only while a button is held, and the cursor would
        // not change on a plain hover.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The image is drawn at the widget's origin, so mouse positions can go to TargetAt and
        // Click without an offset. Scrolling moves the whole widget and does not disturb this.
        painter.drawImage(0, 0, m_rules.Image());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const bool over = m_rules.TargetAt(event->position().toPoint()) != ScheduleDialogRules::Target::None;
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The click is handled before the refresh, so the new size and repaint come from the image
        // as it is after the click.
        m_rules.Click(event->position().toPoint());
        // The scroll area sits between this box and the dialog, so the form is found through
        // window() and not through the parent. In a window of another type the cast gives null and
        // the refresh is skipped.
        if (auto* form = qobject_cast<TScheduleDlg*>(window()))
            form->ShowRules();
    }

private:
    ScheduleDialogRules& m_rules;
};

namespace {

QPushButton* button(const QString& caption, QWidget* parent, const QString& hint = QString())
{
    auto* b = new QPushButton(caption, parent);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

} // namespace

TScheduleDlg::TScheduleDlg(const ScheduleDialogInputs& Inputs, TKELVRAPrinter* Printer, QWidget* parent) :
    QDialog(parent), m_rules(Inputs, Printer)
{
    setObjectName(QStringLiteral("ScheduleDlg"));
    // This is only a starting size, because the minimum set next can exceed it. With an available
    // screen area of 1920 by 1040 the minimum is 960 by 520, and the dialog grows to that.
    resize(800, 498);
    // never less than half the screen
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setMinimumSize(screen->availableGeometry().size() / 2);
    auto* top = new QVBoxLayout(this);

    SchedulePanel = new QWidget(this);
    auto* panel = new QGridLayout(SchedulePanel);
    OkBtn = button(QStringLiteral("Ok"), SchedulePanel);
    ResetBtn = button(QStringLiteral("Reset"), SchedulePanel,
                      QStringLiteral("Reset the widths of the schedule columns to the default values."));
    PrintBtn = button(QStringLiteral("Print"), SchedulePanel, QStringLiteral("Print the schedule as shown below."));
    PrintBorderEdit = new QCheckBox(QStringLiteral("Print border around schedule"), SchedulePanel);
    ShowCrosSectEdit = new QCheckBox(QStringLiteral("Show Cross Sections"), SchedulePanel);
    ScheduleNameEdit = new QLineEdit(SchedulePanel);
    UpDateHeadingBtn = button(QStringLiteral("Update Heading"), SchedulePanel);
    DXFDirectoryEdit = new QLineEdit(SchedulePanel);
    DXFDirectoryEdit->setReadOnly(true);
    DXFDirectoryBtn = button(QStringLiteral("..."), SchedulePanel);
    SaveAsDXFBtn = button(QStringLiteral("Save As DXF"), SchedulePanel,
                          QStringLiteral("Saves the schedule below to a DXF file.  Useful for placing the schedule "
                                         "directly onto working drawings."));
    PreviousPageBtn = button(QStringLiteral(" Last Page"), SchedulePanel);
    NextPageBtn = button(QStringLiteral("Next Page"), SchedulePanel);
    PreviousScheduleBtn = button(QStringLiteral("Last Schedule"), SchedulePanel);
    NextScheduleBtn = button(QStringLiteral("Next Schedule"), SchedulePanel);
    panel->addWidget(OkBtn, 0, 0);
    panel->addWidget(ResetBtn, 0, 1);
    panel->addWidget(PrintBtn, 0, 2);
    panel->addWidget(PrintBorderEdit, 0, 3);
    panel->addWidget(ShowCrosSectEdit, 0, 4);
    panel->addWidget(new QLabel(QStringLiteral("Schedule Name"), SchedulePanel), 1, 0);
    panel->addWidget(ScheduleNameEdit, 1, 1, 1, 2);
    panel->addWidget(UpDateHeadingBtn, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Save DXF to"), SchedulePanel), 2, 0);
    panel->addWidget(DXFDirectoryEdit, 2, 1, 1, 2);
    panel->addWidget(DXFDirectoryBtn, 2, 3);
    panel->addWidget(SaveAsDXFBtn, 2, 4);
    panel->addWidget(PreviousPageBtn, 3, 0);
    panel->addWidget(NextPageBtn, 3, 1);
    panel->addWidget(PreviousScheduleBtn, 3, 2);
    panel->addWidget(NextScheduleBtn, 3, 3);
    panel->addWidget(redLabel(QStringLiteral("To modify the X-Section or the notes, place the mouse over the"),
                              SchedulePanel), 4, 0, 1, 5);
    panel->addWidget(redLabel(QStringLiteral("item you wish to modify and press the left mouse button"), SchedulePanel),
                     5, 0, 1, 5);
    panel->addWidget(redLabel(QStringLiteral("To modify the column widths move the column seperators below"),
                              SchedulePanel), 6, 0, 1, 5);
    top->addWidget(SchedulePanel);

    Header1 = new QHeaderView(Qt::Horizontal, this);
    // The header stands alone with no table under it, so the model has six columns for the
    // captions and no rows.
    auto* headings = new QStandardItemModel(0, 6, Header1);
    headings->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QString(), QStringLiteral("Size"),
                                         QStringLiteral("Description"), QStringLiteral("Width")});
    Header1->setModel(headings);
    Header1->setSectionResizeMode(QHeaderView::Interactive);
    // The sixth section takes whatever width is left over, which is why ShowRules sets only the
    // first five.
    Header1->setStretchLastSection(true);
    // Lets a column shrink to nothing; with Qt's default minimum, a zero width from the rules
    // could not be shown.
    Header1->setMinimumSectionSize(0);
    top->addWidget(Header1);

    FrameSummaryPanel = new QWidget(this);
    auto* frame = new QHBoxLayout(FrameSummaryPanel);
    OkBtn2 = button(QStringLiteral("Ok"), FrameSummaryPanel);
    PrintFrameBtn = button(QStringLiteral("Print"), FrameSummaryPanel);
    FrameZListSelect = new QComboBox(FrameSummaryPanel);
    ShowFrameReactionsBtn = button(QStringLiteral("Show Frame Support Points and Reactions"), FrameSummaryPanel);
    frame->addWidget(OkBtn2);
    frame->addWidget(PrintFrameBtn);
    frame->addWidget(new QLabel(QStringLiteral("View for Z plane of"), FrameSummaryPanel));
    frame->addWidget(FrameZListSelect);
    frame->addWidget(ShowFrameReactionsBtn);
    frame->addStretch();
    top->addWidget(FrameSummaryPanel);

    ScrollBox1 = new QScrollArea(this);
    PaintBox1 = new SchedulePaintBox(m_rules, ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    // The paint box keeps the size ShowRules gives it, and scroll bars appear when the page is
    // larger than the viewport. If the area resized it, the box would no longer match the image.
    ScrollBox1->setWidgetResizable(false);
    top->addWidget(ScrollBox1, 1);

    // The mode is fixed for the dialog's lifetime: either the schedule panel with its header is
    // visible, or the frame panel is.
    const bool frameMode = Inputs.FrameSummary;
    SchedulePanel->setVisible(!frameMode);
    Header1->setVisible(!frameMode);
    FrameSummaryPanel->setVisible(frameMode);

    // Copied because the callbacks below run after the constructor has returned, when the Inputs
    // reference may no longer be valid. Each callback puts this dialog in as the parent of the
    // window it opens.
    const LegacyDialogs::DialogHost host = Inputs.Host;
    m_rules.SetPickDXF([this, host](QString& file) {
        return KelvracompInputDialogs::ShowDXFClass(LegacyDialogs::DialogHost{this, host.application, host.screen},
                                                    file);
    });
    // Points at the caller's settings object, not at a copy, so that object has to outlive the
    // dialog.
    TKelvraSystemData* settings = &Inputs.Settings;
    const QString dataBasePath = Inputs.DataBaseSystemPath;
    m_rules.SetEditNotes([this, host, settings, dataBasePath](const QString& mark) {
        return ShowKelvraCompEditScheduleNotes(LegacyDialogs::DialogHost{this, host.application, host.screen}, mark,
                                               *settings, dataBasePath);
    });
    // Folder and proposed name are joined into one starting path, so "C:/Jobs" and "A.DXF" open
    // the file dialog on "C:/Jobs/A.DXF". Cancelling returns an empty string to the rules.
    m_rules.SetChooseFile([this](const QString& folder, const QString& proposed) {
        return QFileDialog::getSaveFileName(this, QString(), folder + QLatin1Char('/') + proposed,
                                            QStringLiteral("DXF Files (*.DXF);;All Files (*)"));
    });
    // Runs after the three callbacks are in place, so they are available to it, and before the
    // constructor ends, because ShowScheduleDlg reads ErrorMark right after construction.
    m_rules.Create();

    // Ties a button to an action followed by a refresh. An action therefore only has to change the
    // rules; widgets that ShowRules does not cover must be set in the action itself.
    const auto act = [this](QPushButton* b, std::function<void()> action) {
        connect(b, &QPushButton::clicked, this, [this, action] {
            action();
            ShowRules();
        });
    };
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkBtn2, &QPushButton::clicked, this, &QDialog::accept);
    act(ResetBtn, [this] { m_rules.ResetWidths(); });
    act(PrintBtn, [this] { m_rules.Print(); });
    act(UpDateHeadingBtn, [this] { m_rules.UpdateHeading(ScheduleNameEdit->text()); });
    act(SaveAsDXFBtn, [this] { m_rules.SaveAllAsDXF(); });
    act(PreviousPageBtn, [this] { m_rules.PreviousPage(); });
    act(NextPageBtn, [this] { m_rules.NextPage(); });
    // The name field is set here because ShowRules leaves it alone. That way a heading still being
    // typed survives a page turn or a column drag, and is replaced only when another schedule is
    // chosen.
    act(PreviousScheduleBtn, [this] {
        m_rules.PreviousSchedule();
        ScheduleNameEdit->setText(m_rules.Heading());
    });
    act(NextScheduleBtn, [this] {
        m_rules.NextSchedule();
        ScheduleNameEdit->setText(m_rules.Heading());
    });
    act(DXFDirectoryBtn, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"),
                                                                 m_rules.DXFFolder);
        // An empty result means the folder dialog was cancelled, and the previous folder stays.
        if (!folder.isEmpty())
            m_rules.DXFFolder = folder;
    });
    act(PrintFrameBtn, [this] { m_rules.PrintFrame(); });
    act(ShowFrameReactionsBtn, [this] { m_rules.ToggleFrameReactions(); });
    // The clicked signal comes from the user and not from setChecked, so ShowRules can set both
    // boxes without coming back through these handlers.
    connect(PrintBorderEdit, &QCheckBox::clicked, this, [this](bool on) {
        m_rules.SetPrintBorder(on);
        ShowRules();
    });
    connect(ShowCrosSectEdit, &QCheckBox::clicked, this, [this](bool on) {
        m_rules.SetShowCrossSections(on);
        ShowRules();
    });
    // The activated signal is sent for a user's choice only, so filling the list in showEvent does
    // not trigger a redraw. The index is the position in the ZPlanes list.
    connect(FrameZListSelect, &QComboBox::activated, this, [this](int index) {
        m_rules.ZPlaneIndex = index;
        m_rules.Draw();
        ShowRules();
    });
    connect(Header1, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Section sizes set by ShowRules raise this same signal. Without the check they would be
        // taken for drags and lead back into ShowRules.
        if (m_showing)
            return;
        m_rules.HeaderDragged(section, size);
        ShowRules();
    });
}

TScheduleDlg::~TScheduleDlg()
{
    // A destructor is noexcept by default, so an exception leaving Close would end the program; it
    // is swallowed here instead.
    try {
        m_rules.Close();
    } catch (...) {
    }
}

int TScheduleDlg::viewWidth() const
{
    // The viewport is the visible area inside the frame and scroll bars, which is the room a page
    // really has.
    return ScrollBox1->viewport()->width();
}

int TScheduleDlg::viewHeight() const
{
    return ScrollBox1->viewport()->height();
}

void TScheduleDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt can send further show events, for instance when a minimized window is restored. The setup
    // runs once, so the user's page and plane are not reset.
    if (m_layoutReady)
        return;
    if (!m_rules.ErrorMark().isEmpty()) {
        // With an error mark there is no schedule to show. The zero timer closes the dialog from
        // the event loop, after this show event has finished, and m_layoutReady stays false so
        // that resizes are ignored meanwhile.
        QTimer::singleShot(0, this, &QDialog::accept);
        return;
    }
    m_layoutReady = true;
    // Done here and not in the constructor, because the viewport has its laid-out size only once
    // the dialog is being shown.
    m_rules.FormShow(viewWidth(), viewHeight());
    ScheduleNameEdit->setText(m_rules.Heading());
    DXFDirectoryEdit->setText(m_rules.DXFFolder);
    FrameZListSelect->clear();
    FrameZListSelect->addItems(m_rules.ZPlanes());
    // An empty plane list leaves the box with no selection, index -1; otherwise the first plane is
    // shown.
    FrameZListSelect->setCurrentIndex(m_rules.ZPlanes().isEmpty() ? -1 : 0);
    ShowRules();
}

void TScheduleDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resize events also arrive before the first show; the rules must not get them until FormShow
    // has run.
    if (!m_layoutReady)
        return;
    m_rules.Resize(viewWidth(), viewHeight());
    ShowRules();
}

void TScheduleDlg::ShowRules()
{
    // Raised for the whole refresh because resizeSection below emits sectionResized, which would
    // otherwise report each width back as a drag.
    m_showing = true;
    PrintBorderEdit->setChecked(m_rules.PrintBorder());
    ShowCrosSectEdit->setChecked(m_rules.ShowCrossSections());
    DXFDirectoryEdit->setText(m_rules.DXFFolder);
    PreviousPageBtn->setVisible(m_rules.PageButtonsVisible());
    NextPageBtn->setVisible(m_rules.PageButtonsVisible());
    PreviousPageBtn->setEnabled(m_rules.PreviousPageEnabled());
    NextPageBtn->setEnabled(m_rules.NextPageEnabled());
    PreviousScheduleBtn->setVisible(m_rules.ScheduleButtonsVisible());
    NextScheduleBtn->setVisible(m_rules.ScheduleButtonsVisible());
    PreviousScheduleBtn->setEnabled(m_rules.PreviousScheduleEnabled());
    NextScheduleBtn->setEnabled(m_rules.NextScheduleEnabled());
    ShowFrameReactionsBtn->setText(m_rules.FrameReactionsCaption());
    const std::array<int, 5> sections = m_rules.HeaderSections();
    // A negative width from the rules is raised to 0, so -3 hides the column instead of reaching
    // Qt as an invalid size.
    for (int i = 0; i < 5; ++i)
        Header1->resizeSection(i, std::max(0, sections[i]));
    PaintBox1->resize(m_rules.Image().size());
    // Needed as well as the resize: a new page of the same size leaves the widget's size unchanged
    // and would not repaint it.
    PaintBox1->update();
    m_showing = false;
}

void ShowScheduleDlg(const LegacyDialogs::DialogHost& Host, const ScheduleDialogInputs& Inputs, QString& Mark,
                     TKELVRAPrinter* Printer)
{
    // The caller's inputs are const, so host and mark are replaced in a copy.
    ScheduleDialogInputs inputs = Inputs;
    inputs.Host = Host;
    // Mark carries a value in only for the frame summary. For a schedule it is passed on empty, so
    // a leftover from an earlier call has no effect.
    inputs.Mark = Inputs.FrameSummary ? Mark : QString();
    QString error;
    LegacyDialogs::ShowHostedDialog<TScheduleDlg>(
        Host, QStringLiteral("Member Schedule"),
        [&](QWidget* owner) {
            auto form = std::make_unique<TScheduleDlg>(inputs, Printer, owner);
            form->setWindowState(Qt::WindowMaximized);
            // Read while the form is still at hand; the variable outlives the form and carries the
            // mark out after the dialog has closed.
            error = form->Rules().ErrorMark();
            return form;
        },
        [](TScheduleDlg&) {});
    // Overwrites what the caller passed in, in the frame summary too, so a caller that needs its
    // original mark must keep a copy.
    Mark = error;
}

} // namespace KelvraCompOutPutDialogs
