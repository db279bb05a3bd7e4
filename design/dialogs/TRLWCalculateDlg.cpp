/*
 * Works out the wall values of a roof from its type, span, pitch and eaves, and returns the ones
 * the user accepts as texts in Results. Every input change leads to recalculate(), which resets
 * the outputs, redraws the sketch and fills the wall labels and m_walls. With one variable each
 * wall has its own accept button; with several, each wall gets a variable and a single button
 * takes them all. Accepting also stores the inputs with the mark, and the next opening starts from
 * them.
 */
#include "design/dialogs/TRLWCalculateDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/RealToInt.h"
#include "design/dialogs/RoofSketch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

using namespace RLWCalculateRules;

namespace {

// With keyboard tracking off, typing reports one value when the entry is finished, not one for
// each digit; typing 4500 does not pass through 4, 45 and 450.
QSpinBox* lengthEdit(QWidget* parent, int minimum, int maximum)
{
    auto* edit = new QSpinBox(parent);
    edit->setRange(minimum, maximum);
    edit->setKeyboardTracking(false);
    return edit;
}

} // namespace

// DesignData and Results are kept by reference and must outlive the dialog. Results is emptied at
// once, so after a cancel the caller finds an empty list, not the one it passed in.
TRLWCalculateDlg::TRLWCalculateDlg(QWidget* Parent, TDesignData& DesignData, const QStringList& Variables,
                                   QStringList& Results)
    : QDialog(Parent)
    , m_design(DesignData)
    , m_variables(Variables)
    , m_results(Results)
    , m_sketch(420, 260, QImage::Format_RGB32)
{
    // the results are the answer of this run only
    m_results.clear();
    setWindowTitle(QStringLiteral("RLW Calculator"));
    auto* top = new QHBoxLayout(this);
    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(PanelGap);
    top->addLayout(inputs);

    auto* roofGroup = new QGroupBox(QStringLiteral("Select Roof Type"), this);
    auto* roofLayout = new QVBoxLayout(roofGroup);
    SelRoofTypeEdit = new QComboBox(roofGroup);
    SelRoofTypeEdit->addItems(RoofTypeItems());
    roofLayout->addWidget(SelRoofTypeEdit);
    inputs->addWidget(roofGroup);

    NonCouplePanel = new QFrame(this);
    auto* nonCouple = new QVBoxLayout(NonCouplePanel);
    NonCoupleSelect = new QComboBox(NonCouplePanel);
    NonCoupleSelect->addItems(NonCoupleItems());
    nonCouple->addWidget(NonCoupleSelect);
    inputs->addWidget(NonCouplePanel);

    CombinationPanel = new QFrame(this);
    auto* combination = new QVBoxLayout(CombinationPanel);
    CombinationSelect = new QComboBox(CombinationPanel);
    CombinationSelect->addItems(CombinationItems());
    combination->addWidget(CombinationSelect);
    inputs->addWidget(CombinationPanel);

    CoupleRoofPanel = new QFrame(this);
    auto* couple = new QGridLayout(CoupleRoofPanel);
    couple->addWidget(new QLabel(QStringLiteral("Number of Under Purlins"), CoupleRoofPanel), 0, 0);
    NoUnderPurlinEdit = lengthEdit(CoupleRoofPanel, 0, MaxUnderPurlins);
    couple->addWidget(NoUnderPurlinEdit, 0, 1);
    IsRidgeStructedSelect = new QCheckBox(QStringLiteral("Is ridge struted"), CoupleRoofPanel);
    couple->addWidget(IsRidgeStructedSelect, 1, 0, 1, 2);
    inputs->addWidget(CoupleRoofPanel);

    auto* sizes = new QGridLayout;
    SpanEdit = lengthEdit(this, 0, MaxSpan);
    PitchEdit = new QDoubleSpinBox(this);
    PitchEdit->setRange(MinPitch, MaxPitch);
    PitchEdit->setDecimals(1);
    PitchEdit->setKeyboardTracking(false);
    // Unlike the span, an eave may be negative.
    LHEaveEdit = lengthEdit(this, -1000000, 1000000);
    RHEaveEdit = lengthEdit(this, -1000000, 1000000);
    RHEaveLabel = new QLabel(QStringLiteral("RH Eave (mm)"), this);
    sizes->addWidget(new QLabel(QStringLiteral("Span (mm)"), this), 0, 0);
    sizes->addWidget(SpanEdit, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("Pitch (Degrees)"), this), 1, 0);
    sizes->addWidget(PitchEdit, 1, 1);
    sizes->addWidget(new QLabel(QStringLiteral("LH Eave (mm)"), this), 2, 0);
    sizes->addWidget(LHEaveEdit, 2, 1);
    sizes->addWidget(RHEaveLabel, 3, 0);
    sizes->addWidget(RHEaveEdit, 3, 1);
    inputs->addLayout(sizes);
    inputs->addStretch();

    auto* right = new QVBoxLayout;
    top->addLayout(right);
    BuildingImage = new QLabel(this);
    // The label has the size of the sketch, so the picture shows unscaled.
    BuildingImage->setFixedSize(m_sketch.size());
    right->addWidget(BuildingImage);

    auto* walls = new QGridLayout;
    WallALabel = new QLabel(QStringLiteral("0"), this);
    WallBLabel = new QLabel(QStringLiteral("0"), this);
    WallCLabel = new QLabel(QStringLiteral("0"), this);
    Label7 = new QLabel(QStringLiteral(" Wall C"), this);
    AcceptWallABtn = new QPushButton(QStringLiteral("Accept Wall A"), this);
    AcceptWallBBtn = new QPushButton(QStringLiteral("Accept Wall B"), this);
    AcceptWallCBtn = new QPushButton(QStringLiteral("Accept Wall C"), this);
    WallAVariableSelect = new QComboBox(this);
    WallBVariableSelect = new QComboBox(this);
    WallCVariableSelect = new QComboBox(this);
    walls->addWidget(new QLabel(QStringLiteral(" Wall A"), this), 0, 0);
    walls->addWidget(WallALabel, 0, 1);
    walls->addWidget(AcceptWallABtn, 0, 2);
    walls->addWidget(WallAVariableSelect, 0, 3);
    walls->addWidget(new QLabel(QStringLiteral(" Wall B"), this), 1, 0);
    walls->addWidget(WallBLabel, 1, 1);
    walls->addWidget(AcceptWallBBtn, 1, 2);
    walls->addWidget(WallBVariableSelect, 1, 3);
    walls->addWidget(Label7, 2, 0);
    walls->addWidget(WallCLabel, 2, 1);
    walls->addWidget(AcceptWallCBtn, 2, 2);
    walls->addWidget(WallCVariableSelect, 2, 3);
    right->addLayout(walls);
    auto* buttons = new QHBoxLayout;
    AcceptBtn = new QPushButton(QStringLiteral("Accept "), this);
    CanvelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(AcceptBtn);
    buttons->addWidget(CanvelBtn);
    right->addLayout(buttons);

    // the inputs as the mark last stored them
    const RLWSettings s = LoadRLWSettings(DesignData);
    // A stored index outside the list is pulled to its nearest end: 7 selects entry 3, and -1
    // entry 0.
    SelRoofTypeEdit->setCurrentIndex(qBound(0, s.RLWSelRoofType, 3));
    NonCoupleSelect->setCurrentIndex(qBound(0, s.RLWNonCouple, 1));
    CombinationSelect->setCurrentIndex(qBound(0, s.RLWCombination, 2));
    NoUnderPurlinEdit->setValue(s.RLWNoUnderPurlin);
    IsRidgeStructedSelect->setChecked(s.RLWRidgeStruted);
    // Lengths are stored as real numbers but edited as whole millimetres, so a stored fraction is
    // rounded off here and is gone once the inputs are stored again. setValue() also clamps to the
    // range of the edit.
    SpanEdit->setValue(RealToInt::roundHalfEvenToInt(s.RLWSpan));
    PitchEdit->setValue(s.RLWPitch);
    LHEaveEdit->setValue(RealToInt::roundHalfEvenToInt(s.RLWLHEave));
    RHEaveEdit->setValue(RealToInt::roundHalfEvenToInt(s.RLWRHEave));

    // With one variable, or none, there is nothing to assign: the variable lists and the common
    // Accept button are hidden and the accept button of each wall shows. With two or more it is
    // the other way round.
    const bool several = m_variables.size() > 1;
    for (QComboBox* select : {WallAVariableSelect, WallBVariableSelect, WallCVariableSelect}) {
        select->setVisible(several);
        if (several) {
            select->addItems(VariableChoices(m_variables));
            select->setCurrentIndex(0);
        }
    }
    AcceptBtn->setVisible(several);
    for (QPushButton* accept : {AcceptWallABtn, AcceptWallBBtn, AcceptWallCBtn})
        accept->setVisible(!several);

    // The signals are connected only after the stored values are in, so loading them does not
    // recalculate field by field. One recalculation at the end of the constructor covers them all.
    const auto changed = [this] {
        if (!m_settingUp)
            recalculate();
    };
    connect(SelRoofTypeEdit, &QComboBox::currentIndexChanged, this, changed);
    connect(NonCoupleSelect, &QComboBox::currentIndexChanged, this, changed);
    connect(CombinationSelect, &QComboBox::currentIndexChanged, this, changed);
    connect(NoUnderPurlinEdit, &QSpinBox::valueChanged, this, changed);
    connect(IsRidgeStructedSelect, &QCheckBox::toggled, this, changed);
    // The sizes recalculate on Enter or when the field loses focus, while the lists, the purlin
    // count and the check box do so on each change.
    connect(SpanEdit, &QSpinBox::editingFinished, this, changed);
    connect(PitchEdit, &QDoubleSpinBox::editingFinished, this, changed);
    connect(LHEaveEdit, &QSpinBox::editingFinished, this, changed);
    connect(RHEaveEdit, &QSpinBox::editingFinished, this, changed);
    // The width is read back from the label, so the caller gets the value as it was shown. The
    // button is enabled only after a successful calculation, so the label's resting 0 cannot be
    // accepted.
    connect(AcceptWallABtn, &QPushButton::clicked, this, [this] { acceptWall(WallNumber(WallALabel->text())); });
    connect(AcceptWallBBtn, &QPushButton::clicked, this, [this] { acceptWall(WallNumber(WallBLabel->text())); });
    connect(AcceptWallCBtn, &QPushButton::clicked, this, [this] { acceptWall(WallNumber(WallCLabel->text())); });
    connect(AcceptBtn, &QPushButton::clicked, this, &TRLWCalculateDlg::AcceptBtnClick);
    connect(CanvelBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_settingUp = false;
    recalculate();
    SelRoofTypeEdit->setFocus();
}

