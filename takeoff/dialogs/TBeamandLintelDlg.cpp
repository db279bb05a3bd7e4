/*
 * Puts the designed beam or lintel dialog on screen and runs it, with a smaller dialog that asks
 * how a new beam meets the beams it crosses. The decisions and figures sit in m_rules; the dialog
 * holds widgets and copies values both ways. A user action goes through handle(), which reads the
 * widgets into m_rules, runs one handler there and shows the result. Where the rules need a
 * window, such as geometry, loads or the search status, they call hooks set in the constructor.
 * ShowBeamandLintelDlg drives it: FormShow first, then the modal loop, then the hand-over to the
 * beam by others dialog if asked for.
 */
#include "takeoff/dialogs/TBeamandLintelDlg.h"

#include "core/print/KXPainterCanvas.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TimberSelectionBinder.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/RadioGroups.h"
#include "takeoff/dialogs/TAddReactionsDlg.h"
#include "takeoff/dialogs/TBeamByOthersDlg.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The empty string for other colours matters: it clears a style sheet left from an earlier result,
// so a line that was red goes back to the normal text colour.
QString colourOf(JoistResultLine::LineColour Colour)
{
    switch (Colour) {
    case JoistResultLine::LineColour::Teal:
        return QStringLiteral("color: teal;");
    case JoistResultLine::LineColour::Red:
        return QStringLiteral("color: red;");
    default:
        return QString();
    }
}

// A line without text is hidden even when marked as shown, so it leaves no gap in the layout.
void showLine(const JoistResultLine& Line, QLabel* Label)
{
    Label->setText(Line.Text);
    Label->setStyleSheet(colourOf(Line.Colour));
    Label->setVisible(Line.Shown && !Line.Text.isEmpty());
}

} // namespace

