/*
 * Shows the support conditions held by a rules object and redraws a preview after each handled
 * change. Such a change runs one fixed cycle: takeControls copies the controls into the rules, the
 * matching rules handler runs, showRules writes the outcome back and drawPicture paints it. A flag
 * set while showRules works keeps its own writes from starting the cycle again. OK reads the
 * controls once more and calls Store, whereas leaving any other way calls Cancel on the rules.
 */
#include "takeoff/dialogs/TParallelSupportDlg.h"

#include "takeoff/dialogs/RadioGroups.h"

#include "core/controls/TKELVRAWrapButton.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/TBlockingMaterialDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>


TParallelSupportDlg::TParallelSupportDlg(const ParallelSupportInputs& Inputs, QWidget* parent)
    : QDialog(parent)
    , m_in(Inputs)
    , m_rules(Inputs)
{
    setWindowTitle(tr("Parallel Support Conditions"));
    resize(343, 384);
    auto* layout = new QVBoxLayout(this);

    Panel1 = new QFrame(this);
    auto* panel = new QVBoxLayout(Panel1);
    PlaceJoist = new QCheckBox(Panel1);
    panel->addWidget(PlaceJoist);
    auto* number = new QHBoxLayout;
    Label4 = new QLabel(Panel1);
    NumJoistsEdit = new QSpinBox(Panel1);
    NumJoistsEdit->setRange(1, 2);
    number->addWidget(Label4);
    number->addWidget(NumJoistsEdit);
    panel->addLayout(number);
    JoistAlignmentEdit = RadioGroups::radioGroup(Panel1, panel, tr("Align from"),
                                                 {tr("Internal"), tr("External"), tr("Next to")}, 2);
    MaterialToUseEdit =
        RadioGroups::radioGroup(Panel1, panel, tr("Material To Use"), {tr("Current"), tr("Other")}, 2);
    SelectMaterial1 = new TKELVRAWrapButton(tr("Select Material"), Panel1);
    panel->addWidget(SelectMaterial1);
    layout->addWidget(Panel1);

    SetJoistsOutFromWallEdit = new QCheckBox(tr("Set Joist out from this element"), this);
    layout->addWidget(SetJoistsOutFromWallEdit);
    FirstJoistPanel = new QFrame(this);
    auto* first = new QVBoxLayout(FirstJoistPanel);
    auto* located = new QHBoxLayout;
    Label1 = new QLabel(FirstJoistPanel);
    located->addWidget(Label1);
    located->addWidget(new QLabel(tr("located at"), FirstJoistPanel));
    first->addLayout(located);
    auto* distance = new QHBoxLayout;
    HalfJoistEdit = new QCheckBox(FirstJoistPanel);
    FirstJoistSpacingEdit = new QDoubleSpinBox(FirstJoistPanel);
    // a distance without bounds, its decimals as typed
    FirstJoistSpacingEdit->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    FirstJoistSpacingEdit->setDecimals(3);
    distance->addWidget(HalfJoistEdit);
    distance->addWidget(new QLabel(tr("or other distance"), FirstJoistPanel));
    distance->addWidget(FirstJoistSpacingEdit);
    first->addLayout(distance);
    FirstJoistAlignEdit = RadioGroups::radioGroup(FirstJoistPanel, first, tr("Aligned From"),
                                                  {tr("Inside"), tr("Centre"), tr("Outside")}, 2);
    layout->addWidget(FirstJoistPanel);

    Image1 = new QLabel(this);
    Image1->setFixedSize(PictureWidth, PictureHeight);
    layout->addWidget(Image1);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    OKBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Open comes before the first showRules and drawPicture, which both read the rules. The
    // signals are connected further down, so this first filling starts no handler.
    m_rules.Open();
    showRules();
    drawPicture();

    // Builds the slot for a given rules handler, so that each control shares the same cycle and
    // differs just in the handler named. The returned lambda keeps its own copies of the dialog
    // pointer and the handler, so it stays valid after the constructor ends.
    const auto changed = [this](void (ParallelSupportRules::*event)()) {
        return [this, event] {
            if (m_showing)
                return;
            // All controls are copied, not just the one that changed, since the handler may look
            // at the whole state. It must run before the handler, or the handler would work on the
            // values from before the change.
            takeControls();
            (m_rules.*event)();
            showRules();
            drawPicture();
        };
    };
    // The check boxes and radio groups use the clicked signals, which Qt sends for user actions
    // but not for setChecked. The joist number has only valueChanged, which setValue also raises,
    // and that is where m_showing matters.
    connect(PlaceJoist, &QCheckBox::clicked, this, changed(&ParallelSupportRules::PlaceJoistClick));
    connect(NumJoistsEdit, &QSpinBox::valueChanged, this, changed(&ParallelSupportRules::JoistLayoutChange));
    connect(JoistAlignmentEdit, &QButtonGroup::idClicked, this, changed(&ParallelSupportRules::JoistLayoutChange));
    connect(HalfJoistEdit, &QCheckBox::clicked, this, changed(&ParallelSupportRules::JoistLayoutChange));
    connect(FirstJoistAlignEdit, &QButtonGroup::idClicked, this, changed(&ParallelSupportRules::JoistLayoutChange));
    // Sent on Enter or when the field loses focus, so a half-typed distance does not lay the
    // joists out.
    connect(FirstJoistSpacingEdit, &QDoubleSpinBox::editingFinished, this,
            changed(&ParallelSupportRules::JoistLayoutChange));
    connect(SetJoistsOutFromWallEdit, &QCheckBox::clicked, this,
            changed(&ParallelSupportRules::SetJoistsOutFromWallClick));
    connect(MaterialToUseEdit, &QButtonGroup::idClicked, this, changed(&ParallelSupportRules::MaterialToUseClick));
    connect(SelectMaterial1, &QPushButton::clicked, this, [this] { SelectMaterial1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &TParallelSupportDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TParallelSupportDlg::reject);
}

void TParallelSupportDlg::showRules()
{
    // Raised for the whole refill: a handler started halfway would call takeControls and overwrite
    // rules values that are not on screen yet.
    m_showing = true;
    const ParallelSupportRules& r = m_rules;
    Panel1->setVisible(r.Panel1Visible);
    PlaceJoist->setText(r.PlaceJoistCaption());
    Label4->setText(r.NumberCaption());
    Label1->setText(r.FirstJoistCaption());
    HalfJoistEdit->setText(r.HalfJoistCaption());
    PlaceJoist->setChecked(r.PlaceJoist);
    NumJoistsEdit->setValue(r.NumJoists);
    NumJoistsEdit->setEnabled(r.NumJoistsEnabled);
    for (QAbstractButton* b : JoistAlignmentEdit->buttons())
        b->setEnabled(r.NumJoistsEnabled);
    // The rules value must be an id present in the group, because button() returns null for an
    // unknown id. Ticking one button clears the others of the group.
    JoistAlignmentEdit->button(r.JoistAlignment)->setChecked(true);
    // Id 0 stands for the current material and id 1 for another one; takeControls reads it back by
    // the same mapping.
    MaterialToUseEdit->button(r.CurrentMaterial ? 0 : 1)->setChecked(true);
    SelectMaterial1->setVisible(r.SelectMaterialVisible);
    FirstJoistPanel->setVisible(r.FirstJoistPanelVisible);
    SetJoistsOutFromWallEdit->setChecked(r.SetJoistsOutFromWall);
    HalfJoistEdit->setChecked(r.HalfJoist);
    HalfJoistEdit->setEnabled(r.FirstJoistDetailsEnabled);
    FirstJoistSpacingEdit->setValue(r.FirstJoistSpacing);
    FirstJoistSpacingEdit->setEnabled(r.FirstJoistSpacingEnabled);
    FirstJoistAlignEdit->button(r.FirstJoistAlignment)->setChecked(true);
    for (QAbstractButton* b : FirstJoistAlignEdit->buttons())
        b->setEnabled(r.FirstJoistDetailsEnabled);
    m_showing = false;
}

// The reverse of showRules for the values a user can edit. Visibility, enabled states and captions
// belong to the rules and are not read back, so a new editable value needs a line in both methods.
void TParallelSupportDlg::takeControls()
{
    ParallelSupportRules& r = m_rules;
    r.PlaceJoist = PlaceJoist->isChecked();
    r.NumJoists = NumJoistsEdit->value();
    r.JoistAlignment = JoistAlignmentEdit->checkedId();
    r.CurrentMaterial = MaterialToUseEdit->checkedId() == 0;
    r.SetJoistsOutFromWall = SetJoistsOutFromWallEdit->isChecked();
    r.HalfJoist = HalfJoistEdit->isChecked();
    r.FirstJoistSpacing = FirstJoistSpacingEdit->value();
    r.FirstJoistAlignment = FirstJoistAlignEdit->checkedId();
}

void TParallelSupportDlg::drawPicture()
{
    QPixmap picture(PictureWidth, PictureHeight);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while it is being painted on. A new pixmap has undefined content,
        // so the background too comes from DrawPicture.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        KXPainterCanvas canvas(&picture, &painter);
        m_rules.DrawPicture(canvas, PictureWidth, PictureHeight);
    }
    Image1->setPixmap(picture);
}