// Reads the inputs as they stand now. Calculation, sketch, panels and storing all use this one
// reading, so what is stored is what was calculated from.
RLWSettings TRLWCalculateDlg::currentSettings() const
{
    RLWSettings s;
    s.RLWSelRoofType = SelRoofTypeEdit->currentIndex();
    s.RLWNonCouple = NonCoupleSelect->currentIndex();
    s.RLWCombination = CombinationSelect->currentIndex();
    s.RLWNoUnderPurlin = NoUnderPurlinEdit->value();
    s.RLWRidgeStruted = IsRidgeStructedSelect->isChecked();
    s.RLWSpan = SpanEdit->value();
    s.RLWPitch = PitchEdit->value();
    s.RLWLHEave = LHEaveEdit->value();
    s.RLWRHEave = RHEaveEdit->value();
    return s;
}

void TRLWCalculateDlg::applyPanels()
{
    const RLWPanels panels = PanelRules(currentSettings());
    NonCouplePanel->setVisible(panels.NonCouplePanel);
    CombinationPanel->setVisible(panels.CombinationPanel);
    CoupleRoofPanel->setVisible(panels.CoupleRoofPanel);
    IsRidgeStructedSelect->setVisible(panels.IsRidgeStructedSelect);
    RHEaveLabel->setText(panels.RHEaveCaption);
    // the caption as laid out stands VerandahCaptionShift pixels in; the
    // verandah's caption moves that far left
    RHEaveLabel->setIndent(VerandahCaptionShift - panels.RHEaveLabelShift);
}

