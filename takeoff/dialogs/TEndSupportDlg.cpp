/*
 * Edits how one end of a member is supported: bearing, overhang, connection, brackets and
 * blocking. The state and the decisions live in EndSupportRules; the dialog copies values both
 * ways. On a connected user change takeControls reads every input into the rules, the matching
 * rules handler runs, and showRules writes the whole state back and redraws the picture. m_showing
 * stops that write-back from starting another round. Choosing a bracket is answered later through
 * a signal, while blocking material is chosen in a nested dialog.
 */
#include "takeoff/dialogs/TEndSupportDlg.h"

#include "takeoff/dialogs/RadioGroups.h"

#include "core/controls/TKELVRAWrapButton.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "dialogs/TBlockingMaterialDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using RadioGroups::radioGroup;
using RadioGroups::setRadioItems;

namespace {

// Makes a borderless container without margins, so that hiding the frame hides everything put in
// it at once. It always gets a QVBoxLayout, which column() depends on.
QFrame* panel(QWidget* Owner, QBoxLayout* Into)
{
    auto* frame = new QFrame(Owner);
    frame->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    Into->addWidget(frame);
    return frame;
}

// The cast is unchecked, so pass only frames made by panel().
QVBoxLayout* column(QFrame* Frame)
{
    return static_cast<QVBoxLayout*>(Frame->layout());
}

// Selects the button with this id, or clears the group if no button has it, as with the -1 that
// checkedId() gives when nothing is chosen. Setting a button from code does not emit idClicked, so
// no handler runs.
void check(QButtonGroup* Group, int Id)
{
    if (QAbstractButton* b = Group->button(Id)) {
        b->setChecked(true);
        return;
    }
    // none of the items
    Group->setExclusive(false);
    // An exclusive group refuses to uncheck its current button, so exclusivity is lifted for this
    // loop and restored straight after.
    for (QAbstractButton* b : Group->buttons())
        b->setChecked(false);
    Group->setExclusive(true);
}

// The range also limits later setValue calls: a value outside it is moved to the nearest end.
QSpinBox* spin(QWidget* Owner, int Min, int Max)
{
    auto* s = new QSpinBox(Owner);
    s->setRange(Min, Max);
    return s;
}

// Labels may be created without a parent; this gives them one, so Qt deletes them with Owner.
// Field must already belong to Owner.
QHBoxLayout* labelled(QWidget* Owner, QBoxLayout* Into, QLabel* Label, QWidget* Field)
{
    auto* row = new QHBoxLayout;
    Label->setParent(Owner);
    row->addWidget(Label);
    row->addWidget(Field);
    Into->addLayout(row);
    return row;
}

} // namespace