// Builds the widgets, then the connections, then the hooks of m_rules. No values are put in here;
// the widgets stay blank until FormShow().
TBeamandLintelDlg::TBeamandLintelDlg(const BeamandLintelInputs& Inputs, QWidget* parent)
    : QDialog(parent), m_rules(Inputs)
{
    auto* main = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    main->addLayout(grid);
    int row = 0;
    ElementLabel = new QLabel(this);
    grid->addWidget(ElementLabel, row++, 0, 1, 2);
    // Takes row by reference and moves it on once per caption and widget pair, so the order of the
    // calls is the order on screen. Widgets added without it have to advance row themselves.
    auto field = [&](const QString& Caption, QWidget* W) {
        grid->addWidget(new QLabel(Caption, this), row, 0);
        grid->addWidget(W, row++, 1);
    };
    MarkEdit = new QLineEdit(this);
    MarkEdit->setMaxLength(8);
    field(QStringLiteral("Mark"), MarkEdit);
    DescriptionEdit = new QLineEdit(this);
    DescriptionEdit->setMaxLength(70);
    field(QStringLiteral("Description"), DescriptionEdit);
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setMaximumHeight(60);
    field(QStringLiteral("Notes"), NotesEdit);
    SpanLabel = new QLabel(this);
    field(QStringLiteral("Length"), SpanLabel);
    WallPositionEdit = new QComboBox(this);
    WallPositionEdit->addItems({QStringLiteral("Left/Top"), QStringLiteral("Right/Bottom"), QStringLiteral("Center Line")});
    field(QStringLiteral("Orientation of other edge of beam"), WallPositionEdit);
    ShowOnJoistPlanSelect = new QComboBox(this);
    field(QStringLiteral("Show On Plan"), ShowOnJoistPlanSelect);
    MemberTypeBtn = new QPushButton(QStringLiteral("Member Type"), this);
    GeomBtn = new QPushButton(QStringLiteral("Geometry"), this);
    LoadsBtn = new QPushButton(QStringLiteral("Loads"), this);
    {
        auto* model = new QHBoxLayout;
        for (QPushButton* b : {MemberTypeBtn, GeomBtn, LoadsBtn})
            model->addWidget(b);
        grid->addLayout(model, row++, 1);
    }
    // the timber and its size; hidden while only the loads are analysed
    TimberPanel = new QFrame(this);
    auto* timber = new QGridLayout(TimberPanel);
    timber->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(TimberPanel, row++, 0, 1, 2);
    int timberRow = 0;
    auto timberField = [&](const QString& Caption, QWidget* W) {
        timber->addWidget(new QLabel(Caption, TimberPanel), timberRow, 0);
        timber->addWidget(W, timberRow++, 1);
    };
    VanrSelectTimber = new QComboBox(this);
    VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    timberField(QStringLiteral("Timber :"), VanrSelectTimber);

    // Created on the dialog, but adding it to the timber layout further down makes it a child of
    // TimberPanel, so it disappears together with that panel.
    VanrLVLPanel = new QFrame(this);
    auto* lvl = new QHBoxLayout(VanrLVLPanel);
    VanrDepthEdit = new QComboBox(VanrLVLPanel);
    VanrWidthEdit = new QComboBox(VanrLVLPanel);
    VanrGradeEdit = new QComboBox(VanrLVLPanel);
    VanrNumberOfEdit = new QSpinBox(VanrLVLPanel);
    // The spin box clamps what it is given: a count of 0 in the rules would show as 1, and the
    // next takeState() would bring 1 back into the rules.
    VanrNumberOfEdit->setRange(1, 4);
    // The first entry has to name the pair type, since the type of the list is deduced from it and
    // the other braces are converted to it.
    for (auto [caption, w] : {std::pair<const char*, QWidget*>{"Depth", VanrDepthEdit}, {" Width", VanrWidthEdit},
                              {"Grade", VanrGradeEdit}, {"Number Of", VanrNumberOfEdit}}) {
        lvl->addWidget(new QLabel(QLatin1String(caption), VanrLVLPanel));
        lvl->addWidget(w);
    }
    FinishGradePanel = new QFrame(VanrLVLPanel);
    // Creates the three radio buttons through the pointers passed in and returns their layout, so
    // this has to run before FinishGradeA is connected below.
    RadioGroups::finishGrades(FinishGradePanel, FinishGradeA, FinishGradeB, FinishGradeC)
        ->setContentsMargins(0, 0, 0, 0);
    lvl->addWidget(FinishGradePanel);
    timber->addWidget(VanrLVLPanel, timberRow++, 0, 1, 2);
    VanrIBeamPanel = new QFrame(this);
    auto* ib = new QHBoxLayout(VanrIBeamPanel);
    VanrIBeamCodeEdit = new QComboBox(VanrIBeamPanel);
    VanrNumOfIBeamEdit = new QSpinBox(VanrIBeamPanel);
    VanrNumOfIBeamEdit->setRange(1, 4);
    ib->addWidget(new QLabel(QStringLiteral("Code"), VanrIBeamPanel));
    ib->addWidget(VanrIBeamCodeEdit);
    ib->addWidget(new QLabel(QStringLiteral("Number Of"), VanrIBeamPanel));
    ib->addWidget(VanrNumOfIBeamEdit);
    timber->addWidget(VanrIBeamPanel, timberRow++, 0, 1, 2);
    LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    TreatmentclassSelect = new QComboBox(this);
    // The check box and its class share one row, so timberRow moves on with the second of the two
    // calls.
    timber->addWidget(LOSPTreatedEdit, timberRow, 0);
    timber->addWidget(TreatmentclassSelect, timberRow++, 1);
    StructuralCategorySelect = new QComboBox(this);
    timberField(QStringLiteral("Structural Category"), StructuralCategorySelect);
    StressRatioEdit = new QSpinBox(this);
    StressRatioEdit->setRange(1, 100);
    StressRatioEdit->setPrefix(QStringLiteral("Design to "));
    StressRatioEdit->setSuffix(QStringLiteral("% of capacity"));
    timber->addWidget(StressRatioEdit, timberRow++, 1);
    VanrAutoSelTimb = new QPushButton(QStringLiteral("Design Member"), this);
    VanrAutoSelTimb->setToolTip(QStringLiteral("Auto select a size"));
    DesignTimberBtn = new QPushButton(QStringLiteral("Design Range of Timber"), this);
    {
        auto* design = new QHBoxLayout;
        design->addWidget(VanrAutoSelTimb);
        design->addWidget(DesignTimberBtn);
        timber->addLayout(design, timberRow++, 1);
    }
    AnalyseLoadsOnlySelect = new QCheckBox(QStringLiteral("Analyse Loads Only"), this);
    chbSteelToTimberDesign = new QCheckBox(QStringLiteral("Steel to timber design"), this);
    chbIgnoreIBeamPenetration = new QCheckBox(QStringLiteral("Ignore I-beam penetration location check"), this);
    for (QCheckBox* b : {AnalyseLoadsOnlySelect, chbSteelToTimberDesign, chbIgnoreIBeamPenetration})
        grid->addWidget(b, row++, 0, 1, 2);
    ApplyReactionsBtn = new QPushButton(QStringLiteral("Apply Reactions"), this);
    BeamByOthersBtn = new QPushButton(QStringLiteral("Convert To Beam By Others"), this);
    ViewDetailedCalcsBtn = new QPushButton(QStringLiteral("View Detailed Calcs"), this);
    // Stays hidden until the rules make it visible or the key combination in keyPressEvent is
    // pressed.
    ViewDetailedCalcsBtn->hide();
    {
        auto* more = new QHBoxLayout;
        for (QPushButton* b : {ApplyReactionsBtn, BeamByOthersBtn, ViewDetailedCalcsBtn})
            more->addWidget(b);
        grid->addLayout(more, row++, 0, 1, 2);
    }

    // The loop variable is a reference to the pointer, so the new labels land in the CalcLabel
    // array and not in a copy.
    for (QLabel*& l : CalcLabel) {
        l = new QLabel(this);
        main->addWidget(l);
    }
    UnableToCalcLabel = new QLabel(this);
    UnableToDesignLabel = new QLabel(this);
    ReactionsConsideredLabel = new QLabel(this);
    for (QLabel* l : {UnableToCalcLabel, UnableToDesignLabel, ReactionsConsideredLabel}) {
        l->setWordWrap(true);
        l->hide();
        main->addWidget(l);
    }
    EndSupportPanel = new QFrame(this);
    auto* supports = new QGridLayout(EndSupportPanel);
    LeftBearCanvas = new QLabel(this);
    RightBearCanvas = new QLabel(this);
    LeftBracketNameLabel = new QLabel(this);
    RightBracketNameLabel = new QLabel(this);
    // The same constant sizes the pixmaps in the SupportPictures hook, so the pictures fill their
    // labels exactly.
    const int size = BeamandLintelRules::SupportPictureSize;
    int column = 0;
    for (QLabel* l : {LeftBearCanvas, RightBearCanvas}) {
        l->setFixedSize(size, size);
        l->setToolTip(QStringLiteral("Double click to modify support condition"));
        // A QLabel has no double click signal, so eventFilter catches it. From here on the filter
        // can be called, and it passes NotesEdit on, which is why NotesEdit is created earlier.
        l->installEventFilter(this);
        supports->addWidget(l, 0, column, Qt::AlignHCenter);
        supports->addWidget(column == 0 ? LeftBracketNameLabel : RightBracketNameLabel, 1, column, Qt::AlignHCenter);
        ++column;
    }
    auto* supportsHint = new QLabel(QStringLiteral("Double Click onto the support to set the bearing conditions"), this);
    supports->addWidget(supportsHint, 2, 0, 1, 2, Qt::AlignHCenter);
    main->addWidget(EndSupportPanel);
    CostLabel = new QLabel(this);
    main->addWidget(CostLabel);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    // These are the overrides of this class, which consult the rules before closing. Places that
    // must close without that call QDialog::accept or QDialog::reject by name.
    connect(OKBtn, &QPushButton::clicked, this, &TBeamandLintelDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TBeamandLintelDlg::reject);
    // editingFinished comes on Enter or when the focus leaves, so the rules see a finished mark
    // and not each letter of it.
    connect(MarkEdit, &QLineEdit::editingFinished, this, [this] { handle([this] { m_rules.MarkExit(); }); });
    connect(StressRatioEdit, &QSpinBox::editingFinished, this,
            [this] { handle([this] { m_rules.StressRatioExit(); }); });
    auto sizeChange = [this] { handle([this] { m_rules.SizeChange(); }); };
    // activated is sent for a choice by the user and not for setCurrentIndex, so showState() can
    // fill these boxes without setting off a calculation.
    for (QComboBox* b : {VanrDepthEdit, VanrIBeamCodeEdit, StructuralCategorySelect})
        connect(b, &QComboBox::activated, this, sizeChange);
    connect(VanrWidthEdit, &QComboBox::activated, this, [this] { handle([this] { m_rules.VanrWidthEditClick(); }); });
    connect(VanrGradeEdit, &QComboBox::activated, this, [this] { handle([this] { m_rules.VanrGradeEditClick(); }); });
    connect(LOSPTreatedEdit, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.LOSPTreatedEditClick(); }); });
    connect(TreatmentclassSelect, &QComboBox::activated, this,
            [this] { handle([this] { m_rules.TreatmentclassSelectChange(); }); });
    connect(FinishGradeA, &QRadioButton::clicked, this, [this] { handle([this] { m_rules.FinishGradeAClick(); }); });
    connect(GeomBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.GeomBtnClick(); }); });
    connect(LoadsBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.LoadsBtnClick(); }); });
    connect(DesignTimberBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.DesignTimberBtnClick(); }); });
    connect(ViewDetailedCalcsBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.ViewDetailedCalcsBtnClick(); }); });
    // closes stays false if handle() skips the handler. When it comes back true, the qualified
    // call closes the dialog as accepted without running OKBtnClick as well.
    connect(ApplyReactionsBtn, &QPushButton::clicked, this, [this] {
        bool closes = false;
        handle([&] { closes = m_rules.ApplyReactionsBtnClick(); });
        if (closes)
            QDialog::accept();
    });
    // The dialog ends as rejected, but through QDialog::reject, so CancelBtnClick does not run.
    // ShowBeamandLintelDlg finds the request afterwards through convertToBeamByOthers().
    connect(BeamByOthersBtn, &QPushButton::clicked, this, [this] {
        handle([this] { m_rules.BeamByOthersBtnClick(); });
        // closed as cancelled, the member kept as it is now
        if (m_rules.convertToBeamByOthers())
            QDialog::reject();
    });
    // valueChanged also comes while typing and for setValue in code. Typing 85 as the stress ratio
    // runs SizeChange with 8 and again with 85, and StressRatioExit follows when the field is
    // left. The calls from code are held back by the blockers in showState().
    for (QSpinBox* s : {VanrNumberOfEdit, VanrNumOfIBeamEdit, StressRatioEdit})
        connect(s, &QSpinBox::valueChanged, this, sizeChange);
    connect(AnalyseLoadsOnlySelect, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.AnalyseLoadsOnlySelectClick(); }); });
    for (QCheckBox* b : {chbSteelToTimberDesign, chbIgnoreIBeamPenetration})
        connect(b, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.CalculateBeam(); }); });
    connect(VanrSelectTimber, &QComboBox::activated, this,
            [this] { handle([this] { m_rules.VanrSelectTimberClick(); }); });
    connect(VanrAutoSelTimb, &QPushButton::clicked, this, [this] { handle([this] { m_rules.VanrAutoSelTimbClick(); }); });
    connect(MemberTypeBtn, &QPushButton::clicked, this, [this] {
        handle([this] {
            const TakeoffDialogContext& c = m_rules.inputs().Context;
            // Without an element the choice starts from an empty mark. The last argument of the
            // call below is 0 when the job has a plan for this floor and 1 when it has none or
            // there is no job data.
            QString model = m_rules.element() ? m_rules.element()->ModelMark : QString();
            if (DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(
                    c.SystemPath, c.ModelMarks, c.ModelDescriptions, model, true,
                    c.TakeoffData && c.TakeoffData->GetFloorPlan(m_rules.inputs().Floor) ? 0 : 1))
                m_rules.MemberTypeChosen(model);
        });
    });

    // This refers to the caller's Inputs, while the hooks below live on after the constructor.
    // They therefore copy what they need or ask m_rules.inputs() when they are called; capturing c
    // by reference would be unsafe.
    const TakeoffDialogContext& c = Inputs.Context;
    m_rules.Dialogs.Geometry = [this, path = c.SystemPath](TKelvracompData& K, TDesignData& D) {
        return ShowGeometryDlg(this, path, K, D, true, true);
    };
    m_rules.Dialogs.Loads = [this, c](TKelvracompData& K, TDesignData& D) {
        // The two tests come first because both pointers are dereferenced in the call. If either
        // is null the dialog does not open and the rules get false, the same as for a dialog that
        // was not confirmed.
        return c.TakeoffData && c.ClientData
               && ShowLoadsDlg(this, c.SystemPath, c.DataBaseSystemPath, &K, &D, *c.TakeoffData, false,
                               *c.ClientData);
    };
    m_rules.Dialogs.SpellCheckNotes = [this](QStringList& Notes) {
        // The checker works on a widget, so the notes go into NotesEdit first and the corrected
        // text is read back. Without reading it back, the corrections would exist in the widget
        // alone, and showState() overwrites that from the rules.
        NotesEdit->setPlainText(Notes.join(u'\n'));
        TVeskCommonDataModuleUnit& spell = TVeskCommonDataModuleUnit::current();
        spell.StartSequenceCheck();
        spell.CheckWinControl(NotesEdit);
        spell.StopSequenceCheck();
        Notes = NotesEdit->toPlainText().split(u'\n');
    };
    m_rules.Dialogs.Results = [this](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                     const MemberCalculation::CalculateOptions& Options) {
        const TakeoffDialogContext& c = m_rules.inputs().Context;
        ShowDetailedCalcsOf(this, c.SystemPath, c.FPath, c.FName, Member, Calc, Options, c.ClientData, c.SystemData);
    };
    m_rules.Dialogs.AddReactions = [this](TElemenData& Element, const QString& SpanText, int& Level) {
        const BeamandLintelInputs& in = m_rules.inputs();
        return in.Context.TakeoffData
               && ShowAddReactionsDlg(this, *in.Context.TakeoffData, Element, in.Context.SystemPath, Level, in.Floor,
                                      SpanText);
    };
    m_rules.Dialogs.SupportPictures = [this](const std::function<void(KXCanvas&, KXCanvas&)>& Draw) {
        const int size = BeamandLintelRules::SupportPictureSize;
        // The painters live in the inner block so that they have finished before the pixmaps are
        // handed to the labels. The canvases are declared after the painters they use and so are
        // destroyed before them.
        QPixmap left(size, size), right(size, size);
        {
            QPainter lp(&left), rp(&right);
            KXPainterCanvas lc(&left, &lp), rc(&right, &rp);
            Draw(lc, rc);
        }
        LeftBearCanvas->setPixmap(left);
        RightBearCanvas->setPixmap(right);
    };
    // Both objects are watched because mouse events of a text edit arrive at its viewport, while
    // key events arrive at the edit itself.
    NotesEdit->viewport()->installEventFilter(this);
    NotesEdit->installEventFilter(this);
    NotesEdit->setToolTip(QStringLiteral("Double click onto the notes to insert shortcut notes."));

    // the size search disables the dialog; only the status window's Cancel
    // stays usable
    m_rules.EnableDialog = [this](bool Enabled) { setEnabled(Enabled); };
    m_rules.Search.Show = [this](bool Open) {
        // The status window gets this dialog's parent and not the dialog, because the dialog is
        // disabled during the search and a disabled widget disables its children too.
        if (Open)
            ShowVantreeStatusDlg(parentWidget(), QStringLiteral("Calculating"), true);
        else
            FreeVantreeStatusDlg();
    };
    m_rules.Search.Line = [](const QString& Text) { WriteVantreeStatusDlgLabel(1, Text); };
    m_rules.Search.Cancelled = [] {
        // The search runs in the GUI thread, so a click on the status window's Cancel is delivered
        // only when events are processed here. The disabled dialog keeps the same call from
        // starting another handler through its own controls.
        QApplication::processEvents();
        return GetVantreeCancelHit();
    };
}

