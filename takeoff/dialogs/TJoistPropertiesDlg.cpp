/*
 * Runs the joist properties dialog as a thin shell over a rules object. The constructor builds the
 * widgets and connects their signals and the rules' callbacks to sub-dialogs. A user edit goes
 * through handle, which copies the widgets into the rules, runs one rule and copies the rules back
 * to the widgets. FormShow must run before the dialog is executed, because it fills the widgets
 * and then builds the area picture, whose own rules share state with the main ones. Closing by any
 * route ends in done, which tells the rules and saves the window placement.
 */
#include "takeoff/dialogs/TJoistPropertiesDlg.h"

#include "takeoff/dialogs/TEndSupportDlg.h"

#include "dialogs/TKelvraCompResultsDlg.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TimberSelectionBinder.h"
#include "dialogs/VeskCommonDataModule.h"
#include "dialogs/WholeCaptionsSize.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/dialogs/TGeometryDlg.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"
#include "takeoff/dialogs/TJoistAreaPictureBox.h"
#include "takeoff/dialogs/TMidSpanBlockingMaterialDlg.h"
#include "takeoff/dialogs/TMoveLineDlg.h"
#include "takeoff/dialogs/TParallelSupportDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MinimumHeight = 580;
constexpr int MinimumWidth = 540;

// Turns a result line's colour into a style sheet for its label. Any value other than teal or red
// falls to black.
QString colourOf(JoistResultLine::LineColour Colour)
{
    switch (Colour) {
    case JoistResultLine::LineColour::Teal:
        return QStringLiteral("color: teal;");
    case JoistResultLine::LineColour::Red:
        return QStringLiteral("color: red;");
    default:
        return QStringLiteral("color: black;");
    }
}

} // namespace