// The order matters: widgets are built first, then the rules are opened, the material choices
// filled in and the state shown, and only then are the signals connected. Nothing the constructor
// sets can therefore trigger a rules handler.
TEndSupportDlg::TEndSupportDlg(const EndSupportInputs& Inputs, QWidget* parent)
    : QDialog(parent)
    , m_in(Inputs)
    , m_rules(Inputs)
{
    resize(582, 452);
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    BearCanvas = new QLabel(this);
    // drawPicture makes its pixmap with the same two constants, so the drawing fits the label
    // without scaling.
    BearCanvas->setFixedSize(PictureWidth, PictureHeight);
    left->addWidget(BearCanvas);
    Panel1 = panel(this, left);
    BearLengthSelect = radioGroup(Panel1, column(Panel1), tr("Bearing Length"),
                                  {tr("Butt's into"), tr("Half Bear onto"), tr("Full Bearing"),
                                   tr("Specific Bearing Length")},
                                  2);
    SpecificBearingLengthPanel = panel(this, left);
    // Both limits are taken once, before Open() runs. showRules later sets the value but not the
    // range.
    SpecificBearingLengthEdit = spin(SpecificBearingLengthPanel, EndSupportRules::MinimumBearingLength,
                                     m_rules.SpecificBearingLengthMax());
    labelled(SpecificBearingLengthPanel, column(SpecificBearingLengthPanel), new QLabel(tr("Bearing Length")),
             SpecificBearingLengthEdit);
    Panel2 = panel(this, left);
    ButtIntoEdit = new QCheckBox(tr("Butt Into"), Panel2);
    column(Panel2)->addWidget(ButtIntoEdit);
    // With this range a stored 0 would be shown as 1, and the next takeControls would carry that 1
    // back into the rules.
    BearLengthEdit = spin(Panel2, 1, 500);
    labelled(Panel2, column(Panel2), new QLabel(tr("Bearing Length")), BearLengthEdit);
    left->addStretch();

    Overhangedit = new QCheckBox(tr("Add overhang"), this);
    middle->addWidget(Overhangedit);
    OHPanel = panel(this, middle);
    OHDistLabel = new QLabel(tr("Overhang distance"));
    OHDistEdit = spin(OHPanel, 0, EndSupportRules::MaximumOverhang);
    labelled(OHPanel, column(OHPanel), OHDistLabel, OHDistEdit);
    OutSideFaceEdit = new QCheckBox(tr("To outside face of wall"), OHPanel);
    column(OHPanel)->addWidget(OutSideFaceEdit);

    RafterCutIJoistSelect = new QCheckBox(tr("Rafter Cut end of I-Joist"), this);
    middle->addWidget(RafterCutIJoistSelect);
    RafterCutPanel = panel(this, middle);
    WebReinforcementSelect = new QCheckBox(tr("Add Web Reinforcement"), RafterCutPanel);
    column(RafterCutPanel)->addWidget(WebReinforcementSelect);
    gbWebReinforcementMaterial = new QGroupBox(tr(" Web reinforcement material "), RafterCutPanel);
    auto* web = new QVBoxLayout(gbWebReinforcementMaterial);
    // Radio buttons with the same parent exclude each other, so these two form a set of their own
    // without a button group. Moving one to another parent would break the pair.
    rbDolvane = new QRadioButton(tr("Vesk rim"), gbWebReinforcementMaterial);
    rbOtherMaterial = new QRadioButton(tr("Other material"), gbWebReinforcementMaterial);
    ebWebReinforcementMaterial = new QLineEdit(gbWebReinforcementMaterial);
    web->addWidget(rbDolvane);
    web->addWidget(rbOtherMaterial);
    web->addWidget(ebWebReinforcementMaterial);
    column(RafterCutPanel)->addWidget(gbWebReinforcementMaterial);

    ConnectionsByOthersSelect = new QCheckBox(tr("Connection By Others"), this);
    middle->addWidget(ConnectionsByOthersSelect);
    ConnectionsByOthersPanel = panel(this, middle);
    // These three also exclude each other through their shared parent, separately from the web
    // reinforcement pair.
    EngineeringDetailsSelect = new QRadioButton(tr("As Per Engineering Specifications"), ConnectionsByOthersPanel);
    ArchitecturaDetialsSelect = new QRadioButton(tr("As Per Architectural Details"), ConnectionsByOthersPanel);
    OtherSelect = new QRadioButton(tr("Other"), ConnectionsByOthersPanel);
    OtherConnectionsEdit = new QLineEdit(ConnectionsByOthersPanel);
    for (QRadioButton* b : {EngineeringDetailsSelect, ArchitecturaDetialsSelect, OtherSelect})
        column(ConnectionsByOthersPanel)->addWidget(b);
    column(ConnectionsByOthersPanel)->addWidget(OtherConnectionsEdit);

    ButtIntoPanel = panel(this, middle);
    HangingBracketRequiredSelect = new QCheckBox(tr("Hanging Bracket required"), ButtIntoPanel);
    column(ButtIntoPanel)->addWidget(HangingBracketRequiredSelect);
    // A button group is not a widget and cannot be hidden. The box is therefore handed back
    // through the last argument, and showRules switches its visibility.
    SupplyBracketSelect = radioGroup(ButtIntoPanel, column(ButtIntoPanel), QString(),
                                     {tr("Supply Bracket"), tr("Bracket By Others")}, 2, &SupplyBracketBox);
    // Nested inside ButtIntoPanel, so it disappears with that panel whatever its own visibility
    // flag says.
    HangingBracketPanel = panel(ButtIntoPanel, column(ButtIntoPanel));
    HangBracketImage = new QLabel(HangingBracketPanel);
    HangBracketImage->setFixedSize(60, 60);
    // The picture is stretched to the full 60 by 60, without keeping its proportions.
    HangBracketImage->setScaledContents(true);
    SelectedLabel = new QLabel(HangingBracketPanel);
    SelectBracketBtn = new QPushButton(tr("Select Bracket"), HangingBracketPanel);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(HangBracketImage);
        row->addWidget(new QLabel(tr("Selected :"), HangingBracketPanel));
        row->addWidget(SelectedLabel, 1);
        row->addWidget(SelectBracketBtn);
        column(HangingBracketPanel)->addLayout(row);
    }
    // A child of HangingBracketPanel, so brackets for double joists can show only while the panel
    // for the single bracket does.
    DoubleJoistBracketPanel = panel(HangingBracketPanel, column(HangingBracketPanel));
    Label4 = new QLabel(tr("Brackets for double joists"), DoubleJoistBracketPanel);
    column(DoubleJoistBracketPanel)->addWidget(Label4);
    DoubleHangingImage = new QLabel(DoubleJoistBracketPanel);
    DoubleHangingImage->setFixedSize(60, 60);
    DoubleHangingImage->setScaledContents(true);
    DoubleSelectedLabel = new QLabel(DoubleJoistBracketPanel);
    DoubleSelectBracketBtn = new QPushButton(tr("Select Bracket"), DoubleJoistBracketPanel);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(DoubleHangingImage);
        row->addWidget(DoubleSelectedLabel, 1);
        row->addWidget(DoubleSelectBracketBtn);
        column(DoubleJoistBracketPanel)->addLayout(row);
    }
    BracketsByOtherPanel = panel(ButtIntoPanel, column(ButtIntoPanel));
    BracketNameEdit = new QLineEdit(BracketsByOtherPanel);
    labelled(BracketsByOtherPanel, column(BracketsByOtherPanel), new QLabel(tr("Bracket Name")), BracketNameEdit);
    // Kept as a member, unlike the label of the row above, because it has to be hidden together
    // with its field; a row layout has no visibility of its own.
    DoubleBracketOtherLabel = new QLabel(tr("Double Bracket Name"));
    DoubleBracketNameEdit = new QLineEdit(BracketsByOtherPanel);
    labelled(BracketsByOtherPanel, column(BracketsByOtherPanel), DoubleBracketOtherLabel, DoubleBracketNameEdit);
    middle->addStretch();

    BlockingPanel = panel(this, right);
    ApplyBlockingEdit = new QCheckBox(tr("Apply End Support Blocking"), BlockingPanel);
    column(BlockingPanel)->addWidget(ApplyBlockingEdit);
    // Starts without choices because the material names come from the rules, which are not open
    // yet. They are filled in after Open().
    BlockingMaterialEdit = radioGroup(BlockingPanel, column(BlockingPanel), tr("Blocking Material"), {}, 1,
                                      &BlockingMaterialBox);
    SelectBlockingMaterial1 = new TKELVRAWrapButton(tr("Select Blocking Material"), BlockingPanel);
    column(BlockingPanel)->addWidget(SelectBlockingMaterial1);
    NumberOfBlockingLabel = new QLabel(tr("Number of"));
    NumberOfBlockingEdit = spin(BlockingPanel, 1, 2);
    labelled(BlockingPanel, column(BlockingPanel), NumberOfBlockingLabel, NumberOfBlockingEdit);
    ApplyBolckingAt1800Edit = radioGroup(BlockingPanel, column(BlockingPanel), tr("Apply Blocking At"),
                                         {tr("Every Joist"), tr("Every 2nd Joist"), tr("1800 c/c.")}, 1,
                                         &ApplyBolckingAt1800Box);
    EndOHBlockingPanel = panel(this, right);
    EndOHBlockingSelect = new QCheckBox(tr("Apply End Overhang Blocking"), EndOHBlockingPanel);
    column(EndOHBlockingPanel)->addWidget(EndOHBlockingSelect);
    EndOHBlockingMaterialEdit = radioGroup(EndOHBlockingPanel, column(EndOHBlockingPanel), tr("Blocking Material"),
                                           {}, 1, &EndOHBlockingMaterialBox);
    EndOHSelectBlockingMaterial = new QPushButton(tr("Select Blocking Material"), EndOHBlockingPanel);
    column(EndOHBlockingPanel)->addWidget(EndOHSelectBlockingMaterial);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    // Enter then presses OK unless another button has the focus.
    OKBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    top->addLayout(buttons);

    // Has to come before the next three calls, which read what the rules hold: the material names
    // first, then the complete state.
    m_rules.Open();
    // The buttons must exist before showRules, since check() looks them up by id and would
    // otherwise leave the group with nothing selected.
    setRadioItems(BlockingMaterialBox, BlockingMaterialEdit, m_rules.BlockingMaterialItems, 1);
    setRadioItems(EndOHBlockingMaterialBox, EndOHBlockingMaterialEdit, m_rules.BlockingMaterialItems, 1);
    showRules();

    // Builds a slot around one rules handler, so every connected control goes through the same
    // three steps. The handler is captured by value and stays valid after this constructor
    // returns.
    const auto changed = [this](void (EndSupportRules::*event)()) {
        return [this, event] {
            // Spin boxes emit valueChanged for setValue too. Suppose a handler changed both the
            // overhang distance and the outside face tick: showRules sets the distance first, and
            // without this guard the signal would make takeControls read the old tick back over
            // the new one.
            if (m_showing)
                return;
            // The handler must see what the user just entered, and showRules afterwards displays
            // whatever else it changed.
            takeControls();
            (m_rules.*event)();
            showRules();
        };
    };
    // Click signals come only from the user, not from setChecked. The text fields, the web
    // material pair, the blocking count and the blocking interval have no connection; their values
    // reach the rules at the next takeControls.
    connect(BearLengthSelect, &QButtonGroup::idClicked, this, changed(&EndSupportRules::BearLengthSelectClick));
    connect(Overhangedit, &QCheckBox::clicked, this, changed(&EndSupportRules::OverhangeditClick));
    connect(OutSideFaceEdit, &QCheckBox::clicked, this, changed(&EndSupportRules::OutSideFaceEditClick));
    connect(OHDistEdit, &QSpinBox::valueChanged, this, changed(&EndSupportRules::OHDistEditChange));
    connect(ButtIntoEdit, &QCheckBox::clicked, this, changed(&EndSupportRules::ButtIntoEditClick));
    // Spin boxes report while the user types, so entering 120 can run the handler for 1, 12 and
    // 120. It has to cope with such partial values.
    connect(BearLengthEdit, &QSpinBox::valueChanged, this, changed(&EndSupportRules::BearLengthEditChange));
    connect(SpecificBearingLengthEdit, &QSpinBox::valueChanged, this,
            changed(&EndSupportRules::SpecificBearingLengthEditChange));
    connect(RafterCutIJoistSelect, &QCheckBox::clicked, this, changed(&EndSupportRules::RafterCutIJoistSelectClick));
    connect(WebReinforcementSelect, &QCheckBox::clicked, this,
            changed(&EndSupportRules::WebReinforcementSelectClick));
    connect(ConnectionsByOthersSelect, &QCheckBox::clicked, this,
            changed(&EndSupportRules::ConnectionsByOthersSelectClick));
    connect(HangingBracketRequiredSelect, &QCheckBox::clicked, this,
            changed(&EndSupportRules::HangingBracketRequiredSelectClick));
    connect(SupplyBracketSelect, &QButtonGroup::idClicked, this, changed(&EndSupportRules::SupplyBracketSelectClick));
    // One handler serves all three; takeControls has already turned the chosen button into
    // ConnectionType.
    for (QRadioButton* b : {EngineeringDetailsSelect, ArchitecturaDetialsSelect, OtherSelect})
        connect(b, &QRadioButton::clicked, this, changed(&EndSupportRules::ConnectionTypeClick));
    connect(ApplyBlockingEdit, &QCheckBox::clicked, this, changed(&EndSupportRules::ApplyBlockingEditClick));
    connect(BlockingMaterialEdit, &QButtonGroup::idClicked, this, changed(&EndSupportRules::BlockingMaterialEditClick));
    connect(EndOHBlockingSelect, &QCheckBox::clicked, this, changed(&EndSupportRules::EndOHBlockingSelectClick));
    connect(EndOHBlockingMaterialEdit, &QButtonGroup::idClicked, this,
            changed(&EndSupportRules::EndOHBlockingMaterialEditClick));
    connect(SelectBlockingMaterial1, &QPushButton::clicked, this, [this] { selectBlockingMaterial(false); });
    connect(EndOHSelectBlockingMaterial, &QPushButton::clicked, this, [this] { selectBlockingMaterial(true); });
    connect(SelectBracketBtn, &QPushButton::clicked, this, [this] { selectBracket(false); });
    connect(DoubleSelectBracketBtn, &QPushButton::clicked, this, [this] { selectBracket(true); });
    // The answer to selectBracket arrives here, for the single and the double bracket alike.
    connect(&m_rules.selector(), &SuiteProgramHandOver::Finished, this, &TEndSupportDlg::selectorFinished);
    connect(OKBtn, &QPushButton::clicked, this, &TEndSupportDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TEndSupportDlg::reject);
}

