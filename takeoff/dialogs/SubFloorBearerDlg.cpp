/*
 * Puts a bearer design form on screen and keeps it in step with a rules object, m_rules, which
 * holds the form's state and makes the decisions. The constructor builds the widgets, wires their
 * signals and gives the rules callbacks for opening other dialogs and reporting a size search. A
 * user action normally passes through handle, which copies the widgets into the rules, runs one
 * rules method and copies the result back. Callers use run, which lets the rules prepare the form
 * first and then either finishes at once for an automatic calculation or opens the dialog modally.
 * Closing passes through done, where the rules get their closing call once.
 */
#include "takeoff/dialogs/SubFloorBearerDlg.h"

#include "core/print/KXPainterCanvas.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TimberSelectionBinder.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/dialogs/RadioGroups.h"
#include "takeoff/dialogs/TEndSupportDlg.h"
#include "takeoff/dialogs/TGeometryDlg.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Copies text, visibility and colour together, so a label that was red for an earlier result turns
// black again when the next result is not red.
void showLine(const BearerResultLine& Line, QLabel* Label)
{
    Label->setText(Line.Text);
    Label->setVisible(Line.Shown);
    Label->setStyleSheet(Line.Red ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// The parent owns the frame, so no caller deletes it. Grouping widgets in a frame lets showState
// hide or show a whole section with one call.
QFrame* panel(QWidget* Parent)
{
    auto* frame = new QFrame(Parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

} // namespace

// Outline picks one of two layouts: a bearer along a wall of the outline, or an internal bearer
// with its own description, notes and end supports. Widgets that a layout does not use are still
// created and then hidden, because showState and takeState touch them without checking the mode.
SubFloorBearerDlg::SubFloorBearerDlg(const SubFloorBearerInputs& Inputs, QWidget* parent)
    : QDialog(parent)
    , m_rules(Inputs)
{
    const bool outline = Inputs.Outline;
    // Flags are listed explicitly so that the window has a title and system menu but does not ask
    // for a close button; OK and Cancel are the visible ways out.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);

    // the segment's wall and whether a bearer runs along it
    auto* top = new QGridLayout;
    main->addLayout(top);
    top->addWidget(new QLabel(outline ? QStringLiteral("Wall Length") : QStringLiteral("Bearer Length : "), this), 0,
                   0);
    WallLengthLabel = new QLabel(this);
    top->addWidget(WallLengthLabel, 0, 1);
    WallTypeSelect = new QComboBox(this);
    PlaceBearerAlongBoundaryEdit = new QCheckBox(QStringLiteral("Place bearer along this boundary"), this);
    // Only an outline bearer has a wall type and the choice of being placed or not. For an
    // internal bearer both widgets stay out of the layout and hidden, yet remain valid for copying
    // state.
    if (outline) {
        top->addWidget(new QLabel(QStringLiteral("Wall Type"), this), 1, 0);
        top->addWidget(WallTypeSelect, 1, 1);
        top->addWidget(PlaceBearerAlongBoundaryEdit, 2, 0, 1, 2);
    } else {
        WallTypeSelect->hide();
        PlaceBearerAlongBoundaryEdit->hide();
    }

    // the piers
    StumpPanel = panel(this);
    auto* stumps = new QGridLayout(StumpPanel);
    stumps->addWidget(new QLabel(outline ? QStringLiteral("Maximum pier/stump spacing")
                                         : QStringLiteral("Maximum internal pier/stump spacing"),
                                 StumpPanel),
                      0, 0);
    PierSpacingEdit = new QSpinBox(StumpPanel);
    // Zero is allowed, which matters because showState turns the rules' text into a number and
    // gets 0 when that text is empty or not numeric.
    PierSpacingEdit->setRange(0, 9999999);
    PierSpacingEdit->setSingleStep(100);
    PierSpacingEdit->setSuffix(QStringLiteral(" mm"));
    stumps->addWidget(PierSpacingEdit, 0, 1);
    CalculatedPierSpacingLabel = new QLabel(StumpPanel);
    stumps->addWidget(CalculatedPierSpacingLabel, 1, 0, 1, 2);
    EquallySpacePiersSelect = new QCheckBox(QStringLiteral("Equally space piers/stumps along length"), StumpPanel);
    stumps->addWidget(EquallySpacePiersSelect, 2, 0, 1, 2);
    ReverseStumpLayoutSelect = new QCheckBox(QStringLiteral("Reverse stump layout"), StumpPanel);
    stumps->addWidget(ReverseStumpLayoutSelect, 3, 0, 1, 2);
    ReverseStumpLayoutSelect->setVisible(outline);
    main->addWidget(StumpPanel);

    // mark, plan and member type
    BearerPanel = panel(this);
    auto* bearer = new QGridLayout(BearerPanel);
    int row = 0;
    bearer->addWidget(new QLabel(QStringLiteral("Bearer Mark"), BearerPanel), row, 0);
    MarkEdit = new QLineEdit(BearerPanel);
    MarkEdit->setMaxLength(8);
    bearer->addWidget(MarkEdit, row, 1);
    bearer->addWidget(new QLabel(QStringLiteral("Show On Plan"), BearerPanel), row, 2);
    ShowOnJoistPlanSelect = new QComboBox(BearerPanel);
    ShowOnJoistPlanSelect->addItems({QStringLiteral("Joist"), QStringLiteral("Floor Beam/Lintel")});
    bearer->addWidget(ShowOnJoistPlanSelect, row, 3);
    ++row;
    // Created before the mode test for the same reason as the wall type: the reference line,
    // description and notes are read and written in both modes, but only an internal bearer shows
    // them.
    ReferenceLineSelect = new QComboBox(BearerPanel);
    ReferenceLineSelect->addItems(
        {QStringLiteral("Center Line"), QStringLiteral("Left/Top Line"), QStringLiteral("Right/Bottom Line")});
    DescriptionEdit = new QLineEdit(BearerPanel);
    DescriptionEdit->setMaxLength(70);
    NotesEdit = new QPlainTextEdit(BearerPanel);
    NotesEdit->setMaximumHeight(48);
    NotesEdit->setToolTip(QStringLiteral("Double click onto the notes to insert shortcut notes."));
    if (!outline) {
        bearer->addWidget(new QLabel(QStringLiteral("Reference Line Drawn is"), BearerPanel), row, 0);
        bearer->addWidget(ReferenceLineSelect, row, 1);
        ++row;
        bearer->addWidget(new QLabel(QStringLiteral("Description"), BearerPanel), row, 0);
        bearer->addWidget(DescriptionEdit, row, 1, 1, 3);
        ++row;
        bearer->addWidget(new QLabel(QStringLiteral("Notes"), BearerPanel), row, 0);
        bearer->addWidget(NotesEdit, row, 1, 1, 3);
        ++row;
    } else {
        ReferenceLineSelect->hide();
        DescriptionEdit->hide();
        NotesEdit->hide();
    }
    MemberTypeBtn = new QPushButton(QStringLiteral("Member Type"), BearerPanel);
    LoadsBtn = new QPushButton(QStringLiteral("Loads"), BearerPanel);
    GeomBtn = new QPushButton(QStringLiteral("Geometry"), BearerPanel);
    bearer->addWidget(MemberTypeBtn, row, 1);
    bearer->addWidget(LoadsBtn, row, 2);
    bearer->addWidget(GeomBtn, row, 3);
    // hidden until Ctrl+Shift+Alt+F
    ViewDetailedCalcsBtn = new QPushButton(QStringLiteral("View Detailed Calcs"), BearerPanel);
    ViewDetailedCalcsBtn->hide();
    // The row is advanced first, so this button sits alone below the three others and the panel
    // gains no visible line while it is hidden.
    bearer->addWidget(ViewDetailedCalcsBtn, ++row, 3);
    auto* showCalcs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F), this);
    // The shortcut only reveals the button and changes no state in the rules, so it bypasses
    // handle. Nothing here hides the button again while the dialog lives.
    connect(showCalcs, &QShortcut::activated, ViewDetailedCalcsBtn, &QWidget::show);
    main->addWidget(BearerPanel);

    // the member panel and the results
    BearerDesignPanel = panel(this);
    auto* design = new QGridLayout(BearerDesignPanel);
    row = 0;
    design->addWidget(new QLabel(QStringLiteral("Timber :"), BearerDesignPanel), row, 0);
    VanrSelectTimber = new QComboBox(BearerDesignPanel);
    VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    design->addWidget(VanrSelectTimber, row, 1, 1, 3);
    ++row;
    // Solid sections and I-beams have separate panels in neighbouring grid rows. The rules decide
    // the visibility of each through showState, and a hidden panel takes up no room in the layout.
    VanrLVLPanel = panel(BearerDesignPanel);
    auto* solid = new QHBoxLayout(VanrLVLPanel);
    solid->setContentsMargins(0, 0, 0, 0);
    VanrNumberOfEdit = new QSpinBox(VanrLVLPanel);
    VanrNumberOfEdit->setRange(1, 4);
    VanrDepthEdit = new QComboBox(VanrLVLPanel);
    VanrWidthEdit = new QComboBox(VanrLVLPanel);
    VanrGradeEdit = new QComboBox(VanrLVLPanel);
    solid->addWidget(VanrNumberOfEdit);
    solid->addWidget(new QLabel(QStringLiteral("/"), VanrLVLPanel));
    solid->addWidget(VanrDepthEdit);
    solid->addWidget(new QLabel(QStringLiteral("x"), VanrLVLPanel));
    solid->addWidget(VanrWidthEdit);
    solid->addWidget(VanrGradeEdit);
    FinishGradePanel = panel(VanrLVLPanel);
    // The call builds the radio buttons and sets the three member pointers, so it has to come
    // before the connections below that use them. The layout it returns is used only to remove the
    // margins.
    RadioGroups::finishGrades(FinishGradePanel, FinishGradeAEdit, FinishGradeBEdit, FinishGradeCEdit)
        ->setContentsMargins(0, 0, 0, 0);
    solid->addWidget(FinishGradePanel);
    design->addWidget(VanrLVLPanel, row, 0, 1, 4);
    ++row;
    VanrIBeamPanel = panel(BearerDesignPanel);
    auto* ibeam = new QHBoxLayout(VanrIBeamPanel);
    ibeam->setContentsMargins(0, 0, 0, 0);
    VanrNumOfIBeamEdit = new QSpinBox(VanrIBeamPanel);
    VanrNumOfIBeamEdit->setRange(1, 4);
    VanrIBeamCodeEdit = new QComboBox(VanrIBeamPanel);
    ibeam->addWidget(VanrNumOfIBeamEdit);
    ibeam->addWidget(new QLabel(QStringLiteral("/"), VanrIBeamPanel));
    ibeam->addWidget(VanrIBeamCodeEdit, 1);
    design->addWidget(VanrIBeamPanel, row, 0, 1, 4);
    ++row;
    LOSPTreatedEdit = new QCheckBox(outline ? QStringLiteral("Apply Treatment") : QStringLiteral("Apply Treatement"),
                                    BearerDesignPanel);
    TreatmentclassSelect = new QComboBox(BearerDesignPanel);
    design->addWidget(LOSPTreatedEdit, row, 0);
    design->addWidget(TreatmentclassSelect, row, 1);
    design->addWidget(new QLabel(QStringLiteral("Structural Category"), BearerDesignPanel), row, 2);
    StructuralCategorySelect = new QComboBox(BearerDesignPanel);
    design->addWidget(StructuralCategorySelect, row, 3);
    ++row;
    design->addWidget(new QLabel(QStringLiteral("Design to "), BearerDesignPanel), row, 0);
    StressRatioEdit = new QSpinBox(BearerDesignPanel);
    // The spin box keeps the ratio between 1 and 100 whole percent, so the rules never receive 0
    // or a value above full capacity from it.
    StressRatioEdit->setRange(1, 100);
    StressRatioEdit->setSuffix(QStringLiteral("% of capacity"));
    design->addWidget(StressRatioEdit, row, 1);
    VanrAutoSelTimb = new QPushButton(QStringLiteral("Design Member"), BearerDesignPanel);
    VanrAutoSelTimb->setToolTip(QStringLiteral("Auto select a size"));
    DesignTimberBtn = new QPushButton(QStringLiteral("Design Range of Timber"), BearerDesignPanel);
    design->addWidget(VanrAutoSelTimb, row, 2);
    design->addWidget(DesignTimberBtn, row, 3);
    DesignTimberBtn->setVisible(!outline);
    ++row;
    CalcLabel = new QLabel(BearerDesignPanel);
    CalcLabel2 = new QLabel(BearerDesignPanel);
    CalcLabel3 = new QLabel(BearerDesignPanel);
    FootingTypeLabel = new QLabel(BearerDesignPanel);
    CostLabel = new QLabel(BearerDesignPanel);
    design->addWidget(new QLabel(QStringLiteral("CURRENT MEMBER :"), BearerDesignPanel), row, 0);
    design->addWidget(CalcLabel, row++, 1, 1, 3);
    // Each label gets its own full-width row. The order in the braces is the order on screen, and
    // row moves on after each one.
    for (QLabel* l : {CalcLabel2, CalcLabel3, FootingTypeLabel, CostLabel})
        design->addWidget(l, row++, 0, 1, 4);
    main->addWidget(BearerDesignPanel);

    // the two ends of an internal bearer: its end on the left, its start
    // on the right
    LeftBearCanvas = new QLabel(this);
    RightBearCanvas = new QLabel(this);
    LeftBracketNameLabel = new QLabel(this);
    RightBracketNameLabel = new QLabel(this);
    LeftPierSelect = new QCheckBox(QStringLiteral("Place Pier/Stump at support"), this);
    RIghtPierSelect = new QCheckBox(QStringLiteral("Place Pier/Stump at support"), this);
    if (!outline) {
        auto* ends = new QGridLayout;
        main->addWidget(new QLabel(QStringLiteral("Double Click onto the support to set the bearing conditions"),
                                   this));
        for (QLabel* picture : {LeftBearCanvas, RightBearCanvas}) {
            picture->setFixedSize(SubFloorBearerRules::SupportPictureSize, SubFloorBearerRules::SupportPictureSize);
            picture->setToolTip(QStringLiteral("Double click to modify support condition"));
            // QLabel has no double-click signal, so the pictures' mouse events are routed to
            // eventFilter. The filter is installed for an internal bearer only, which is why an
            // outline bearer never reaches the support code there.
            picture->installEventFilter(this);
        }
        ends->addWidget(LeftBearCanvas, 0, 0, Qt::AlignHCenter);
        ends->addWidget(RightBearCanvas, 0, 1, Qt::AlignHCenter);
        ends->addWidget(LeftBracketNameLabel, 1, 0, Qt::AlignHCenter);
        ends->addWidget(RightBracketNameLabel, 1, 1, Qt::AlignHCenter);
        ends->addWidget(LeftPierSelect, 2, 0);
        ends->addWidget(RIghtPierSelect, 2, 1);
        main->addLayout(ends);
    } else {
        // The element type is spelled out because the list mixes QLabel and QCheckBox pointers,
        // from which the compiler could not deduce a common type.
        for (QWidget* w : std::initializer_list<QWidget*>{LeftBearCanvas, RightBearCanvas, LeftBracketNameLabel,
                                                          RightBracketNameLabel, LeftPierSelect, RIghtPierSelect})
            w->hide();
    }

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &SubFloorBearerDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &SubFloorBearerDlg::reject);
    // The spacing has two stages. Each change of value runs PierSpacingChange, while SizeChange
    // waits for editingFinished, when the user presses Enter or leaves the field.
    connect(PierSpacingEdit, &QSpinBox::valueChanged, this,
            [this] { handle([this] { m_rules.PierSpacingChange(); }); });
    connect(PierSpacingEdit, &QSpinBox::editingFinished, this, [this] { handle([this] { m_rules.SizeChange(); }); });
    // Check boxes and radio buttons use clicked, which Qt emits for user actions but not for
    // setChecked. Refreshing them in showState therefore cannot start a handler.
    connect(EquallySpacePiersSelect, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.EquallySpacePiersClick(); }); });
    connect(ReverseStumpLayoutSelect, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.ReverseStumpLayoutClick(); }); });
    connect(PlaceBearerAlongBoundaryEdit, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.PlaceBearerAlongBoundaryClick(); }); });
    connect(MarkEdit, &QLineEdit::editingFinished, this, [this] { handle([this] { m_rules.MarkExit(); }); });
    connect(MemberTypeBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.MemberTypeClick(); }); });
    connect(VanrSelectTimber, &QComboBox::activated, this,
            [this] { handle([this] { m_rules.VanrSelectTimberClick(); }); });
    // Unlike clicked, currentIndexChanged also fires when code fills or selects in a combo box.
    // These connections depend on m_showing in handle to ignore the changes that showState makes
    // itself.
    for (QComboBox* box : {VanrDepthEdit, VanrIBeamCodeEdit})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { handle([this] { m_rules.SizeChange(); }); });
    // The stress ratio is connected twice: here it acts as a size change on each new value, and
    // further down StressRatioExit runs when editing ends.
    for (QSpinBox* box : {VanrNumberOfEdit, VanrNumOfIBeamEdit, StressRatioEdit})
        connect(box, &QSpinBox::valueChanged, this, [this] { handle([this] { m_rules.SizeChange(); }); });
    connect(VanrWidthEdit, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.WidthChange(); }); });
    connect(VanrGradeEdit, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.GradeChange(); }); });
    connect(TreatmentclassSelect, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.TreatmentChange(); }); });
    connect(LOSPTreatedEdit, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.ApplyTreatmentClick(); }); });
    for (QRadioButton* b : {FinishGradeAEdit, FinishGradeBEdit, FinishGradeCEdit})
        connect(b, &QRadioButton::clicked, this, [this] { handle([this] { m_rules.FinishGradeClick(); }); });
    connect(StructuralCategorySelect, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.StructuralCategoryChange(); }); });
    connect(StressRatioEdit, &QSpinBox::editingFinished, this,
            [this] { handle([this] { m_rules.StressRatioExit(); }); });
    connect(VanrAutoSelTimb, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.VanrAutoSelTimbClick(); }); });
    connect(DesignTimberBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.DesignRangeOfTimberClick(); }); });
    connect(LoadsBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.LoadsClick(); }); });
    connect(GeomBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.GeometryClick(); }); });
    connect(ViewDetailedCalcsBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.ViewDetailedCalcsClick(); }); });
    // The flag tells the rules which end was clicked: true for the left picture's check box, false
    // for the right.
    connect(LeftPierSelect, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.PierSelectClick(true); }); });
    connect(RIghtPierSelect, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.PierSelectClick(false); }); });
    // A text edit receives mouse events on its viewport but key and focus events on itself, so
    // both objects need the filter for NotesEvent to see them all.
    NotesEdit->viewport()->installEventFilter(this);
    NotesEdit->installEventFilter(this);

    // The callbacks below outlive the constructor, so they capture this context, or the path taken
    // from it, by value. Capturing this is fine for them because m_rules is a member and lives no
    // longer than the dialog.
    const TakeoffDialogContext& c = Inputs.Context;
    m_rules.Dialogs.Geometry = [this, path = c.SystemPath](TKelvracompData& K, TDesignData& D) {
        return ShowGeometryDlg(this, path, K, D, false);
    };
    m_rules.Dialogs.Loads = [this, c](TKelvracompData& K, TDesignData& D) {
        // The null tests come first and short-circuit, so without takeoff or client data the loads
        // dialog is not opened and the rules receive false, the same as when it returns false.
        return c.TakeoffData && c.ClientData
               && ShowLoadsDlg(this, c.SystemPath, c.DataBaseSystemPath, &K, &D, *c.TakeoffData, false,
                               *c.ClientData);
    };
    m_rules.Dialogs.Results = [this, c](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                        const MemberCalculation::CalculateOptions& Options) {
        ShowDetailedCalcsOf(this, c.SystemPath, c.FPath, c.FName, Member, Calc, Options, c.ClientData, c.SystemData);
    };
    m_rules.Dialogs.SpellCheckNotes = [this](QStringList& Notes) {
        // The checker works on a control, not on a string list. The notes are therefore joined
        // into the editor, checked there and split back into lines, so corrections reach the
        // caller through Notes.
        NotesEdit->setPlainText(Notes.join(u'\n'));
        TVeskCommonDataModuleUnit& spell = TVeskCommonDataModuleUnit::current();
        spell.StartSequenceCheck();
        spell.CheckWinControl(NotesEdit);
        spell.StopSequenceCheck();
        Notes = NotesEdit->toPlainText().split(u'\n');
    };
    m_rules.Dialogs.EndSupport = [this, c](bool Left, double Up, double Down, int MaximumBearing) {
        if (!c.TakeoffData || !c.ClientData)
            return false;
        // Read when the callback runs, not when it is set up, so the support dialog gets the marks
        // of the bearer as it stands after earlier edits.
        const TInternalBearerRecord& b = m_rules.workingBearer();
        // The left picture is the bearer's end and the right one its start, hence !Left and the
        // choice of mark. Width is passed for the whole member: 2 pieces of 45 give 90. isVisible
        // is true only while the dialog itself is on screen, so the I-beam flag relies on this
        // being called from the open form.
        return ShowEndSupportDlg(this, !Left, VanrIBeamPanel->isVisible(), m_rules.inputs().Floor,
                                 Left ? b.EndBearMark : b.StartBearMark, m_rules.inputs().SearchMark,
                                 m_rules.CurrentBearerDepth(),
                                 m_rules.CurrentBearerWidth() * m_rules.CurrentBearerCount(), Up, Down, c.SystemPath,
                                 c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, QString(), c.FPath, c.FName,
                                 QString(), QString(), QString(), 0, *c.TakeoffData, *c.ClientData, MaximumBearing);
    };
    // while the sizes are tried only the status window's Cancel is live
    m_rules.Search.Show = [this](bool Open) {
        if (Open) {
            setEnabled(false);
            // The status window is given the dialog's parent, not the dialog, so it does not
            // belong to the widget just disabled. Closing reverses the order: the window is freed
            // first, then the form is enabled.
            ShowVantreeStatusDlg(parentWidget(), QStringLiteral("Calculating"), true);
        } else {
            FreeVantreeStatusDlg();
            setEnabled(true);
        }
    };
    m_rules.Search.Line = [](const QString& Text) { WriteVantreeStatusDlgLabel(1, Text); };
    m_rules.Search.Cancelled = [] {
        // The search runs on the interface thread, so a click on Cancel stays queued until events
        // are processed. Without this call the flag read next would not change during the search.
        QApplication::processEvents();
        return GetVantreeCancelHit();
    };
}