TBeamandLintelDlg::~TBeamandLintelDlg() = default;

// Must run before any handler: there is no takeState() here, and a handler coming first would copy
// the blank widgets over the values in the rules. False means that the dialog is not to be opened.
bool TBeamandLintelDlg::FormShow()
{
    const bool shown = m_rules.FormShow();
    showState();
    return shown;
}

// Does nothing while showState() is filling the widgets. A signal sent at that moment would
// otherwise read half old, half new values back into the rules. Callers that wait for a result
// through a captured variable must give it a start value for this case.
void TBeamandLintelDlg::handle(const std::function<void()>& Handler)
{
    if (m_showing)
        return;
    takeState();
    Handler();
    showState();
}

void TBeamandLintelDlg::showState()
{
    namespace B = TimberSelectionBinder;
    // setValue sends valueChanged, which is connected to SizeChange, so the three spin boxes are
    // silenced until this method returns.
    const QSignalBlocker blockers[] = {QSignalBlocker(VanrNumberOfEdit), QSignalBlocker(VanrNumOfIBeamEdit),
                                       QSignalBlocker(StressRatioEdit)};
    m_showing = true;
    BeamandLintelRules& r = m_rules;
    setWindowTitle(r.Caption);
    ElementLabel->setText(r.ElementLabel);
    MarkEdit->setText(r.MarkEdit);
    DescriptionEdit->setText(r.DescriptionEdit);
    // Replacing the text resets the cursor and the undo history, so it is left alone when nothing
    // changed.
    if (NotesEdit->toPlainText() != r.NotesEdit.join(u'\n'))
        NotesEdit->setPlainText(r.NotesEdit.join(u'\n'));
    SpanLabel->setText(r.SpanLabel);
    WallPositionEdit->setCurrentIndex(r.WallPositionEdit);
    if (ShowOnJoistPlanSelect->count() != r.ShowOnJoistPlanItems.size()) {
        ShowOnJoistPlanSelect->clear();
        ShowOnJoistPlanSelect->addItems(r.ShowOnJoistPlanItems);
    }
    // Set after the refill, since clear() drops the current entry and filling an empty box selects
    // the first one.
    ShowOnJoistPlanSelect->setCurrentIndex(r.ShowOnJoistPlanSelect);
    B::show(r.VanrSelectTimber, VanrSelectTimber);
    B::show(r.VanrLVLPanel, VanrLVLPanel);
    B::show(r.VanrDepthEdit, VanrDepthEdit);
    B::show(r.VanrWidthEdit, VanrWidthEdit);
    B::show(r.VanrGradeEdit, VanrGradeEdit);
    VanrNumberOfEdit->setValue(r.VanrNumberOfEdit.value);
    B::show(r.FinishGradePanel, FinishGradePanel);
    // A checked radio button of a group can't be unchecked directly. Going from A to C, the call
    // with false on A is ignored and A goes off when C is set.
    FinishGradeA->setChecked(r.FinishGradeA.checked);
    FinishGradeB->setChecked(r.FinishGradeB.checked);
    FinishGradeC->setChecked(r.FinishGradeC.checked);
    B::show(r.VanrIBeamPanel, VanrIBeamPanel);
    B::show(r.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    VanrNumOfIBeamEdit->setValue(r.VanrNumOfIBeamEdit.value);
    B::show(r.LOSPTreatedEdit, LOSPTreatedEdit);
    B::show(r.TreatmentclassSelect, TreatmentclassSelect);
    B::show(r.StructuralCategorySelect, StructuralCategorySelect);
    StressRatioEdit->setValue(r.StressRatioEdit.value);
    StressRatioEdit->setEnabled(r.StressRatioEdit.enabled);
    AnalyseLoadsOnlySelect->setChecked(r.AnalyseLoadsOnlySelect);
    B::show(r.TimberPanel, TimberPanel);
    B::show(r.EndSupportPanel, EndSupportPanel);
    chbSteelToTimberDesign->setChecked(r.chbSteelToTimberDesign);
    chbIgnoreIBeamPenetration->setChecked(r.chbIgnoreIBeamPenetration);
    VanrAutoSelTimb->setEnabled(r.VanrAutoSelTimb.enabled);
    VanrAutoSelTimb->setVisible(r.VanrAutoSelTimb.visible);
    GeomBtn->setVisible(r.GeomBtn.visible);
    LoadsBtn->setVisible(r.LoadsBtn.visible);
    ApplyReactionsBtn->setVisible(r.ApplyReactionsBtn.visible);
    ViewDetailedCalcsBtn->setVisible(r.ViewDetailedCalcsBtn.visible);
    LeftBracketNameLabel->setText(r.LeftBracketNameLabel);
    RightBracketNameLabel->setText(r.RightBracketNameLabel);
    for (int i = 0; i < 5; ++i)
        showLine(r.CalcLabel[i], CalcLabel[i]);
    showLine(r.UnableToCalcLabel, UnableToCalcLabel);
    showLine(r.UnableToDesignLabel, UnableToDesignLabel);
    showLine(r.ReactionsConsideredLabel, ReactionsConsideredLabel);
    CostLabel->setText(r.CostLabel);
    m_showing = false;
}

// Reads back what the user can edit; captions, results, visibility and enabled states belong to
// the rules alone. A new input has to be added both here and in showState(), or the next handler
// would put its old value back.
void TBeamandLintelDlg::takeState()
{
    namespace B = TimberSelectionBinder;
    BeamandLintelRules& r = m_rules;
    r.MarkEdit = MarkEdit->text();
    r.DescriptionEdit = DescriptionEdit->text();
    // Empty notes give a list with one empty line, not an empty list. Joined again they give the
    // same text, so the comparison in showState() still holds.
    r.NotesEdit = NotesEdit->toPlainText().split(u'\n');
    r.WallPositionEdit = WallPositionEdit->currentIndex();
    r.ShowOnJoistPlanSelect = ShowOnJoistPlanSelect->currentIndex();
    B::take(VanrSelectTimber, r.VanrSelectTimber);
    B::take(VanrDepthEdit, r.VanrDepthEdit);
    B::take(VanrWidthEdit, r.VanrWidthEdit);
    B::take(VanrGradeEdit, r.VanrGradeEdit);
    r.VanrNumberOfEdit.value = VanrNumberOfEdit->value();
    r.FinishGradeA.checked = FinishGradeA->isChecked();
    r.FinishGradeB.checked = FinishGradeB->isChecked();
    r.FinishGradeC.checked = FinishGradeC->isChecked();
    B::take(VanrIBeamCodeEdit, r.VanrIBeamCodeEdit);
    r.VanrNumOfIBeamEdit.value = VanrNumOfIBeamEdit->value();
    B::take(LOSPTreatedEdit, r.LOSPTreatedEdit);
    B::take(TreatmentclassSelect, r.TreatmentclassSelect);
    B::take(StructuralCategorySelect, r.StructuralCategorySelect);
    r.StressRatioEdit.value = StressRatioEdit->value();
    r.AnalyseLoadsOnlySelect = AnalyseLoadsOnlySelect->isChecked();
    r.chbSteelToTimberDesign = chbSteelToTimberDesign->isChecked();
    r.chbIgnoreIBeamPenetration = chbIgnoreIBeamPenetration->isChecked();
}

// The dialog stays open when OKBtnClick returns false, with whatever the rules changed already on
// screen.
void TBeamandLintelDlg::accept()
{
    bool ok = false;
    handle([&] { ok = m_rules.OKBtnClick(); });
    if (ok)
        QDialog::accept();
}

// Esc and the close box arrive here as well as the Cancel button, so CancelBtnClick runs for them
// too. It has no say in whether the dialog closes.
void TBeamandLintelDlg::reject()
{
    handle([this] { m_rules.CancelBtnClick(); });
    QDialog::reject();
}

void TBeamandLintelDlg::keyPressEvent(QKeyEvent* Event)
{
    // the keys no control of the dialog takes come here
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // Ctrl+Shift+Alt+F. The mask drops other modifiers, such as the keypad one, before comparing.
    if (Event->key() == Qt::Key_F && (Event->modifiers() & all) == all) {
        // The flag is set in the rules as well, because showState() sets the button's visibility
        // from it and would hide the button again after the next action.
        m_rules.ViewDetailedCalcsBtn.visible = true;
        ViewDetailedCalcsBtn->show();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TBeamandLintelDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A window can be shown more than once, for example after being minimised, but FormPaint is
    // meant for the first time.
    if (m_firstShow)
        return;
    m_firstShow = true;
    // after the window is up, as the first paint of the form does it
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, so in practice once exec() is under way. If FormPaint asks to
        // close, the dialog ends as accepted without OKBtnClick. With this as context, the call is
        // dropped if the dialog is gone by then.
        bool closes = false;
        handle([&] { closes = m_rules.FormPaint(); });
        if (closes)
            QDialog::accept();
    });
}