TEndSupportDlg::~TEndSupportDlg() = default;

// Writes the complete rules state to the controls, whichever field changed. A new control needs a
// line here and one in takeControls; with only one of them, its value would be lost or never
// shown.
void TEndSupportDlg::showRules()
{
    // Must be cleared again on every path. A return before the end would leave it set, and the
    // connected handlers would then ignore the user.
    m_showing = true;
    const EndSupportRules& r = m_rules;
    setWindowTitle(r.Caption);
    Panel1->setVisible(r.Panel1Visible);
    check(BearLengthSelect, r.BearLengthSelect);
    SpecificBearingLengthPanel->setVisible(r.SpecificBearingLengthPanelVisible);
    SpecificBearingLengthEdit->setValue(r.SpecificBearingLengthEdit);

    Overhangedit->setText(r.OverhangeditCaption);
    Overhangedit->setVisible(r.OverhangeditVisible);
    Overhangedit->setChecked(r.Overhangedit);
    OHPanel->setVisible(r.OHPanelVisible);
    OHDistLabel->setText(r.OHDistLabel);
    OHDistEdit->setValue(r.OHDistEdit);
    OutSideFaceEdit->setVisible(r.OutSideFaceEditVisible);
    OutSideFaceEdit->setChecked(r.OutSideFaceEdit);

    RafterCutIJoistSelect->setVisible(r.RafterCutIJoistSelectVisible);
    RafterCutIJoistSelect->setChecked(r.RafterCutIJoistSelect);
    RafterCutPanel->setVisible(r.RafterCutPanelVisible);
    WebReinforcementSelect->setChecked(r.WebReinforcementSelect);
    (r.rbDolvane ? rbDolvane : rbOtherMaterial)->setChecked(true);
    ebWebReinforcementMaterial->setText(r.ebWebReinforcementMaterial);

    ConnectionsByOthersSelect->setChecked(r.ConnectionsByOthersSelect);
    ConnectionsByOthersPanel->setVisible(r.ConnectionsByOthersPanelVisible);
    // Exactly one of these should be true. Unchecking the current button of such a set has no
    // effect; it is released when another is checked, so the order of the three calls does not
    // matter.
    EngineeringDetailsSelect->setChecked(r.ConnectionType == EngineeringSpecification);
    ArchitecturaDetialsSelect->setChecked(r.ConnectionType == ArchitecturalDetails);
    OtherSelect->setChecked(r.ConnectionType == OtherDescription);
    OtherConnectionsEdit->setVisible(r.OtherConnectionsEditVisible);
    OtherConnectionsEdit->setText(r.OtherConnectionsEdit);

    Panel2->setVisible(r.Panel2Visible);
    ButtIntoEdit->setChecked(r.ButtIntoEdit);
    BearLengthEdit->setEnabled(r.BearLengthEditEnabled);
    BearLengthEdit->setValue(r.BearLengthEdit);

    ButtIntoPanel->setVisible(r.ButtIntoPanelVisible);
    HangingBracketRequiredSelect->setChecked(r.HangingBracketRequiredSelect);
    SupplyBracketBox->setVisible(r.SupplyBracketSelectVisible);
    check(SupplyBracketSelect, r.SupplyBracketSelect);
    HangingBracketPanel->setVisible(r.HangingBracketPanelVisible);
    SelectedLabel->setText(r.SelectedLabel);
    // Runs after every change, so the last loaded file name is remembered per image to avoid
    // reading the same file again.
    showPicture(HangBracketImage, r.HangBracketPicture, m_hangShown);
    DoubleJoistBracketPanel->setVisible(r.DoubleControlsVisible);
    DoubleSelectedLabel->setText(r.DoubleSelectedLabel);
    showPicture(DoubleHangingImage, r.DoubleHangingPicture, m_doubleShown);
    Label4->setText(r.Label4);
    BracketsByOtherPanel->setVisible(r.BracketsByOtherPanelVisible);
    BracketNameEdit->setText(r.BracketNameEdit);
    // Uses the same flag as DoubleJoistBracketPanel, so the fields for double joists follow one
    // rule whether the bracket is supplied or comes from others.
    DoubleBracketOtherLabel->setVisible(r.DoubleControlsVisible);
    DoubleBracketNameEdit->setVisible(r.DoubleControlsVisible);
    DoubleBracketNameEdit->setText(r.DoubleBracketNameEdit);

    BlockingPanel->setVisible(r.BlockingPanelVisible);
    ApplyBlockingEdit->setChecked(r.ApplyBlockingEdit);
    BlockingMaterialBox->setVisible(r.BlockingControlsVisible);
    check(BlockingMaterialEdit, r.BlockingMaterialEdit);
    SelectBlockingMaterial1->setVisible(r.SelectBlockingMaterial1Visible);
    NumberOfBlockingLabel->setVisible(r.BlockingControlsVisible);
    NumberOfBlockingEdit->setVisible(r.BlockingControlsVisible);
    NumberOfBlockingEdit->setValue(r.NumberOfBlockingEdit);
    ApplyBolckingAt1800Box->setVisible(r.BlockingControlsVisible);
    check(ApplyBolckingAt1800Edit, r.ApplyBolckingAt1800Edit);

    EndOHBlockingPanel->setVisible(r.EndOHBlockingPanelVisible);
    EndOHBlockingSelect->setText(r.EndOHBlockingCaption);
    EndOHBlockingSelect->setChecked(r.EndOHBlockingSelect);
    EndOHBlockingMaterialBox->setVisible(r.EndOHBlockingControlsVisible);
    check(EndOHBlockingMaterialEdit, r.EndOHBlockingMaterialEdit);
    EndOHSelectBlockingMaterial->setVisible(r.EndOHSelectBlockingMaterialVisible);
    m_showing = false;
    // Drawn last, from the rules and not from the controls.
    drawPicture();
}