SubFloorBearerDlg::~SubFloorBearerDlg() = default;

// Lets the rules load their state before anything is copied to the widgets. A false result means
// the form should not open, and run acts on it. The state is shown either way, but support
// pictures are drawn only for an internal bearer and only on success.
bool SubFloorBearerDlg::FormShow()
{
    const bool shown = m_rules.FormShow();
    if (shown && !m_rules.inputs().Outline)
        drawSupports();
    showState();
    return shown;
}

bool SubFloorBearerDlg::run()
{
    if (!FormShow()) {
        // The window was never opened, but done is still called so that the rules get their
        // FormClose.
        done(QDialog::Rejected);
        return false;
    }
    if (m_rules.inputs().AutoCalc) {
        // In an automatic calculation FormShow has already done the work and no window appears.
        // The result is read before done, which calls back into the rules.
        const bool ok = m_rules.ModalResultOK;
        done(ok ? QDialog::Accepted : QDialog::Rejected);
        return ok;
    }
    return exec() == QDialog::Accepted;
}

// Redraws both ends together, since DrawSupport takes both canvases in one call. It is not part of
// showState, so code that changes a support has to call it separately.
void SubFloorBearerDlg::drawSupports()
{
    const int size = SubFloorBearerRules::SupportPictureSize;
    QPixmap left(size, size), right(size, size);
    {
        // The inner block ends the painting: canvases are destroyed first, then the painters, and
        // only then are the pixmaps handed to the labels. A pixmap should not be copied while a
        // painter is still active on it.
        QPainter lp(&left), rp(&right);
        KXPainterCanvas lc(&left, &lp), rc(&right, &rp);
        m_rules.DrawSupport(&lc, &rc);
    }
    LeftBearCanvas->setPixmap(left);
    RightBearCanvas->setPixmap(right);
}