// Builds the widgets first, then the connections, then the callbacks the rules use to open
// windows, and last restores the window placement. No values are filled in here; that waits for
// FormShow.
TJoistPropertiesDlg::TJoistPropertiesDlg(const JoistPropertiesInputs& Inputs, QWidget* parent)
    : QDialog(parent)
    , m_rules(Inputs)
{
    KeepCaptionsWhole(this, QSize(MinimumWidth, MinimumHeight));
    auto* outer = new QHBoxLayout(this);

    // the left column
    auto* left = new QVBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    left->addWidget(OkBtn);
    left->addWidget(CancelBtn);
    left->addWidget(new QLabel(QStringLiteral("Setout Point"), this));
    SetoutPointList = new QComboBox(this);
    left->addWidget(SetoutPointList);
    ShowAllWallsFromAbove = new QCheckBox(QStringLiteral("Show All Walls from above"), this);
    left->addWidget(ShowAllWallsFromAbove);
    ShowPosts = new QCheckBox(QStringLiteral("Show Posts"), this);
    left->addWidget(ShowPosts);
    left->addStretch();
    outer->addLayout(left);

    auto* main = new QVBoxLayout;
    outer->addLayout(main, 1);
    auto* top = new QGridLayout;
    main->addLayout(top);
    int row = 0;
    top->addWidget(new QLabel(QStringLiteral("Mark"), this), row, 0);
    MarkEdit = new QLineEdit(this);
    MarkEdit->setMaxLength(8);
    top->addWidget(MarkEdit, row, 1);
    SpacingLabel = new QLabel(this);
    top->addWidget(SpacingLabel, row, 2);
    SpacingEdit = new QLineEdit(this);
    top->addWidget(SpacingEdit, row, 3);
    ++row;
    top->addWidget(new QLabel(QStringLiteral("Description"), this), row, 0);
    DescriptionEdit = new QLineEdit(this);
    DescriptionEdit->setMaxLength(70);
    top->addWidget(DescriptionEdit, row, 1, 1, 3);
    ++row;
    top->addWidget(new QLabel(QStringLiteral("Notes"), this), row, 0);
    NotesMemo = new QPlainTextEdit(this);
    NotesMemo->setMaximumHeight(48);
    top->addWidget(NotesMemo, row, 1, 1, 3);
    ++row;
    DesignJoists = new QCheckBox(QStringLiteral("Design Joists"), this);
    top->addWidget(DesignJoists, row, 0);
    MemberTypeBtn = new QPushButton(QStringLiteral("Member Type"), this);
    LoadsBtn = new QPushButton(QStringLiteral("Loads"), this);
    GeometryBtn = new QPushButton(QStringLiteral("Geometry"), this);
    top->addWidget(MemberTypeBtn, row, 1);
    top->addWidget(LoadsBtn, row, 2);
    top->addWidget(GeometryBtn, row, 3);
    ++row;
    top->addWidget(new QLabel(QStringLiteral("Timber"), this), row, 0);
    VanrSelectTimber = new QComboBox(this);
    top->addWidget(VanrSelectTimber, row, 1, 1, 3);
    ++row;

    // The solid timber and I-beam panels sit in separate grid rows and showState sets the
    // visibility of each from the rules. The rules' visible flag on the I-beam panel also decides
    // which size text the picture gets.
    VanrLVLPanel = new QFrame(this);
    auto* solid = new QHBoxLayout(VanrLVLPanel);
    solid->setContentsMargins(0, 0, 0, 0);
    VanrDepthEdit = new QComboBox(VanrLVLPanel);
    VanrWidthEdit = new QComboBox(VanrLVLPanel);
    VanrGradeEdit = new QComboBox(VanrLVLPanel);
    VanrNumberOfEdit = new QSpinBox(VanrLVLPanel);
    VanrNumberOfEdit->setRange(1, 4);
    solid->addWidget(VanrNumberOfEdit);
    solid->addWidget(new QLabel(QStringLiteral("/"), VanrLVLPanel));
    solid->addWidget(VanrDepthEdit);
    solid->addWidget(new QLabel(QStringLiteral("x"), VanrLVLPanel));
    solid->addWidget(VanrWidthEdit);
    solid->addWidget(VanrGradeEdit);
    FinishGradePanel = new QFrame(VanrLVLPanel);
    auto* finish = new QHBoxLayout(FinishGradePanel);
    finish->setContentsMargins(0, 0, 0, 0);
    // The three buttons share FinishGradePanel as parent, which is what makes Qt treat them as one
    // exclusive group. Giving one of them another parent would let two grades be ticked together.
    FinishGradeA = new QRadioButton(QStringLiteral("A"), FinishGradePanel);
    FinishGradeB = new QRadioButton(QStringLiteral("B"), FinishGradePanel);
    FinishGradeC = new QRadioButton(QStringLiteral("C"), FinishGradePanel);
    finish->addWidget(FinishGradeA);
    finish->addWidget(FinishGradeB);
    finish->addWidget(FinishGradeC);
    solid->addWidget(FinishGradePanel);
    top->addWidget(VanrLVLPanel, row, 0, 1, 4);
    ++row;
    VanrIBeamPanel = new QFrame(this);
    auto* ibeam = new QHBoxLayout(VanrIBeamPanel);
    ibeam->setContentsMargins(0, 0, 0, 0);
    VanrNumOfIBeamEdit = new QSpinBox(VanrIBeamPanel);
    VanrNumOfIBeamEdit->setRange(1, 4);
    VanrIBeamCodeEdit = new QComboBox(VanrIBeamPanel);
    ibeam->addWidget(VanrNumOfIBeamEdit);
    ibeam->addWidget(new QLabel(QStringLiteral("/"), VanrIBeamPanel));
    ibeam->addWidget(VanrIBeamCodeEdit, 1);
    top->addWidget(VanrIBeamPanel, row, 0, 1, 4);
    ++row;
    LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    TreatmentclassSelect = new QComboBox(this);
    top->addWidget(LOSPTreatedEdit, row, 0);
    top->addWidget(TreatmentclassSelect, row, 1);
    IgnorePenetrationCheck = new QCheckBox(QStringLiteral("Ignore I-beam penetration location check"), this);
    top->addWidget(IgnorePenetrationCheck, row, 2, 1, 2);
    ++row;
    top->addWidget(new QLabel(QStringLiteral("Design to "), this), row, 0);
    StressRatioEdit = new QSpinBox(this);
    StressRatioEdit->setRange(1, 100);
    StressRatioEdit->setSuffix(QStringLiteral("% of capacity"));
    top->addWidget(StressRatioEdit, row, 1);
    top->addWidget(new QLabel(QStringLiteral("Structural Category"), this), row, 2);
    StructuralCategoryEdit = new QComboBox(this);
    top->addWidget(StructuralCategoryEdit, row, 3);
    ++row;
    RafterPitchLabel = new QLabel(QStringLiteral("Rafter Pitch"), this);
    RafterPitchEdit = new QDoubleSpinBox(this);
    // The spin box holds values to this range, so a pitch from the rules above 35 is shown as 35
    // and goes back to them as 35 at the next takeState.
    RafterPitchEdit->setRange(0, 35);
    top->addWidget(RafterPitchLabel, row, 0);
    top->addWidget(RafterPitchEdit, row, 1);
    DesignMemberBtn = new QPushButton(QStringLiteral("Design Member"), this);
    DesignRangeBtn = new QPushButton(QStringLiteral("Design Range of Timber"), this);
    top->addWidget(DesignMemberBtn, row, 2);
    top->addWidget(DesignRangeBtn, row, 3);
    ViewDetailedCalcsBtn = new QPushButton(QStringLiteral("View Detailed Calcs"), this);
    top->addWidget(ViewDetailedCalcsBtn, row, 4);
    ++row;

    PreliminarySizeOnly = new QLabel(this);
    PreliminarySizeOnly->setStyleSheet(QStringLiteral("color: red;"));
    main->addWidget(PreliminarySizeOnly);
    // The loop variable is a reference to the pointer, so each new label is stored in CalcLabel
    // itself and showState can find it later.
    for (QLabel*& label : CalcLabel) {
        label = new QLabel(this);
        main->addWidget(label);
    }
    CostLabel = new QLabel(this);
    main->addWidget(CostLabel);
    // the picture of the area is drawn by the area picture
    PictureBox = new QFrame(this);
    PictureBox->setFrameShape(QFrame::StyledPanel);
    main->addWidget(PictureBox, 1);

    connect(OkBtn, &QPushButton::clicked, this, &TJoistPropertiesDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TJoistPropertiesDlg::reject);
    // editingFinished comes on Enter or when the field loses focus, so the rule sees the finished
    // entry and not each keystroke. It can come without a change of text, so the rule may run on
    // an unchanged value.
    connect(SpacingEdit, &QLineEdit::editingFinished, this, [this] { handle([this] { m_rules.SpacingExit(); }); });
    connect(MarkEdit, &QLineEdit::editingFinished, this, [this] { handle([this] { m_rules.MarkExit(); }); });
    // activated is emitted only when the user picks an entry, also when it is the same one again.
    // The currentIndexChanged signals below fire on changes made by code too, and rely on the
    // guard in handle to be ignored while showState fills the boxes.
    connect(VanrSelectTimber, &QComboBox::activated, this,
            [this] { handle([this] { m_rules.VanrSelectTimberClick(); }); });
    for (QComboBox* box : {VanrDepthEdit, VanrIBeamCodeEdit})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { handle([this] { m_rules.SizeChange(); }); });
    // Both count boxes report to the same rule as the depth and I-beam code boxes, as takeState
    // has copied both panels before the rule runs.
    for (QSpinBox* box : {VanrNumberOfEdit, VanrNumOfIBeamEdit})
        connect(box, &QSpinBox::valueChanged, this, [this] { handle([this] { m_rules.SizeChange(); }); });
    connect(VanrWidthEdit, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.WidthChange(); }); });
    connect(VanrGradeEdit, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.GradeChange(); }); });
    connect(TreatmentclassSelect, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.TreatmentChange(); }); });
    // clicked is emitted for the user's clicks and not for setChecked, so showing the state does
    // not run the rule again.
    connect(LOSPTreatedEdit, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.ApplyTreatmentClick(); }); });
    connect(DesignJoists, &QCheckBox::clicked, this, [this] { handle([this] { m_rules.DesignJoistsClick(); }); });
    connect(MemberTypeBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.MemberTypeClick(); }); });
    connect(LoadsBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.LoadsClick(); }); });
    connect(GeometryBtn, &QPushButton::clicked, this, [this] { handle([this] { m_rules.GeometryClick(); }); });
    connect(DesignRangeBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.DesignRangeOfTimberClick(); }); });
    connect(ViewDetailedCalcsBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.ViewDetailedCalcsClick(); }); });
    // The context is read from the rules' inputs when the results are opened, not captured when
    // the dialog is built.
    m_rules.Dialogs.Results = [this](TKelvracompData& Member, TKelvraCompCalcData& Calc,
                                     const MemberCalculation::CalculateOptions& Options) {
        const TakeoffDialogContext& c = m_rules.inputs().Context;
        ShowDetailedCalcsOf(this, c.SystemPath, c.FPath, c.FName, Member, Calc, Options, c.ClientData, c.SystemData);
    };
    connect(DesignMemberBtn, &QPushButton::clicked, this,
            [this] { handle([this] { m_rules.VanrAutoSelTimbClick(); }); });
    // A change is reported for each step of the arrows and while digits are typed, whereas the
    // exit rule below runs once the entry is finished.
    connect(StressRatioEdit, &QSpinBox::valueChanged, this,
            [this] { handle([this] { m_rules.DesignCapacityChange(); }); });
    connect(StressRatioEdit, &QSpinBox::editingFinished, this,
            [this] { handle([this] { m_rules.DesignCapacityExit(); }); });
    connect(StructuralCategoryEdit, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { m_rules.StructuralCategoryChange(); }); });
    connect(RafterPitchEdit, &QDoubleSpinBox::editingFinished, this,
            [this] { handle([this] { m_rules.RafterPitchExit(); }); });
    connect(IgnorePenetrationCheck, &QCheckBox::clicked, this,
            [this] { handle([this] { m_rules.IgnorePenetrationClick(); }); });

    // This reference lasts only as long as the constructor's argument, so the callbacks below
    // capture by value: Geometry keeps a copy of the path and Loads a copy of the whole context.
    const TakeoffDialogContext& c = Inputs.Context;
    m_rules.Dialogs.Geometry = [this, path = c.SystemPath](TKelvracompData& K, TDesignData& D) {
        return ShowGeometryDlg(this, path, K, D, false);
    };
    // Without job or client data no window opens and the callback returns false. The test must
    // come first, since both pointers are dereferenced in the call.
    m_rules.Dialogs.Loads = [this, c](TKelvracompData& K, TDesignData& D) {
        return c.TakeoffData && c.ClientData
               && ShowLoadsDlg(this, c.SystemPath, c.DataBaseSystemPath, &K, &D, *c.TakeoffData, false,
                               *c.ClientData);
    };
    // The spelling check works on the widget, not on the list. The notes are therefore put in the
    // memo, checked between the start and stop calls, and read back into the caller's list, one
    // entry per line.
    m_rules.Dialogs.SpellCheckNotes = [this](QStringList& Notes) {
        NotesMemo->setPlainText(Notes.join(u'\n'));
        TVeskCommonDataModuleUnit& spell = TVeskCommonDataModuleUnit::current();
        spell.StartSequenceCheck();
        spell.CheckWinControl(NotesMemo);
        spell.StopSequenceCheck();
        Notes = NotesMemo->toPlainText().split(u'\n');
    };
    // Both are watched because a scrolling text editor receives mouse events on its viewport and
    // key events on the widget itself. The events arrive in eventFilter.
    NotesMemo->viewport()->installEventFilter(this);
    NotesMemo->installEventFilter(this);
    // while the sizes are tried only the status window's Cancel is live
    m_rules.Search.Show = [this](bool Open) {
        if (Open) {
            // Disabling the dialog keeps the user from starting another edit while Cancelled
            // processes events in the middle of a search. The status window gets the dialog's
            // parent, so it is not a child of the widget that was just disabled.
            setEnabled(false);
            ShowVantreeStatusDlg(parentWidget(), QStringLiteral("Calculating"), true);
        } else {
            // The status window goes first and the dialog is enabled afterwards, the reverse of
            // the opening order.
            FreeVantreeStatusDlg();
            setEnabled(true);
        }
    };
    m_rules.Search.Line = [](const QString& Text) { WriteVantreeStatusDlgLabel(1, Text); };
    m_rules.Search.Cancelled = [] {
        // A click on the status window's Cancel is delivered only when events are processed, so
        // this must come before the flag is read. Without it a search that keeps the thread busy
        // would not see the click.
        QApplication::processEvents();
        return GetVantreeCancelHit();
    };

    // Settings are optional. A saved size counts only when both numbers are positive and is raised
    // to the minimum: 400 by 600 opens as 540 by 600. A position of 0, 0 is taken as none saved,
    // while 0, 120 is used.
    if (TTakeoffSystemdata* settings = c.TakeoffSettings) {
        if (settings->GetJoistDlgWidth() > 0 && settings->GetJoistDlgHeight() > 0)
            resize(std::max(MinimumWidth, int(settings->GetJoistDlgWidth())),
                   std::max(MinimumHeight, int(settings->GetJoistDlgHeight())));
        if (settings->GetJoistDlgLeft() != 0 || settings->GetJoistDlgTop() != 0)
            move(settings->GetJoistDlgLeft(), settings->GetJoistDlgTop());
    }
}