// The reverse of showRules. Hidden controls are read as well, so their values survive the round
// trip and are there again when their panel returns. A group with no selection yields -1, which
// check() turns back into no selection.
void TEndSupportDlg::takeControls()
{
    EndSupportRules& r = m_rules;
    r.BearLengthSelect = BearLengthSelect->checkedId();
    r.SpecificBearingLengthEdit = SpecificBearingLengthEdit->value();
    r.Overhangedit = Overhangedit->isChecked();
    r.OHDistEdit = OHDistEdit->value();
    r.OutSideFaceEdit = OutSideFaceEdit->isChecked();
    r.RafterCutIJoistSelect = RafterCutIJoistSelect->isChecked();
    r.WebReinforcementSelect = WebReinforcementSelect->isChecked();
    r.rbDolvane = rbDolvane->isChecked();
    r.ebWebReinforcementMaterial = ebWebReinforcementMaterial->text();
    r.ConnectionsByOthersSelect = ConnectionsByOthersSelect->isChecked();
    // With none of the three selected, this settles on the engineering specification.
    r.ConnectionType = ArchitecturaDetialsSelect->isChecked() ? ArchitecturalDetails
                       : OtherSelect->isChecked()             ? OtherDescription
                                                              : EngineeringSpecification;
    r.OtherConnectionsEdit = OtherConnectionsEdit->text();
    r.ButtIntoEdit = ButtIntoEdit->isChecked();
    r.BearLengthEdit = BearLengthEdit->value();
    r.HangingBracketRequiredSelect = HangingBracketRequiredSelect->isChecked();
    r.SupplyBracketSelect = SupplyBracketSelect->checkedId();
    r.BracketNameEdit = BracketNameEdit->text();
    r.DoubleBracketNameEdit = DoubleBracketNameEdit->text();
    r.ApplyBlockingEdit = ApplyBlockingEdit->isChecked();
    r.BlockingMaterialEdit = BlockingMaterialEdit->checkedId();
    r.NumberOfBlockingEdit = NumberOfBlockingEdit->value();
    r.ApplyBolckingAt1800Edit = ApplyBolckingAt1800Edit->checkedId();
    r.EndOHBlockingSelect = EndOHBlockingSelect->isChecked();
    r.EndOHBlockingMaterialEdit = EndOHBlockingMaterialEdit->checkedId();
}