// Runs one rules method between two copies. Without takeState the method would work on old input,
// and without showState its results would stay invisible. Calls that arrive while showState is
// writing are dropped, because the widgets are then half updated and reading them would overwrite
// new rules values with old ones.
void SubFloorBearerDlg::handle(const std::function<void()>& Handler)
{
    if (m_showing)
        return;
    takeState();
    Handler();
    showState();
}

void SubFloorBearerDlg::showState()
{
    namespace B = TimberSelectionBinder;
    // The spin boxes are silenced as well as guarded by m_showing. The blockers last until the
    // function returns, and Qt does not send the suppressed signals later.
    const QSignalBlocker blockers[] = {QSignalBlocker(VanrNumberOfEdit), QSignalBlocker(VanrNumOfIBeamEdit),
                                       QSignalBlocker(StressRatioEdit), QSignalBlocker(PierSpacingEdit)};
    m_showing = true;
    SubFloorBearerRules& r = m_rules;
    setWindowTitle(r.Caption);
    WallLengthLabel->setText(r.WallLengthLabel);
    B::show(r.WallTypeSelect, WallTypeSelect);
    PlaceBearerAlongBoundaryEdit->setChecked(r.PlaceBearerAlongBoundaryEdit);
    BearerPanel->setVisible(r.BearerPanel);
    BearerDesignPanel->setVisible(r.BearerDesignPanel);
    StumpPanel->setVisible(r.StumpPanel);
    // The rules keep the spacing as text. "450" becomes 450, while empty or non-numeric text
    // becomes 0; the spin box limits the number to its range.
    PierSpacingEdit->setValue(r.PierSpacingEdit.toInt());
    showLine(r.CalculatedPierSpacingLabel, CalculatedPierSpacingLabel);
    EquallySpacePiersSelect->setChecked(r.EquallySpacePiersSelect);
    ReverseStumpLayoutSelect->setChecked(r.ReverseStumpLayoutSelect);
    ReferenceLineSelect->setCurrentIndex(r.ReferenceLineSelect);
    ShowOnJoistPlanSelect->setCurrentIndex(r.ShowOnJoistPlanSelect);
    MarkEdit->setText(r.MarkEdit);
    DescriptionEdit->setText(r.DescriptionEdit);
    // setPlainText resets the cursor and the undo history, so the notes are rewritten only if they
    // differ. Otherwise any click elsewhere in the form would lose the user's place.
    if (NotesEdit->toPlainText() != r.NotesEdit.join(u'\n'))
        NotesEdit->setPlainText(r.NotesEdit.join(u'\n'));
    B::show(r.VanrSelectTimber, VanrSelectTimber);
    B::show(r.VanrLVLPanel, VanrLVLPanel);
    B::show(r.VanrDepthEdit, VanrDepthEdit);
    B::show(r.VanrWidthEdit, VanrWidthEdit);
    B::show(r.VanrGradeEdit, VanrGradeEdit);
    VanrNumberOfEdit->setValue(r.VanrNumberOfEdit.value);
    B::show(r.FinishGradePanel, FinishGradePanel);
    FinishGradeAEdit->setChecked(r.FinishGradeAEdit.checked);
    FinishGradeBEdit->setChecked(r.FinishGradeBEdit.checked);
    FinishGradeCEdit->setChecked(r.FinishGradeCEdit.checked);
    B::show(r.VanrIBeamPanel, VanrIBeamPanel);
    B::show(r.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    VanrNumOfIBeamEdit->setValue(r.VanrNumOfIBeamEdit.value);
    B::show(r.LOSPTreatedEdit, LOSPTreatedEdit);
    B::show(r.TreatmentclassSelect, TreatmentclassSelect);
    B::show(r.StructuralCategorySelect, StructuralCategorySelect);
    StressRatioEdit->setValue(r.StressRatioEdit.value);
    StressRatioEdit->setEnabled(r.StressRatioEdit.enabled);
    VanrAutoSelTimb->setEnabled(r.VanrAutoSelTimb.enabled);
    DesignTimberBtn->setEnabled(r.DesignTimberBtn.enabled);
    LoadsBtn->setVisible(r.LoadsBtn.visible);
    GeomBtn->setVisible(r.GeomBtn.visible);
    showLine(r.CalcLabel, CalcLabel);
    showLine(r.CalcLabel2, CalcLabel2);
    showLine(r.CalcLabel3, CalcLabel3);
    showLine(r.FootingTypeLabel, FootingTypeLabel);
    CostLabel->setText(r.CostLabel);
    LeftBracketNameLabel->setText(r.LeftBracketNameLabel);
    RightBracketNameLabel->setText(r.RightBracketNameLabel);
    LeftPierSelect->setChecked(r.LeftPierSelect);
    RIghtPierSelect->setChecked(r.RIghtPierSelect);
    // Moving the focus can make the field that loses it emit editingFinished. This is done while
    // m_showing is still set, so that signal does not start another handler in the middle of the
    // refresh.
    if (r.FocusControl == QLatin1String("MarkEdit"))
        MarkEdit->setFocus();
    else if (r.FocusControl == QLatin1String("PierSpacingEdit"))
        PierSpacingEdit->setFocus();
    m_showing = false;
}

// The counterpart of showState for what the user can edit; result labels, the caption and panel
// visibility flow only from the rules to the form. A new input field has to be added to both
// methods, or the next refresh will undo what the user typed.
void SubFloorBearerDlg::takeState()
{
    namespace B = TimberSelectionBinder;
    SubFloorBearerRules& r = m_rules;
    B::take(WallTypeSelect, r.WallTypeSelect);
    r.PlaceBearerAlongBoundaryEdit = PlaceBearerAlongBoundaryEdit->isChecked();
    // value() leaves out the " mm" suffix, so the rules receive plain digits such as "450", which
    // showState can convert back.
    r.PierSpacingEdit = QString::number(PierSpacingEdit->value());
    r.EquallySpacePiersSelect = EquallySpacePiersSelect->isChecked();
    r.ReverseStumpLayoutSelect = ReverseStumpLayoutSelect->isChecked();
    r.ReferenceLineSelect = ReferenceLineSelect->currentIndex();
    r.ShowOnJoistPlanSelect = ShowOnJoistPlanSelect->currentIndex();
    r.MarkEdit = MarkEdit->text();
    r.DescriptionEdit = DescriptionEdit->text();
    // Empty notes become a list with one empty line, not an empty list. Joining either gives the
    // same empty text, so the comparison in showState still holds.
    r.NotesEdit = NotesEdit->toPlainText().split(u'\n');
    B::take(VanrSelectTimber, r.VanrSelectTimber);
    B::take(VanrDepthEdit, r.VanrDepthEdit);
    B::take(VanrWidthEdit, r.VanrWidthEdit);
    B::take(VanrGradeEdit, r.VanrGradeEdit);
    r.VanrNumberOfEdit.value = VanrNumberOfEdit->value();
    r.FinishGradeAEdit.checked = FinishGradeAEdit->isChecked();
    r.FinishGradeBEdit.checked = FinishGradeBEdit->isChecked();
    r.FinishGradeCEdit.checked = FinishGradeCEdit->isChecked();
    B::take(VanrIBeamCodeEdit, r.VanrIBeamCodeEdit);
    r.VanrNumOfIBeamEdit.value = VanrNumOfIBeamEdit->value();
    B::take(LOSPTreatedEdit, r.LOSPTreatedEdit);
    B::take(TreatmentclassSelect, r.TreatmentclassSelect);
    B::take(StructuralCategorySelect, r.StructuralCategorySelect);
    r.StressRatioEdit.value = StressRatioEdit->value();
    r.LeftPierSelect = LeftPierSelect->isChecked();
    r.RIghtPierSelect = RIghtPierSelect->isChecked();
}

// Handles double clicks on the support pictures and offers other events to NotesEvent. Returning
// true stops an event from reaching its widget; what neither takes goes on to QDialog.
bool SubFloorBearerDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick && (Watched == LeftBearCanvas || Watched == RightBearCanvas)) {
        const bool left = Watched == LeftBearCanvas;
        handle([&] { m_rules.SupportDoubleClick(left); });
        // Drawn after handle returns, so the pictures use the support condition that the rules
        // hold once the end support dialog has closed.
        drawSupports();
        return true;
    }
    if (NotesEvent(this, NotesEdit, Watched, Event, m_rules.inputs().Context))
        return true;
    return QDialog::eventFilter(Watched, Event);
}

// OK closes the form only if the rules agree. When OKBtnClick leaves ModalResultOK false, the
// dialog stays open and handle has already shown the rules' messages and moved the focus to the
// field they name.
void SubFloorBearerDlg::accept()
{
    handle([this] { m_rules.OKBtnClick(); });
    if (m_rules.ModalResultOK)
        QDialog::accept();
}

// Overriding reject instead of handling only the button means that Escape, which QDialog sends
// here too, also runs CancelBtnClick. Unlike accept, nothing can keep the form open.
void SubFloorBearerDlg::reject()
{
    handle([this] { m_rules.CancelBtnClick(); });
    QDialog::reject();
}

// QDialog's accept and reject both end here, as do the early exits in run. m_closed ensures that
// FormClose runs once even if done is called again, and it is not reset, so a dialog object serves
// for one showing. The rules close before QDialog hides the window and reports the result.
void SubFloorBearerDlg::done(int Result)
{
    if (!m_closed) {
        m_closed = true;
        m_rules.FormClose();
    }
    QDialog::done(Result);
}