// Defined here, where JoistAreaPictureRules is a complete type, as destroying m_picture needs.
TJoistPropertiesDlg::~TJoistPropertiesDlg() = default;

// Lets the rules load the area, then shows their state. The picture is built only when the rules
// agree to show and the dialog is not just recalculating. showState has to come first, because
// createPicture reads the check boxes it sets. The result is the rules' answer, which the caller
// must check before executing the dialog.
bool TJoistPropertiesDlg::FormShow()
{
    const bool shown = m_rules.FormShow();
    showState();
    if (!m_rules.inputs().RecalculateOnly) {
        if (shown)
            createPicture();
        MarkEdit->setFocus();
    }
    return shown;
}

// Creates the picture's rules, ties them to the main rules and puts the picture panel into
// PictureBox. It is meant to run once per dialog: it gives PictureBox its layout and adds
// connections, which a second call would double.
void TJoistPropertiesDlg::createPicture()
{
    const JoistPropertiesInputs& in = m_rules.inputs();
    m_picture = std::make_unique<JoistAreaPictureRules>(in.Context, in.Floor, m_rules.areaMark(), in.PictureMargin);
    JoistAreaPictureRules& p = *m_picture;
    JoistPropertiesRules& r = m_rules;
    p.Word = r.memberWord();
    p.Services = r.areaServices();
    // These are pointers to the main rules' own control states, not copies, so a change made by
    // the picture's rules appears in the dialog at the next showState.
    p.SetoutPointList = &r.SetoutPointList;
    p.DeleteSetoutPointBtn = &r.DeleteSetoutPointBtn;
    // The governing joist is a copied number, so it must be copied again after each design run or
    // the picture would keep the old one. The captured references hold because m_rules is a member
    // and the picture's rules stay at one heap address.
    p.Host.Design = [&r, &p] {
        r.DesignJoistRun(nullptr, true);
        p.GoverningJoist = r.GoverningJoistNumber;
    };
    p.Host.UpdateScheduleAndCost = [&r](bool Copy) { r.UpdateScheduleAndCost(Copy); };
    // The joist values are given as functions, so the picture's rules get the current size, timber
    // and grade at each call and not those from when the picture was built.
    p.Host.JoistDepth = [&r] { return r.CurrentJoistDepth(); };
    p.Host.JoistWidth = [&r] { return r.CurrentJoistWidth(); };
    p.Host.JoistCount = [&r] { return r.CurrentJoistCount(); };
    p.Host.IBeam = [&r] { return r.VanrIBeamPanel.visible; };
    p.Host.Timber = [&r] { return r.VanrSelectTimber.text; };
    p.Host.Grade = [&r] { return r.VanrGradeEdit.text; };
    // For an I-beam the size is its code. For solid timber it is depth, then width: depth 240 and
    // width 45 give "240x45".
    p.Host.Size = [&r] {
        return r.VanrIBeamPanel.visible ? r.VanrIBeamCodeEdit.text
                                        : r.VanrDepthEdit.text + QStringLiteral("x") + r.VanrWidthEdit.text;
    };
    // Unlike the functions above, the list name is copied once, and the blocking material callback
    // below keeps its own copy of it.
    p.Host.TimberListName = r.timberListName();
    // Takes over the governing joist known at this point; later design runs renew it through
    // Host.Design.
    p.GoverningJoist = r.GoverningJoistNumber;
    const TakeoffDialogContext& c = in.Context;
    p.Dialogs.ParallelSupport = [this](const ParallelSupportInputs& In) { return ShowParallelSupportDlg(this, In); };
    // The context and the list name are captured by value, as the callback is called long after
    // this method has returned. With no client data it returns false and opens nothing.
    p.Dialogs.MidSpanBlockingMaterial = [this, c, list = p.Host.TimberListName](
                                            QString& Material, QString& Grade, QString& Depth, QString& Width,
                                            bool& Treated, int& TreatmentClass, int& Selection) {
        return c.ClientData
               && ShowMidSpanBlockingMaterialDlg(this, c.SystemPath, c.DataBaseSystemPath,
                                                 c.OrigionalDataBaseSystemPath, list, *c.ClientData, Material, Grade,
                                                 Depth, Width, Treated, TreatmentClass, Selection);
    };
    p.Dialogs.MoveLine = [this](QPoint& Offset) { return ShowMoveLineDlg(this, Offset); };
    // Translates the picture's request into the inputs of the end support dialog. The context
    // comes from the request, not from this dialog. Job and client are checked first, and without
    // either the callback returns false as if nothing had been accepted.
    p.Dialogs.EndSupport = [this](const JoistEndSupportRequest& R) {
        const TakeoffDialogContext& c = R.Context;
        if (!c.TakeoffData || !c.ClientData)
            return false;
        EndSupportInputs In;
        In.Left = R.Left;
        In.IJoist = R.IJoist;
        In.Floor = R.Floor;
        In.BearingMark = R.BearingMark;
        In.MemberMark = R.MemberMark;
        In.MemberDepth = R.Depth;
        In.MemberWidth = R.Width;
        In.ReactUp = R.ReactionUp;
        In.ReactDown = R.ReactionDown;
        In.SystemPath = c.SystemPath;
        In.DataBasePath = c.DataBaseSystemPath;
        In.SharedDataBasePath = c.OrigionalDataBaseSystemPath;
        In.TimberListName = R.TimberListName;
        In.LastFilePath = c.FPath;
        In.LastFileName = c.FName;
        In.Timber = R.Timber;
        In.Grade = R.Grade;
        In.Size = R.Size;
        In.JoistSpacing = R.Spacing;
        In.Job = c.TakeoffData;
        In.Client = c.ClientData;
        In.MaximumBearingLength = R.MaximumBearing;
        return ShowEndSupportDlg(this, In);
    };

    auto* layout = new QVBoxLayout(PictureBox);
    layout->setContentsMargins(0, 0, 0, 0);
    PictureArea = new TJoistAreaPictureBox(p, PictureBox);
    layout->addWidget(PictureArea);
    // Edits made in the picture panel go through the same take, run and show cycle as the dialog's
    // own controls. Without this the panel would simply run them, and the dialog's fields would
    // not follow.
    PictureArea->Handle = [this](const std::function<void()>& Edit) { handle(Edit); };
    PictureArea->ShowLineStyle(r.LineColor, r.LineThickness);
    // Passes the two display check boxes to the picture and repaints. isHidden is used and not
    // isVisible, because this also runs before the dialog is on screen, when isVisible would be
    // false for every child. A hidden walls box counts as unticked.
    auto shows = [this] {
        m_picture->ShowPosts = ShowPosts->isChecked();
        m_picture->ShowWallsAbove = ShowAllWallsFromAbove->isChecked() && !ShowAllWallsFromAbove->isHidden();
        PictureArea->Refresh();
    };
    connect(ShowPosts, &QCheckBox::toggled, this, shows);
    connect(ShowAllWallsFromAbove, &QCheckBox::toggled, this, shows);
    // The chosen text is copied before handle runs, so the rule gets the user's choice even if the
    // list changes meanwhile. The explicit refresh is needed because showState updates the
    // dialog's controls but does not repaint the picture.
    connect(SetoutPointList, &QComboBox::activated, this, [this] {
        const QString item = SetoutPointList->currentText();
        handle([this, item] { m_picture->SetoutPointListClick(item); });
        PictureArea->Refresh();
    });
    // Sets the initial flags and paints, since toggled comes only on a later change.
    shows();
}