// Resets first and enables last. Every accept control is disabled and every label set to 0 before
// the calculation, so inputs that give no result cannot leave the previous walls on offer.
void TRLWCalculateDlg::recalculate()
{
    applyPanels();
    const RLWSettings settings = currentSettings();
    const RLWPanels panels = PanelRules(settings);
    for (QWidget* w : std::initializer_list<QWidget*>{AcceptWallABtn, AcceptWallBBtn, AcceptWallCBtn, AcceptBtn,
                                                      WallAVariableSelect, WallBVariableSelect, WallCVariableSelect})
        w->setEnabled(false);
    for (QLabel* label : {WallALabel, WallBLabel, WallCLabel})
        label->setText(QStringLiteral("0"));
    // Drawn before the result is known, so the sketch follows the inputs even when they cannot be
    // calculated.
    RoofSketch::DrawRoofSketch(m_sketch, settings, panels);
    BuildingImage->setPixmap(QPixmap::fromImage(m_sketch));
    m_walls = Recalculate(settings);
    // Wall C's value and caption follow the roof even without a result, as this comes before the
    // return below.
    WallCLabel->setVisible(m_walls.ThreeWalls);
    Label7->setVisible(m_walls.ThreeWalls);
    if (!m_walls.Calculated)
        return;
    WallALabel->setText(WallText(m_walls.A));
    WallBLabel->setText(WallText(m_walls.B));
    if (m_walls.ThreeWalls)
        WallCLabel->setText(WallText(m_walls.C));
    for (QWidget* w : std::initializer_list<QWidget*>{AcceptWallABtn, AcceptWallBBtn, AcceptBtn, WallAVariableSelect,
                                                      WallBVariableSelect})
        w->setEnabled(true);
    // Wall C can be accepted only where the roof has three walls. AcceptBtnClick reads the enabled
    // state of its list to learn whether the wall counts.
    AcceptWallCBtn->setEnabled(m_walls.ThreeWalls);
    WallCVariableSelect->setEnabled(m_walls.ThreeWalls);
}