void TEndSupportDlg::drawPicture()
{
    // A new pixmap has undefined content, so DrawPicture has to paint the whole area, background
    // included.
    QPixmap picture(PictureWidth, PictureHeight);
    {
        // The inner block ends the painting before the pixmap is handed to the label. The canvas
        // is destroyed first, then the painter it uses.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        KXPainterCanvas canvas(&picture, &painter);
        m_rules.DrawPicture(canvas, PictureWidth, PictureHeight);
    }
    BearCanvas->setPixmap(picture);
}

// Shown is the caller's record of the file now in Image. It changes only after a successful load,
// so a file that failed is tried again next time. An empty name keeps the present picture: after
// A, then an empty name, then A again, nothing is reloaded.
void TEndSupportDlg::showPicture(QLabel* Image, const QString& File, QString& Shown)
{
    if (File.isEmpty() || File == Shown)
        return;
    // a file that is no picture leaves the image as it was
    QPixmap picture;
    if (!picture.load(File))
        return;
    Image->setPixmap(picture);
    Shown = File;
}

void TEndSupportDlg::selectBracket(bool Double)
{
    // The later answer ends in showRules, which would overwrite anything typed but not yet stored
    // in the rules.
    takeControls();
    // Locked before the call, so that an answer arriving during it can still unlock the dialog. A
    // false result unlocks it at once; otherwise selectorFinished does.
    setEnabled(false);
    if (!m_rules.SelectBracket(Double))
        setEnabled(true);
}