// The single path for user edits. All the widgets are copied to the rules first, since a rule may
// read any field and not just the one that signalled; afterwards all are shown again, since a rule
// may change any of them.
void TJoistPropertiesDlg::handle(const std::function<void()>& Handler)
{
    // A signal raised while showState is writing to the widgets is dropped, not queued. Otherwise
    // filling a combo box would start takeState on half-written widgets and overwrite rule values
    // not yet shown.
    if (m_showing)
        return;
    takeState();
    Handler();
    showState();
}

// Copies the rules' state to the widgets. Every editable value needs its counterpart in takeState;
// with only this half, the user's entry would be overwritten by the old value after the next edit.
void TJoistPropertiesDlg::showState()
{
    namespace B = TimberSelectionBinder;
    // The blockers last until the method returns. They keep these spin boxes from signalling at
    // all, including an editingFinished caused by hiding or disabling one that has the focus.
    const QSignalBlocker blockers[] = {QSignalBlocker(VanrNumberOfEdit), QSignalBlocker(VanrNumOfIBeamEdit),
                                       QSignalBlocker(StressRatioEdit), QSignalBlocker(RafterPitchEdit)};
    m_showing = true;
    JoistPropertiesRules& r = m_rules;
    setWindowTitle(r.Caption);
    SpacingLabel->setText(r.SpacingLabel);
    MarkEdit->setText(r.MarkEdit);
    SpacingEdit->setText(r.SpacingEdit);
    DescriptionEdit->setText(r.DescriptionEdit);
    // Setting the text again would move the cursor to the start and clear the undo history, so the
    // memo is touched only when its text differs.
    if (NotesMemo->toPlainText() != r.NotesMemo.join(u'\n'))
        NotesMemo->setPlainText(r.NotesMemo.join(u'\n'));
    B::show(r.DesignJoists, DesignJoists);
    B::show(r.VanrSelectTimber, VanrSelectTimber);
    B::show(r.VanrLVLPanel, VanrLVLPanel);
    B::show(r.VanrDepthEdit, VanrDepthEdit);
    B::show(r.VanrWidthEdit, VanrWidthEdit);
    B::show(r.VanrGradeEdit, VanrGradeEdit);
    VanrNumberOfEdit->setValue(r.VanrNumberOfEdit.value);
    B::show(r.FinishGradePanel, FinishGradePanel);
    // Qt refuses to untick the checked button of an exclusive group. Going from A to B, the first
    // call therefore leaves A ticked, and ticking B in the second clears it.
    FinishGradeA->setChecked(r.FinishGradeA.checked);
    FinishGradeB->setChecked(r.FinishGradeB.checked);
    FinishGradeC->setChecked(r.FinishGradeC.checked);
    B::show(r.VanrIBeamPanel, VanrIBeamPanel);
    B::show(r.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    VanrNumOfIBeamEdit->setValue(r.VanrNumOfIBeamEdit.value);
    B::show(r.LOSPTreatedEdit, LOSPTreatedEdit);
    B::show(r.TreatmentclassSelect, TreatmentclassSelect);
    StressRatioEdit->setValue(r.StressRatioEdit.value);
    StressRatioEdit->setEnabled(r.StressRatioEdit.enabled);
    StressRatioEdit->setVisible(r.StressRatioEdit.visible);
    B::show(r.StructuralCategoryEdit, StructuralCategoryEdit);
    // Text that is not a number converts to 0 and is shown as a pitch of 0.
    RafterPitchEdit->setValue(r.RafterPitchEdit.text.toDouble());
    RafterPitchEdit->setVisible(r.RafterPitchEdit.visible);
    // The label has no state of its own in the rules and follows its edit field.
    RafterPitchLabel->setVisible(r.RafterPitchEdit.visible);
    IgnorePenetrationCheck->setChecked(r.IgnorePenetrationCheck);
    MemberTypeBtn->setVisible(r.MemberTypeBtn.visible);
    LoadsBtn->setVisible(r.LoadsBtn.visible);
    GeometryBtn->setVisible(r.GeometryBtn.visible);
    DesignMemberBtn->setVisible(r.DesignMemberBtn.visible);
    DesignMemberBtn->setEnabled(r.DesignMemberBtn.enabled);
    // This button follows the visibility of the rules' DesignControls group, not a flag of its
    // own.
    DesignRangeBtn->setVisible(r.DesignControls.visible);
    PreliminarySizeOnly->setText(r.PreliminarySizeOnly.text);
    PreliminarySizeOnly->setVisible(r.PreliminarySizeOnly.visible);
    for (int i = 0; i < 5; ++i) {
        CalcLabel[i]->setText(r.CalcLabel[i].Text);
        CalcLabel[i]->setStyleSheet(colourOf(r.CalcLabel[i].Colour));
        CalcLabel[i]->setVisible(r.CalcLabel[i].Shown);
    }
    CostLabel->setText(r.CostLabel);
    B::show(r.SetoutPointList, SetoutPointList);
    B::show(r.ShowAllWallsFromAbove, ShowAllWallsFromAbove);
    B::show(r.ShowPosts, ShowPosts);
    // From here on signals reach the rules again, so this must stay after the last widget is
    // written.
    m_showing = false;
}

// Copies what the user can edit into the rules, without running any rule. Captions, result lines,
// panels and buttons are left out, because they only go from the rules to the widgets.
void TJoistPropertiesDlg::takeState()
{
    namespace B = TimberSelectionBinder;
    JoistPropertiesRules& r = m_rules;
    r.MarkEdit = MarkEdit->text();
    r.SpacingEdit = SpacingEdit->text();
    r.DescriptionEdit = DescriptionEdit->text();
    // An empty memo gives a list with one empty line, not an empty list. Joined again it is still
    // empty text, so showState sees no difference.
    r.NotesMemo = NotesMemo->toPlainText().split(u'\n');
    B::take(DesignJoists, r.DesignJoists);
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
    r.StressRatioEdit.value = StressRatioEdit->value();
    B::take(StructuralCategoryEdit, r.StructuralCategoryEdit);
    // The rules keep the pitch as text. A value of 12.5 becomes "12.5", which showState converts
    // back to the same number.
    r.RafterPitchEdit.text = QString::number(RafterPitchEdit->value());
    r.IgnorePenetrationCheck = IgnorePenetrationCheck->isChecked();
    B::take(SetoutPointList, r.SetoutPointList);
    B::take(ShowAllWallsFromAbove, r.ShowAllWallsFromAbove);
    B::take(ShowPosts, r.ShowPosts);
}

// Offers the events of the memo and its viewport to NotesEvent first. A true result consumes the
// event, so the memo does not see it; the rest takes the normal way.
bool TJoistPropertiesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (NotesEvent(this, NotesMemo, Watched, Event, m_rules.inputs().Context))
        return true;
    return QDialog::eventFilter(Watched, Event);
}