void TParallelSupportDlg::SelectMaterial1Click()
{
    // The material dialog works on this local set of values, which goes back to the rules only
    // when that dialog returns true. Without a client it is not opened at all.
    BlockingMaterialValues v = m_rules.BoundaryMaterial();
    if (!m_in.Client)
        return;
    if (ShowBlockingMaterialDlg(this, m_in.SystemPath, m_in.TimberListName, m_in.DataBasePath,
                                m_in.SharedDataBasePath, *m_in.Client, false, v.material, v.grade, v.depth, v.width,
                                v.treated, v.treatmentClass))
        m_rules.PutBoundaryMaterial(v);
}

void TParallelSupportDlg::accept()
{
    // Store must see what is on screen, including an edit that has not run a handler, so the
    // controls are read first.
    takeControls();
    m_rules.Store();
    QDialog::accept();
}

void TParallelSupportDlg::reject()
{
    // Escape and the window's close button also end up here in Qt, so the rules' Cancel runs for
    // those as well as for the Cancel button.
    m_rules.Cancel();
    QDialog::reject();
}

bool ShowParallelSupportDlg(QWidget* Parent, const ParallelSupportInputs& Inputs)
{
    TParallelSupportDlg dialog(Inputs, Parent);
    return dialog.exec() == QDialog::Accepted;
}