// Runs whether or not a bracket was chosen; the rules are told which. Unlocking comes first, so
// the dialog is usable again in both cases.
void TEndSupportDlg::selectorFinished(bool Answered)
{
    setEnabled(true);
    m_rules.SelectorFinished(Answered);
    showRules();
}

void TEndSupportDlg::selectBlockingMaterial(bool OverhangEnd)
{
    // The nested dialog works on this local set of values, and the rules receive it only after OK.
    // Cancelling leaves the stored material unchanged.
    BlockingMaterialValues v = m_rules.BlockingMaterial(OverhangEnd);
    // The client data is dereferenced below, so without it the button does nothing.
    if (!m_in.Client)
        return;
    if (ShowBlockingMaterialDlg(this, m_in.SystemPath, m_in.TimberListName, m_in.DataBasePath,
                                m_in.SharedDataBasePath, *m_in.Client, true, v.material, v.grade, v.depth, v.width,
                                v.treated, v.treatmentClass))
        m_rules.PutBlockingMaterial(OverhangEnd, v);
}

// Stores the input, lets the rules judge it, and closes only if they agree. Otherwise the dialog
// stays open with the focus on the control the rules named.
void TEndSupportDlg::accept()
{
    takeControls();
    EndSupportRules::Focus focus = EndSupportRules::Focus::None;
    const bool ok = m_rules.Ok(&focus);
    // Comes before the focus is set, because Ok may have changed what is visible and a hidden
    // control cannot take the focus.
    showRules();
    if (!ok) {
        QWidget* control = nullptr;
        switch (focus) {
        case EndSupportRules::Focus::BracketName: control = BracketNameEdit; break;
        case EndSupportRules::Focus::DoubleBracketName: control = DoubleBracketNameEdit; break;
        // The group itself cannot take the focus, so its first button does. button(0) is null if
        // the group has no such button, and the check below then leaves the focus where it was.
        case EndSupportRules::Focus::BlockingMaterial: control = BlockingMaterialEdit->button(0); break;
        case EndSupportRules::Focus::EndOHBlockingMaterial: control = EndOHBlockingMaterialEdit->button(0); break;
        case EndSupportRules::Focus::SelectBlockingMaterial: control = SelectBlockingMaterial1; break;
        case EndSupportRules::Focus::EndOHSelectBlockingMaterial: control = EndOHSelectBlockingMaterial; break;
        case EndSupportRules::Focus::None: break;
        }
        if (control)
            control->setFocus();
        return;
    }
    QDialog::accept();
}