// The way out with one variable. The list was emptied in the constructor and accept() closes the
// dialog, so it ends up holding this one width.
void TRLWCalculateDlg::acceptWall(int Width)
{
    StoreRLWSettings(m_design, currentSettings());
    m_results.append(QString::number(Width));
    accept();
}

void TRLWCalculateDlg::AcceptBtnClick()
{
    // Each choice carries the enabled state of its list beside the text, so on a two-wall roof
    // wall C goes in marked false, whatever its list still shows.
    const WallChoice a{WallAVariableSelect->isEnabled(), WallAVariableSelect->currentText()};
    const WallChoice b{WallBVariableSelect->isEnabled(), WallBVariableSelect->currentText()};
    const WallChoice c{WallCVariableSelect->isEnabled(), WallCVariableSelect->currentText()};
    const QString clash = CheckVariableClash(a, b, c);
    // A clash leaves the dialog open with nothing stored: both the inputs and the results are
    // written only after this test.
    if (!clash.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(clash);
        return;
    }
    StoreRLWSettings(m_design, currentSettings());
    // Replaces the caller's list as a whole, through the reference. m_walls still belongs to the
    // inputs on screen as of the last recalculation.
    m_results = AssignVariables(m_variables, a, b, c, m_walls);
    accept();
}

// On true Results holds the accepted values and the inputs are stored in DesignData; on false
// Results is empty and this dialog has stored nothing.
bool ShowRLWCalculateDlg(QWidget* Owner, TDesignData& DesignData, const QStringList& Variables,
                         QStringList& Results)
{
    auto dialog = std::make_unique<TRLWCalculateDlg>(Owner, DesignData, Variables, Results);
    return dialog->exec() == QDialog::Accepted;
}