// Runs the OK rule and closes only if it set ModalResultOK. Otherwise the dialog stays open with
// the state the rule left, already shown by handle.
void TJoistPropertiesDlg::accept()
{
    handle([this] { m_rules.OKBtnClick(); });
    if (m_rules.ModalResultOK)
        QDialog::accept();
}

// Escape and the window's close button arrive here as well as Cancel, so the cancel rule can
// refuse them all. If handle drops the call, closing stays false and the dialog remains open.
void TJoistPropertiesDlg::reject()
{
    bool closing = false;
    handle([&] { closing = m_rules.CancelBtnClick(); });
    if (closing)
        QDialog::reject();
}

// Both QDialog::accept and QDialog::reject end here, and ShowJoistPropertiesDlg calls it directly
// when the dialog is not executed.
void TJoistPropertiesDlg::done(int Result)
{
    // The flag lets the rules' FormClose and the saving of the placement happen only once, even if
    // done is called again.
    if (!m_closed) {
        m_closed = true;
        m_rules.FormClose();
        if (TTakeoffSystemdata* settings = m_rules.inputs().Context.TakeoffSettings) {
            // width and height leave out the window frame, as resize in the constructor expects,
            // while x and y include it, as move does. Mixing them with other geometry calls would
            // make the window drift at each opening.
            settings->PutJoistDlgWidth(width());
            settings->PutJoistDlgHeight(height());
            settings->PutJoistDlgTop(y());
            settings->PutJoistDlgLeft(x());
        }
    }
    QDialog::done(Result);
}

// Runs the dialog from start to end and returns true only when it was accepted. With
// RecalculateOnly the work is done inside FormShow, and no window is executed.
bool ShowJoistPropertiesDlg(QWidget* Parent, const JoistPropertiesInputs& Inputs, int* AreaMark)
{
    TJoistPropertiesDlg dialog(Inputs, Parent);
    const bool shown = dialog.FormShow();
    // Written before any return, so the caller gets the mark as it stands after FormShow even if
    // the dialog is refused or later cancelled. A null pointer means the caller does not want it.
    if (AreaMark)
        *AreaMark = dialog.rules().areaMark();
    if (!shown) {
        // exec is skipped here, so done is called by hand to let the rules run their FormClose.
        dialog.done(QDialog::Rejected);
        return false;
    }
    if (Inputs.RecalculateOnly) {
        // The result is read before done, because done runs the rules' closing step.
        const bool ok = dialog.rules().ModalResultOK;
        dialog.done(ok ? QDialog::Accepted : QDialog::Rejected);
        return ok;
    }
    return dialog.exec() == QDialog::Accepted;
}