bool ShowEndSupportDlg(QWidget* Parent, const EndSupportInputs& Inputs)
{
    TEndSupportDlg dialog(Inputs, Parent);
    return dialog.exec() == QDialog::Accepted;
}

// Packs the separate arguments into one EndSupportInputs and passes it to the overload above.
bool ShowEndSupportDlg(QWidget* Parent, bool Left, bool IJoist, int Floor, int BearingMark, int MemberMark,
                       int MemberDepth, int MemberWidth, double ReactUp, double ReactDown, const QString& SystemPath,
                       const QString& DataBasePath, const QString& SharedDataBasePath, const QString& TimberListName,
                       const QString& LastFilePath, const QString& LastFileName, const QString& Timber,
                       const QString& Grade, const QString& Size, int JoistSpacing, TTakeoffData& TakeoffData,
                       TLumoraClientdata& ClientData, int MaximumBearingLength)
{
    EndSupportInputs in;
    in.Left = Left;
    in.IJoist = IJoist;
    in.Floor = Floor;
    in.BearingMark = BearingMark;
    in.MemberMark = MemberMark;
    in.MemberDepth = MemberDepth;
    in.MemberWidth = MemberWidth;
    in.ReactUp = ReactUp;
    in.ReactDown = ReactDown;
    in.SystemPath = SystemPath;
    in.DataBasePath = DataBasePath;
    in.SharedDataBasePath = SharedDataBasePath;
    in.TimberListName = TimberListName;
    in.LastFilePath = LastFilePath;
    in.LastFileName = LastFileName;
    in.Timber = Timber;
    in.Grade = Grade;
    in.Size = Size;
    in.JoistSpacing = JoistSpacing;
    // The job and client data are passed by address, not copied. That holds because the call
    // returns only after the dialog has closed.
    in.Job = &TakeoffData;
    // Never null on this route; the null check in selectBlockingMaterial matters for callers who
    // fill in EndSupportInputs themselves.
    in.Client = &ClientData;
    in.MaximumBearingLength = MaximumBearingLength;
    return ShowEndSupportDlg(Parent, in);
}
