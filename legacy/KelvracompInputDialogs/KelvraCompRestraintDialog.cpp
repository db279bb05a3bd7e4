/*
 * Edits the restraints of one member: beam restraints by constant centers or discrete locations,
 * column restraints, and the mark or model that the top and bottom restraints come from. FormShow
 * loads the member through FromMember, ApplyRules shows or hides controls to suit the choices,
 * Entries gathers the controls into a RestraintEntries, and OkBtnClick passes that to Accept. The
 * ticked list of bottom locations is derived from the top restraint and rebuilt when its spacings
 * change. Loading and rule code share m_guard: while it is set, ApplyRules returns at once, so
 * signals from half-filled controls do nothing there.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompRestraintDialog.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/text/KelvraCompString.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace KelvracompInputDialogs {

using namespace RestraintRules;

namespace {

// Editable, so setCurrentText can show a stored text that is not in RestraintChoices; a fixed list
// would ignore it.
QComboBox* restraintCombo(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(RestraintChoices);
    return c;
}

QDoubleSpinBox* spacingEdit(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setRange(-1e9, 1e9);   // the OK checks say what is refused
    // Two decimals also round what setValue puts in: a stored 1.236 is shown, and read back by
    // Entries, as 1.24.
    e->setDecimals(2);
    return e;
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

} // namespace

// Builds the controls, then groups and connects them, and loads the member last. FormShow works on
// the finished controls, so a new control has to be created before that call.
TKelvraCompRestraintDlg::TKelvraCompRestraintDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                                 const QString& ModelPath, TKelvracompData& MemberData,
                                                 TKelvraSystemData& ProgramData)
    : QDialog(Parent), m_host(Host), m_modelPath(ModelPath), m_member(MemberData), m_settings(ProgramData)
{
    setObjectName(QStringLiteral("KelvraCompRestraintDlg"));
    auto* outer = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    outer->addLayout(sides);
    auto* left = new QVBoxLayout;
    auto* main = new QVBoxLayout;
    sides->addLayout(left);
    sides->addLayout(main);

    // the beam
    auto* beam = new QGroupBox(QStringLiteral("Beam Design"), this);
    auto* beamLayout = new QVBoxLayout(beam);
    auto* method = new QGroupBox(QStringLiteral("Restraint Method"), beam);
    auto* methodLayout = new QHBoxLayout(method);
    ConstantCenters = new QRadioButton(QStringLiteral("Constant Centers"), method);
    DiscreteLocations = new QRadioButton(QStringLiteral("Discrete Locations"), method);
    methodLayout->addWidget(ConstantCenters);
    methodLayout->addWidget(DiscreteLocations);
    beamLayout->addWidget(method);

    // This panel and DiscreteLocationsPanel both sit in the layout; ApplyRules shows one of them
    // at a time.
    ConstantCentersPanel = new QWidget(beam);
    auto* cc = new QFormLayout(ConstantCentersPanel);
    TopRestraintEdit = restraintCombo(ConstantCentersPanel);
    BottomRestraintEdit = restraintCombo(ConstantCentersPanel);
    cc->addRow(QStringLiteral("Top"), TopRestraintEdit);
    cc->addRow(QStringLiteral("Bottom"), BottomRestraintEdit);
    cc->addRow(note(QStringLiteral("NOTE : Constant center design is applicable"), ConstantCentersPanel));
    cc->addRow(note(QStringLiteral(" when designing TIMBER ONLY"), ConstantCentersPanel));
    beamLayout->addWidget(ConstantCentersPanel);

    DiscreteLocationsPanel = new QWidget(beam);
    auto* dl = new QVBoxLayout(DiscreteLocationsPanel);
    dl->addWidget(note(QStringLiteral("NOTE : Discrete location restraints only apply"), DiscreteLocationsPanel));
    dl->addWidget(note(QStringLiteral(" when designing STEEL members."), DiscreteLocationsPanel));
    // The pointers are taken by reference, so one lambda fills the top members on one call and the
    // bottom members on the other. It returns the panel, which the caller adds to the layout and
    // ApplyRules shows or hides.
    auto purlinPanel = [&](QWidget* parent, QComboBox*& maker, QSpinBox*& number, QCheckBox*& lapped) {
        auto* panel = new QWidget(parent);
        auto* f = new QFormLayout(panel);
        maker = new QComboBox(panel);
        maker->addItems(BridgingMakers);
        number = new QSpinBox(panel);
        // 1 to 3 is just the starting range; ApplyRules sets the maximum to what MaximumBridging
        // gives for the chosen maker.
        number->setRange(1, 3);
        number->setValue(1);
        lapped = new QCheckBox(QStringLiteral("Spans are lapped"), panel);
        f->addRow(QStringLiteral("Locations to "), maker);
        f->addRow(QStringLiteral("Number of bridging/span"), number);
        f->addRow(lapped);
        return panel;
    };
    // the top
    auto* top = new QGroupBox(QStringLiteral("Top Restraint"), DiscreteLocationsPanel);
    auto* topLayout = new QVBoxLayout(top);
    auto* topType = new QHBoxLayout;
    TopDefineLocations = new QRadioButton(QStringLiteral("Define Locations"), top);
    TopPurlinBridging = new QRadioButton(QStringLiteral("Purlin Bridging"), top);
    topType->addWidget(TopDefineLocations);
    topType->addWidget(TopPurlinBridging);
    topLayout->addLayout(topType);
    TopRestLocationPanel = new QWidget(top);
    auto* tl = new QFormLayout(TopRestLocationPanel);
    TopRestraintSpacingSelect = new QRadioButton(QStringLiteral("Set at defined spacings"), TopRestLocationPanel);
    TopLeftOffSetEdit = spacingEdit(TopRestLocationPanel);
    TopLeftEndSpacingEdit = spacingEdit(TopRestLocationPanel);
    TopInternalSpacingEdit = spacingEdit(TopRestLocationPanel);
    TopRightEndSpacingEdit = spacingEdit(TopRestLocationPanel);
    TopRightOffSetEdit = spacingEdit(TopRestLocationPanel);
    TopRestraintLocationsSelect = new QRadioButton(QStringLiteral("or at unique locations"), TopRestLocationPanel);
    TopUniqueLocationsEdit = new QLineEdit(TopRestLocationPanel);
    tl->addRow(TopRestraintSpacingSelect);
    tl->addRow(QStringLiteral("left offset"), TopLeftOffSetEdit);
    tl->addRow(QStringLiteral("left end spacing"), TopLeftEndSpacingEdit);
    tl->addRow(QStringLiteral("internal spacings"), TopInternalSpacingEdit);
    tl->addRow(QStringLiteral("right end spacing"), TopRightEndSpacingEdit);
    tl->addRow(QStringLiteral("right offset"), TopRightOffSetEdit);
    tl->addRow(TopRestraintLocationsSelect, TopUniqueLocationsEdit);
    topLayout->addWidget(TopRestLocationPanel);
    TopPurlinPanel = purlinPanel(top, TopLocationProfileSelect, TopNumberBridgingSelect, TopSpanslappedSelect);
    topLayout->addWidget(TopPurlinPanel);
    dl->addWidget(top);
    // the bottom
    auto* bottom = new QGroupBox(QStringLiteral("Bottom Restraint"), DiscreteLocationsPanel);
    auto* bottomLayout = new QVBoxLayout(bottom);
    auto* bottomType = new QHBoxLayout;
    BottomDefineLocations = new QRadioButton(QStringLiteral("Define Locations"), bottom);
    BottomPurlinBridging = new QRadioButton(QStringLiteral("Purlin Bridging"), bottom);
    bottomType->addWidget(BottomDefineLocations);
    bottomType->addWidget(BottomPurlinBridging);
    bottomLayout->addLayout(bottomType);
    BottomRestLocationPanel = new QWidget(bottom);
    auto* bl = new QFormLayout(BottomRestLocationPanel);
    AtTopRestraintLocationsSelect = new QRadioButton(QStringLiteral("At top restraint locations"),
                                                     BottomRestLocationPanel);
    // Starts empty; SetBottomRestraintLocationsDIsplay fills it with checkable locations worked
    // out from the top restraint.
    BottomRestraintLocationsSelect = new QListWidget(BottomRestLocationPanel);
    BottomRestraintLocationsSelect->setToolTip(QStringLiteral("Click on bottom restraint locations"));
    BottomRestraintLocationsSelect->setViewMode(QListView::IconMode);
    BottomLocationsSelect = new QRadioButton(QStringLiteral("or at unique locations"), BottomRestLocationPanel);
    BottomUniqueLocationsEdit = new QLineEdit(BottomRestLocationPanel);
    bl->addRow(AtTopRestraintLocationsSelect);
    bl->addRow(BottomRestraintLocationsSelect);
    bl->addRow(BottomLocationsSelect, BottomUniqueLocationsEdit);
    bottomLayout->addWidget(BottomRestLocationPanel);
    BottomPurlinPanel =
        purlinPanel(bottom, BottomLocationProfileSelect, BottomNumberBridgingSelect, BottomSpanslappedSelect);
    bottomLayout->addWidget(BottomPurlinPanel);
    dl->addWidget(bottom);
    beamLayout->addWidget(DiscreteLocationsPanel);
    left->addWidget(beam);
    left->addStretch();

    // the column
    auto* column = new QGroupBox(QStringLiteral("Column Design"), this);
    auto* col = new QFormLayout(column);
    XAxisRestraintEdit = restraintCombo(column);
    YAxisRestraintEdit = restraintCombo(column);
    G13XAxisEdit = new QLineEdit(column);
    G13XAxisEdit->setToolTip(QStringLiteral("Value of G13 about the X-Axis"));
    G13YAxisEdit = new QLineEdit(column);
    G13YAxisEdit->setToolTip(QStringLiteral("Value of G13 about the Y-Axis"));
    // Each axis has two boxes, a value and an equation; CheckBox1 decides which pair is visible,
    // and the text of the hidden pair is kept.
    G13XEqnStr = new QLineEdit(column);
    G13YEqnStr = new QLineEdit(column);
    CheckBox1 = new QCheckBox(QStringLiteral("Enter G13 as equation"), column);
    col->addRow(QStringLiteral("X-Axis"), XAxisRestraintEdit);
    col->addRow(QStringLiteral("Y-Axis"), YAxisRestraintEdit);
    col->addRow(QStringLiteral("G13 X-Axis"), G13XAxisEdit);
    col->addRow(QStringLiteral("G13 Y-Axis"), G13YAxisEdit);
    col->addRow(QString(), G13XEqnStr);
    col->addRow(QString(), G13YEqnStr);
    col->addRow(CheckBox1);
    main->addWidget(column);

    // the restraint sources
    auto sourceGroup = [&](const QString& caption, QRadioButton*& fromMark, QComboBox*& mark,
                           QRadioButton*& fromModel, QComboBox*& type, QComboBox*& models) {
        auto* g = new QGroupBox(caption, this);
        auto* f = new QFormLayout(g);
        fromMark = new QRadioButton(QStringLiteral("from Mark list"), g);
        mark = new QComboBox(g);
        // Editable, so a stored mark that is no longer among the job's marks can still be shown.
        mark->setEditable(true);
        fromModel = new QRadioButton(QStringLiteral("from Model list"), g);
        type = new QComboBox(g);
        type->addItems(ModelTypes);
        // No type is chosen at first, which keeps the model list empty until a type is loaded or
        // picked. Without this line addItems would leave the first type selected.
        type->setCurrentIndex(-1);
        models = new QComboBox(g);
        f->addRow(fromMark, mark);
        f->addRow(fromModel);
        f->addRow(QStringLiteral("Model type"), type);
        f->addRow(QStringLiteral("Mark name"), models);
        main->addWidget(g);
    };
    sourceGroup(QStringLiteral(" Top restraint "), rbTopFromMark, cbTopRestraintMark, rbTopFromModel, cbModelTypeT,
                cbModelMarksT);
    sourceGroup(QStringLiteral(" Bottom restraint "), rbBottomFromMark, cbBottomRestraintMark, rbBottomFromModel,
                cbModelTypeB, cbModelMarksB);
    RetraintsAtPointsofCFSelect = new QCheckBox(QStringLiteral("Assume restraints at points of Contraflexure"), this);
    main->addWidget(RetraintsAtPointsofCFSelect);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    main->addStretch();
    outer->addLayout(buttons);

    // one button group per choice
    for (auto pair : {std::pair{ConstantCenters, DiscreteLocations}, std::pair{TopDefineLocations, TopPurlinBridging},
                      std::pair{BottomDefineLocations, BottomPurlinBridging},
                      std::pair{TopRestraintSpacingSelect, TopRestraintLocationsSelect},
                      std::pair{AtTopRestraintLocationsSelect, BottomLocationsSelect},
                      std::pair{rbTopFromMark, rbTopFromModel}, std::pair{rbBottomFromMark, rbBottomFromModel}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
        // In an exclusive pair the first button toggles whenever the choice moves, either way, so
        // one connection per pair is enough. The case where it does not, checking the second
        // button with none checked before, occurs while FormShow loads, and that ends with its own
        // ApplyRules.
        connect(pair.first, &QRadioButton::toggled, this, [this] { ApplyRules(); });
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { ApplyRules(); });
    connect(TopLocationProfileSelect, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    connect(BottomLocationProfileSelect, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    // editingFinished also fires when a box merely loses the focus; TopSpacingExit sorts out the
    // calls without a change.
    for (QDoubleSpinBox* e : {TopLeftOffSetEdit, TopLeftEndSpacingEdit, TopInternalSpacingEdit,
                              TopRightEndSpacingEdit, TopRightOffSetEdit})
        connect(e, &QDoubleSpinBox::editingFinished, this, &TKelvraCompRestraintDlg::TopSpacingExit);
    connect(TopUniqueLocationsEdit, &QLineEdit::editingFinished, this, &TKelvraCompRestraintDlg::TopSpacingExit);
    connect(cbModelTypeT, &QComboBox::currentIndexChanged, this,
            [this] { SetModelMarks(cbModelTypeT, cbModelMarksT); });
    connect(cbModelTypeB, &QComboBox::currentIndexChanged, this,
            [this] { SetModelMarks(cbModelTypeB, cbModelMarksB); });
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    TopRestraintEdit->setObjectName(QStringLiteral("TopRestraintEdit"));
    BottomRestraintEdit->setObjectName(QStringLiteral("BottomRestraintEdit"));
    XAxisRestraintEdit->setObjectName(QStringLiteral("XAxisRestraintEdit"));
    YAxisRestraintEdit->setObjectName(QStringLiteral("YAxisRestraintEdit"));
    G13XAxisEdit->setObjectName(QStringLiteral("G13XAxisEdit"));
    G13YAxisEdit->setObjectName(QStringLiteral("G13YAxisEdit"));
    connect(OkBtn, &QPushButton::clicked, this, &TKelvraCompRestraintDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

void TKelvraCompRestraintDlg::FormShow()
{
    // Raised before the first setter: each setChecked below may emit toggled, and ApplyRules would
    // then act on controls that still hold their defaults.
    m_guard = true;
    const RestraintEntries e = FromMember(m_member);
    // The stored bottom locations are kept aside because the list widget is cleared at each
    // rebuild and is ticked again from this copy.
    m_storedBottom = m_member.GetRestraintsXAxis().BottomAdditional;
    TopRestraintEdit->setCurrentText(e.Top);
    BottomRestraintEdit->setCurrentText(e.Bottom);
    XAxisRestraintEdit->setCurrentText(e.XAxis);
    YAxisRestraintEdit->setCurrentText(e.YAxis);
    (e.Discrete ? DiscreteLocations : ConstantCenters)->setChecked(true);
    RetraintsAtPointsofCFSelect->setChecked(e.Contraflexure);
    (e.TopPurlin ? TopPurlinBridging : TopDefineLocations)->setChecked(true);
    TopLocationProfileSelect->setCurrentText(e.TopMaker);
    // On the first load the box has its starting range of 1 to 3, so a 0 would be shown as 1; the
    // limit of the maker follows in ApplyRules.
    TopNumberBridgingSelect->setValue(e.TopBridging);
    TopSpanslappedSelect->setChecked(e.TopLapped);
    (e.BottomPurlin ? BottomPurlinBridging : BottomDefineLocations)->setChecked(true);
    BottomLocationProfileSelect->setCurrentText(e.BottomMaker);
    BottomNumberBridgingSelect->setValue(e.BottomBridging);
    BottomSpanslappedSelect->setChecked(e.BottomLapped);
    (e.BottomAtTop ? AtTopRestraintLocationsSelect : BottomLocationsSelect)->setChecked(true);
    BottomUniqueLocationsEdit->setText(e.BottomUnique);
    (e.DefinedSpacings ? TopRestraintSpacingSelect : TopRestraintLocationsSelect)->setChecked(true);
    TopUniqueLocationsEdit->setText(e.TopUnique);
    TopLeftOffSetEdit->setValue(e.Spacings.LeftOffSet);
    TopLeftEndSpacingEdit->setValue(e.Spacings.LeftEndSpacing);
    TopInternalSpacingEdit->setValue(e.Spacings.InternalSpacing);
    TopRightEndSpacingEdit->setValue(e.Spacings.RightEndSpacing);
    TopRightOffSetEdit->setValue(e.Spacings.RightOffSet);
    CheckBox1->setChecked(e.G13AsEquation);
    G13XAxisEdit->setText(e.G13X);
    G13YAxisEdit->setText(e.G13Y);
    G13XEqnStr->setText(e.G13XEqn);
    G13YEqnStr->setText(e.G13YEqn);
    m_lastSpacings = e.Spacings;
    m_lastUnique = e.TopUnique;

    // the job's marks
    QStringList marks;
    bool refused = false;
    // If the call delivers no marks the two lists stay empty, but a stored mark can still be shown
    // or typed, as the boxes are editable.
    KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, m_settings.GetLastDataPath(),
                                              m_settings.GetLastFileName(), MessageHost{m_host.application, m_host.screen},
                                              refused, false, false, m_settings.GetDisplaySetInOrder(), nullptr,
                                              nullptr, nullptr, nullptr, &marks);
    // The marks go in before source runs: filling an empty combo box selects its first row, which
    // would replace a mark text set earlier.
    for (QComboBox* c : {cbTopRestraintMark, cbBottomRestraintMark})
        c->addItems(marks);
    // Puts the stored source of one side into its controls. With a mark, just its text is set;
    // with a model, the type comes first, then the list of that type, then the row, as each step
    // needs the one before.
    auto source = [&](bool FromMark, const QString& Mark, int Type, const QString& Model, QRadioButton* MarkButton,
                      QRadioButton* ModelButton, QComboBox* MarkCombo, QComboBox* TypeCombo, QComboBox* Models) {
        (FromMark ? MarkButton : ModelButton)->setChecked(true);
        if (FromMark) {
            MarkCombo->setCurrentText(Mark);
            return;
        }
        TypeCombo->setCurrentIndex(Type);
        SetModelMarks(TypeCombo, Models);
        // The rows show name and description, so the model is looked up by its item data. If it is
        // not found, row is -1 and the first row chosen by SetModelMarks stays.
        const int row = Models->findData(Model);
        if (row >= 0)
            Models->setCurrentIndex(row);
    };
    source(e.TopFromMark, e.TopMark, e.TopModelType, e.TopModel, rbTopFromMark, rbTopFromModel, cbTopRestraintMark,
           cbModelTypeT, cbModelMarksT);
    source(e.BottomFromMark, e.BottomMark, e.BottomModelType, e.BottomModel, rbBottomFromMark, rbBottomFromModel,
           cbBottomRestraintMark, cbModelTypeB, cbModelMarksB);
    // The guard must be down before ApplyRules, which would otherwise return without doing
    // anything. The bottom list comes after the setters because it reads the top spacings from the
    // controls.
    m_guard = false;
    SetBottomRestraintLocationsDIsplay();
    ApplyRules();
}

// Brings visibility, enabling and bridging limits in line with the choices. Hidden and disabled
// controls keep their contents and Entries still reads them, so apart from the bridging numbers,
// switching a choice back and forth loses no input.
void TKelvraCompRestraintDlg::ApplyRules()
{
    if (m_guard)
        return;
    // Raised again so that a connected signal set off by the changes below cannot start a second
    // run inside this one.
    m_guard = true;
    const bool discrete = DiscreteLocations->isChecked();
    DiscreteLocationsPanel->setVisible(discrete);
    ConstantCentersPanel->setVisible(!discrete);
    TopRestLocationPanel->setVisible(!TopPurlinBridging->isChecked());
    TopPurlinPanel->setVisible(TopPurlinBridging->isChecked());
    BottomRestLocationPanel->setVisible(!BottomPurlinBridging->isChecked());
    BottomPurlinPanel->setVisible(BottomPurlinBridging->isChecked());
    auto maker = [](QComboBox* Maker, QSpinBox* Number, QCheckBox* Lapped) {
        // The number is read before setMaximum, which cuts the value of the box at once, and
        // written back after it, so a number raised by the rule is not held down by the limit of
        // the previous maker. With a maximum of 2 and n still 3, setValue(3) ends at 2.
        int n = Number->value();
        bool shown = false;
        ApplyMakerRule(Maker->currentText(), n, shown);
        Lapped->setVisible(shown);
        Number->setMaximum(MaximumBridging(Maker->currentText()));
        Number->setValue(n);
    };
    maker(TopLocationProfileSelect, TopNumberBridgingSelect, TopSpanslappedSelect);
    maker(BottomLocationProfileSelect, BottomNumberBridgingSelect, BottomSpanslappedSelect);
    const bool defined = TopRestraintSpacingSelect->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(TopLeftOffSetEdit), static_cast<QWidget*>(TopLeftEndSpacingEdit),
                       static_cast<QWidget*>(TopInternalSpacingEdit), static_cast<QWidget*>(TopRightEndSpacingEdit),
                       static_cast<QWidget*>(TopRightOffSetEdit)})
        w->setEnabled(defined);
    TopUniqueLocationsEdit->setEnabled(!defined);
    const bool atTop = AtTopRestraintLocationsSelect->isChecked();
    BottomRestraintLocationsSelect->setEnabled(atTop);
    BottomUniqueLocationsEdit->setEnabled(!atTop);
    const bool equation = CheckBox1->isChecked();
    G13XAxisEdit->setVisible(!equation);
    G13YAxisEdit->setVisible(!equation);
    G13XEqnStr->setVisible(equation);
    G13YEqnStr->setVisible(equation);
    cbTopRestraintMark->setVisible(rbTopFromMark->isChecked());
    cbModelTypeT->setVisible(!rbTopFromMark->isChecked());
    cbModelMarksT->setVisible(!rbTopFromMark->isChecked());
    cbBottomRestraintMark->setVisible(rbBottomFromMark->isChecked());
    cbModelTypeB->setVisible(!rbBottomFromMark->isChecked());
    cbModelMarksB->setVisible(!rbBottomFromMark->isChecked());
    m_guard = false;
}

// Runs when a top spacing box or the unique text is left. The bottom list is rebuilt just after a
// real change, since a rebuild sets its ticks from the stored locations again.
void TKelvraCompRestraintDlg::TopSpacingExit()
{
    const RestraintEntries e = Entries();
    const TopSpacings& s = e.Spacings;
    const TopSpacings& l = m_lastSpacings;
    // Plain equality is enough, as an untouched box returns the same double at each call. A loaded
    // value that the two decimals rounded, such as 1.236 read back as 1.24, counts as a change on
    // the first exit.
    if (s.LeftOffSet == l.LeftOffSet && s.LeftEndSpacing == l.LeftEndSpacing
        && s.InternalSpacing == l.InternalSpacing && s.RightEndSpacing == l.RightEndSpacing
        && s.RightOffSet == l.RightOffSet && e.TopUnique == m_lastUnique)
        return;
    m_lastSpacings = s;
    m_lastUnique = e.TopUnique;
    SetBottomRestraintLocationsDIsplay();
}

void TKelvraCompRestraintDlg::SetBottomRestraintLocationsDIsplay()
{
    // Cleared before the test, so with constant centers the list is empty and Entries reports no
    // candidates.
    BottomRestraintLocationsSelect->clear();
    if (!DiscreteLocations->isChecked())
        return;
    const RestraintEntries e = Entries();
    const QStringList candidates = RestraintRules::SetBottomRestraintLocationsDIsplay(
        e.DefinedSpacings, e.Spacings, e.TopUnique, m_member.GetBM_lengthXAxis(), m_member.GetPitch());
    // ticked runs parallel to candidates, one flag for each location; the match is made against
    // m_storedBottom, read in FormShow.
    const QList<bool> ticked = TickedCandidates(candidates, m_storedBottom);
    for (int i = 0; i < candidates.size(); ++i) {
        auto* item = new QListWidgetItem(candidates[i], BottomRestraintLocationsSelect);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked[i] ? Qt::Checked : Qt::Unchecked);
    }
}

void TKelvraCompRestraintDlg::SetModelMarks(QComboBox* TypeCombo, QComboBox* ModelCombo)
{
    // During loading with no model type there is nothing to list, and leaving here spares a read
    // of the model file. Outside loading, index -1 goes on and clears the list.
    if (m_guard && TypeCombo->currentIndex() < 0)
        return;
    ModelCombo->clear();
    const int type = TypeCombo->currentIndex();
    // The letter stands at the place of the type in ModelLetters, so that list and ModelTypes must
    // keep the same order. An index outside the list, such as -1, gives a blank.
    const QString letter = type >= 0 && type < ModelLetters.size() ? QString(ModelLetters.at(type))
                                                                   : QStringLiteral(" ");
    QStringList descriptions, names;
    // On failure the combo box stays empty, since it was cleared above; Entries then delivers an
    // empty model name.
    if (!KelvraCompMemberDataTransfer::GetAllMarksOfType(m_modelPath, ModelFileName, QString(),
                                                         MessageHost{m_host.application, m_host.screen}, letter,
                                                         descriptions, names))
        return;
    // The row shows name, two spaces and description, while the bare name is kept as item data:
    // name B1 with description Floor shows "B1  Floor" and gives B1. value(i) yields an empty
    // description when that list is shorter.
    for (int i = 0; i < names.size(); ++i)
        ModelCombo->addItem(names[i] + QStringLiteral("  ") + descriptions.value(i), names[i]);
    ModelCombo->setCurrentIndex(ModelCombo->count() > 0 ? 0 : -1);
}

// Reads the controls regardless of whether they are visible or enabled, and checks nothing. Code
// that receives the entries has to look at flags such as Discrete or TopPurlin to see which of the
// other values apply.
RestraintEntries TKelvraCompRestraintDlg::Entries() const
{
    RestraintEntries e;
    e.Top = TopRestraintEdit->currentText();
    e.Bottom = BottomRestraintEdit->currentText();
    e.XAxis = XAxisRestraintEdit->currentText();
    e.YAxis = YAxisRestraintEdit->currentText();
    e.Discrete = DiscreteLocations->isChecked();
    e.Contraflexure = RetraintsAtPointsofCFSelect->isChecked();
    e.TopPurlin = TopPurlinBridging->isChecked();
    e.BottomPurlin = BottomPurlinBridging->isChecked();
    e.TopBridging = TopNumberBridgingSelect->value();
    e.BottomBridging = BottomNumberBridgingSelect->value();
    e.TopMaker = TopLocationProfileSelect->currentText();
    e.BottomMaker = BottomLocationProfileSelect->currentText();
    e.TopLapped = TopSpanslappedSelect->isChecked();
    e.BottomLapped = BottomSpanslappedSelect->isChecked();
    e.DefinedSpacings = TopRestraintSpacingSelect->isChecked();
    e.TopUnique = TopUniqueLocationsEdit->text();
    // The five values are passed by position, from left offset to right offset; a swapped pair
    // would still compile.
    e.Spacings = {TopLeftOffSetEdit->value(), TopLeftEndSpacingEdit->value(), TopInternalSpacingEdit->value(),
                  TopRightEndSpacingEdit->value(), TopRightOffSetEdit->value()};
    e.BottomAtTop = AtTopRestraintLocationsSelect->isChecked();
    e.BottomUnique = BottomUniqueLocationsEdit->text();
    // Candidates and Ticked are filled in the same pass, so index i in both means the same
    // location; an empty list adds nothing to either.
    for (int i = 0; i < BottomRestraintLocationsSelect->count(); ++i) {
        e.Candidates.append(BottomRestraintLocationsSelect->item(i)->text());
        e.Ticked.append(BottomRestraintLocationsSelect->item(i)->checkState() == Qt::Checked);
    }
    e.G13AsEquation = CheckBox1->isChecked();
    e.G13X = G13XAxisEdit->text();
    e.G13Y = G13YAxisEdit->text();
    e.G13XEqn = G13XEqnStr->text();
    e.G13YEqn = G13YEqnStr->text();
    e.TopFromMark = rbTopFromMark->isChecked();
    e.TopMark = cbTopRestraintMark->currentText();
    e.TopModelType = cbModelTypeT->currentIndex();
    // Item data, not the visible text, as the text also carries the description.
    e.TopModel = cbModelMarksT->currentData().toString();
    e.BottomFromMark = rbBottomFromMark->isChecked();
    e.BottomMark = cbBottomRestraintMark->currentText();
    e.BottomModelType = cbModelTypeB->currentIndex();
    e.BottomModel = cbModelMarksB->currentData().toString();
    return e;
}

void TKelvraCompRestraintDlg::OkBtnClick()
{
    // Accept, with a capital, is the rule function that gets the entries and the member; accept is
    // Qt's closing slot. When Accept returns false, the dialog stays open and the entries can be
    // corrected.
    if (Accept(Entries(), m_member, MessageHost{m_host.application, m_host.screen}))
        accept();
}

bool ShowKelvraCompRestraintDlg(const LegacyDialogs::DialogHost& Host, const QString& ModelPath,
                                TKelvracompData& MemberData, TKelvraSystemData& ProgramData)
{
    // The reader is empty because Accept has been handed the member before the dialog closes. Host
    // goes in twice: to run the dialog and as a constructor argument, where it serves the messages
    // and the file calls.
    return LegacyDialogs::ShowHostedDialog<TKelvraCompRestraintDlg>(
        Host, QStringLiteral("Restraints"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraCompRestraintDlg>(owner, Host, ModelPath, MemberData, ProgramData);
        },
        [](TKelvraCompRestraintDlg&) {});
}

} // namespace KelvracompInputDialogs