bool TBeamandLintelDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (NotesEvent(this, NotesEdit, Watched, Event, m_rules.inputs().Context))
        return true;
    if (Event->type() == QEvent::MouseButtonDblClick && (Watched == LeftBearCanvas || Watched == RightBearCanvas)) {
        const bool right = Watched == RightBearCanvas;
        handle([&] {
            const EndSupportInputs in = m_rules.EndSupportInputsFor(right);
            // Without a job the support dialog is not opened, but EndSupportClosed is still told
            // that nothing changed.
            const bool changed = in.Job && ShowEndSupportDlg(this, in);
            m_rules.EndSupportClosed(changed);
        });
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// Returns true for an accepted dialog or a successful recalculation. The line mark and reaction
// level are handed back on every way out, also after Cancel, and either pointer may be null.
bool ShowBeamandLintelDlg(QWidget* Parent, const BeamandLintelInputs& Inputs, int* LineMark, int* ReactionLevel)
{
    TBeamandLintelDlg dialog(Inputs, Parent);
    const bool shown = dialog.FormShow();
    auto handBack = [&] {
        if (LineMark)
            *LineMark = dialog.rules().lineMark();
        if (ReactionLevel)
            *ReactionLevel = dialog.rules().reactionLevel();
    };
    if (!shown) {
        handBack();
        return false;
    }
    // A recalculation opens no window: FormShow has done the work by now and the rules hold the
    // result.
    if (Inputs.Recalculate) {
        const bool ok = dialog.rules().ModalResultOK;
        handBack();
        return ok;
    }
    const bool ok = dialog.exec() == QDialog::Accepted;
    handBack();
    // The window is closed here, but the dialog object still exists, so its rules can be asked.
    if (dialog.rules().convertToBeamByOthers()) {
        const TakeoffDialogContext& c = Inputs.Context;
        const int lineMark = dialog.rules().lineMark();
        // a lintel not moved yet goes to the floor beams (no change otherwise)
        if (c.TakeoffData)
            c.TakeoffData->GetElementData().MoveLintelToFloorBeam(lineMark, Inputs.Floor);
        // New, Post and Detached keep their default of false, so the next dialog edits the
        // existing member with this line mark, in the job itself.
        BeamByOthersInputs in;
        in.LineMark = lineMark;
        in.Start = Inputs.Start;
        in.End = Inputs.End;
        // A copy, because the caller's context is const and the office flag and floor are set for
        // this call alone.
        TakeoffDialogContext context = c;
        context.UseInVantreesOffice = Inputs.SupplierOffice;
        context.CurrentFloor = Inputs.Floor;
        BeamByOthersOutputs out;
        ShowBeamByOthersDlg(Parent, context, in, out);
        // The outcome of the second dialog is not passed on; the caller gets false, as for a
        // cancelled beam.
        return false;
    }
    return ok;
}

namespace {

// The two sketches, 150 x 100: the new beam (dark) lying on the other, or
// carrying it.
QPixmap bearingSketch(bool Supports)
{
    QPixmap p(150, 100);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    // The upper beam runs from y 25 to 55 and the lower starts at 55, so they touch. In the other
    // sketch both start at y 40: the long beam ends at 65 and the light one, drawn over it, goes
    // down to 90.
    const QRect lower(10, 55, 130, 20);
    const QRect upper(55, 25, 40, 30);
    g.setBrush(Supports ? QColor(Qt::darkGray) : QColor(Qt::lightGray));
    g.drawRect(Supports ? QRect(10, 40, 130, 25) : lower);
    g.setBrush(Supports ? QColor(Qt::lightGray) : QColor(Qt::darkGray));
    g.drawRect(Supports ? QRect(55, 40, 40, 50) : upper);
    return p;
}

} // namespace

TBeamBearingDlg::TBeamBearingDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Beam support conditions"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    auto* main = new QVBoxLayout(this);
    for (const char* t : {"The beam that you have entered was found ", "to overlay another beam.  From the options",
                          "below how are these beams supported."})
        main->addWidget(new QLabel(QLatin1String(t), this));
    Overlays = new QRadioButton(QStringLiteral("New beam overlays other beams."), this);
    Supports = new QRadioButton(QStringLiteral("New beam supports other beams."), this);
    Overlays->setChecked(true);
    main->addWidget(Overlays);
    main->addWidget(Supports);
    Image1 = new QLabel(this);
    Image1->setFixedSize(150, 100);
    main->addWidget(Image1);
    auto* buttons = new QHBoxLayout;
    ContinueBtn = new QPushButton(QStringLiteral("Continue"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(ContinueBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);
    // toggled comes both when Overlays goes on and when it goes off, so this one connection covers
    // a click on either button.
    connect(Overlays, &QRadioButton::toggled, this, &TBeamBearingDlg::RadioGroup1Click);
    connect(ContinueBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Overlays was checked before the connection existed, so the first sketch has to be drawn by
    // hand.
    RadioGroup1Click();
}

// 0 stands for overlaying, 1 for supporting; the sketch and ShowBeamBearingDlg both compare with
// 1.
int TBeamBearingDlg::selectedItem() const
{
    return Supports->isChecked() ? 1 : 0;
}

void TBeamBearingDlg::RadioGroup1Click()
{
    Image1->setPixmap(bearingSketch(selectedItem() == 1).scaled(Image1->size()));
}

// On Cancel it returns false and leaves SupportsOtherBeams as the caller had it.
bool ShowBeamBearingDlg(QWidget* Parent, bool& SupportsOtherBeams)
{
    TBeamBearingDlg dialog(Parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SupportsOtherBeams = dialog.selectedItem() == 1;
    return true;
}
