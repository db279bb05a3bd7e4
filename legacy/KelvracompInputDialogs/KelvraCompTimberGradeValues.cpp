/*
 * Shows and edits the strength values of one timber grade, on a working stress page and a limit
 * state page with shared stiffness, density and moisture fields below. The constructor builds the
 * controls and ends with FormShow(), which loads the record through TimberGradeValuesRules and
 * fills them. From then on the controls hold the state: values() gathers them back into a record,
 * both when a strength group is picked and when Modify saves. Loading, the strength group rule and
 * saving belong to TimberGradeValuesRules; the form moves texts and arranges the layout.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompTimberGradeValues.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/controls/TKXNumEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>

namespace KelvracompInputDialogs {

namespace {

// Builds an editor showing two decimals; the parent widget owns it, as with the other two helpers.
TKXNumEdit* numEdit(QWidget* parent, const QString& name, int x, int y)
{
    auto* e = new TKXNumEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, 64, 22);
    e->setDecimalPlaces(2);
    return e;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 90)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 18);
    return l;
}

// The list offers SD1 to SD8, then S1 to S7. It is editable so that a stored group missing from
// the list can still be shown, and NoInsert keeps typed text from becoming a list entry.
QComboBox* groupBox(QWidget* parent, const QString& name, int x, int y)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, 64, 22);
    for (int i = 1; i <= 8; ++i)
        c->addItem(QStringLiteral("SD%1").arg(i));
    for (int i = 1; i <= 7; ++i)
        c->addItem(QStringLiteral("S%1").arg(i));
    c->setToolTip(QStringLiteral("Select a strength group"));
    return c;
}

// Row order of both pages. The editors are placed by hand at matching heights, so a change of
// order here must be repeated in the constructor.
const QStringList PropertyLabels{QStringLiteral("F'b"), QStringLiteral("F't"), QStringLiteral("F's"),
                                 QStringLiteral("F'c"), QStringLiteral("Strength Group"), QStringLiteral("F'p"),
                                 QStringLiteral("F'sj")};

} // namespace

TTimberGradeValuesDlg::TTimberGradeValuesDlg(QWidget* Parent, const QString& Path, const QString& Species,
                                             const QString& Grade, const LegacyDialogs::DialogHost& Host)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_path(Path)
    , m_species(Species)
    , m_grade(Grade)
    , m_host(Host)
{
    setObjectName(QStringLiteral("TimberGradeValuesDlg"));
    setFixedSize(560, 330);
    GradeLabel = label(this, Grade, 8, 6, 200);
    QFont bold = GradeLabel->font();
    bold.setBold(true);
    GradeLabel->setFont(bold);
    // Tab order must equal page order in Notebook1, because TabSet1Click() uses the tab index as
    // the page index: 0 is working stress, 1 is limit state.
    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->addTab(QStringLiteral("Working Stress"));
    TabSet1->addTab(QStringLiteral("Limit State"));
    TabSet1->setGeometry(8, 28, 300, 24);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(8, 52, 544, 200);

    auto* ws = new QWidget(Notebook1);
    auto* ls = new QWidget(Notebook1);
    Notebook1->addWidget(ws);
    Notebook1->addWidget(ls);
    // Labels sit 2 pixels below the top of their editors. Row 4, the strength group, gets 8 + 4 *
    // 26 = 112 on the first page, beside the box at 110, and 26 + 4 * 24 = 122 on the second,
    // beside the box at 120.
    for (int i = 0; i < 7; ++i) {
        label(ws, PropertyLabels[i], 8, 8 + i * 26);
        label(ws, QStringLiteral("MPa"), 176, 8 + i * 26, 30);
        label(ls, PropertyLabels[i], 8, 26 + i * 24);
    }
    FBEdit = numEdit(ws, QStringLiteral("FBEdit"), 104, 6);
    FTEdit = numEdit(ws, QStringLiteral("FTEdit"), 104, 32);
    FSEdit = numEdit(ws, QStringLiteral("FSEdit"), 104, 58);
    FCEdit = numEdit(ws, QStringLiteral("FCEdit"), 104, 84);
    SGEdit = groupBox(ws, QStringLiteral("SGEdit"), 104, 110);
    FPEdit = numEdit(ws, QStringLiteral("FPEdit"), 104, 136);
    FSJEdit = numEdit(ws, QStringLiteral("FSJEdit"), 104, 162);

    SoftWoodLabel = label(ls, QStringLiteral("SoftWood"), 104, 4, 64);
    HardWoodLabel = label(ls, QStringLiteral("HardWood"), 172, 4, 64);
    FBLSEditSW = numEdit(ls, QStringLiteral("FBLSEditSW"), 104, 24);
    FTLSEditSW = numEdit(ls, QStringLiteral("FTLSEditSW"), 104, 48);
    FSLSEditSW = numEdit(ls, QStringLiteral("FSLSEditSW"), 104, 72);
    FCLSEditSW = numEdit(ls, QStringLiteral("FCLSEditSW"), 104, 96);
    SGLSEditSW = groupBox(ls, QStringLiteral("SGLSEditSW"), 104, 120);
    FPLSEditSW = numEdit(ls, QStringLiteral("FPLSEditSW"), 104, 144);
    FSJLSEditSW = numEdit(ls, QStringLiteral("FSJLSEditSW"), 104, 168);
    // The hardwood column has editors for the first four properties only; strength group, F'p and
    // F'sj exist once on this page.
    FBLSEditHW = numEdit(ls, QStringLiteral("FBLSEditHW"), 172, 24);
    FTLSEditHW = numEdit(ls, QStringLiteral("FTLSEditHW"), 172, 48);
    FSLSEditHW = numEdit(ls, QStringLiteral("FSLSEditHW"), 172, 72);
    FCLSEditHW = numEdit(ls, QStringLiteral("FCLSEditHW"), 172, 96);
    label(ls, QStringLiteral("Chi"), 250, 4, 30);
    // Object names are built from property and case: the first case has no suffix, so F'b gives
    // FBPhiEdit, FBPhiEdit2 and FBPhiEdit3.
    const char* suffix[3] = {"", "2", "3"};
    const char* names[6] = {"FBPhiEdit", "FTPhiEdit", "FSPhiEdit", "FCPhiEdit", "FPPhiEdit", "FSJPhiEdit"};
    // Six rows against seven labels: the strength group at 120 has no factor. Index 4 is therefore
    // F'p here, while in PropertyLabels it is the strength group.
    const int rows[6] = {24, 48, 72, 96, 144, 168};
    for (int c = 0; c < 3; ++c) {
        label(ls, QStringLiteral("Case %1").arg(c + 1), 250 + c * 68, 4 + 0, 64)->move(280 + c * 68, 4);
        for (int i = 0; i < 6; ++i)
            PhiEdits[c][i] = numEdit(ls, QLatin1String(names[i]) + QLatin1String(suffix[c]), 280 + c * 68, rows[i]);
    }
    ReferLabel = label(this, QStringLiteral("Refer to AS1720 1997"), 330, 6, 200);
    ChiLabel = label(this, QStringLiteral("Table 2.5 for Chi values"), 330, 26, 200);

    label(this, QStringLiteral("E"), 8, 262, 20);
    EEdit = numEdit(this, QStringLiteral("EEdit"), 30, 260);
    label(this, QStringLiteral("MPa"), 98, 262, 30);
    label(this, QStringLiteral("G"), 134, 262, 20);
    GEdit = numEdit(this, QStringLiteral("GEdit"), 156, 260);
    label(this, QStringLiteral("MPa"), 224, 262, 30);
    label(this, QStringLiteral("Density"), 260, 262, 50);
    DensityEdit = new QSpinBox(this);
    DensityEdit->setObjectName(QStringLiteral("DensityEdit"));
    // The spin box clamps what it is given: a loaded density of 0 shows as 1, and values() then
    // returns 1. Moisture behaves alike within 1 to 100.
    DensityEdit->setRange(1, 9999);
    DensityEdit->setGeometry(312, 260, 64, 22);
    label(this, QStringLiteral("kg/m^3"), 380, 262, 50);
    label(this, QStringLiteral("Moisture"), 430, 262, 54);
    MoistureEdit = new QSpinBox(this);
    MoistureEdit->setObjectName(QStringLiteral("MoistureEdit"));
    MoistureEdit->setRange(1, 100);
    MoistureEdit->setGeometry(486, 260, 50, 22);
    label(this, QStringLiteral("%"), 540, 262, 14);

    ModifyBtn = new QPushButton(QStringLiteral("Modify"), this);
    ModifyBtn->setObjectName(QStringLiteral("ModifyBtn"));
    ModifyBtn->setGeometry(180, 294, 90, 26);
    ModifyBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(290, 294, 90, 26);

    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    // activated comes from a choice by the user, not from setEditText(), so the handler can write
    // to both boxes without calling itself again. Both boxes share one handler, which is told
    // which of them was used.
    connect(SGEdit, &QComboBox::activated, this, [this] { SGLSEditSWClick(SGEdit); });
    connect(SGLSEditSW, &QComboBox::activated, this, [this] { SGLSEditSWClick(SGLSEditSW); });
    connect(ModifyBtn, &QPushButton::clicked, this, &TTimberGradeValuesDlg::ModifyBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Last, since it writes to all the editors created above.
    FormShow();
}

// Meant to run once for a dialog: the shift of the chi editors below is relative to where they
// stand, so a second run could move them again.
void TTimberGradeValuesDlg::FormShow()
{
    setWindowTitle(m_species);
    TabSet1->setCurrentIndex(0);
    const TimberGradeValuesRules::GradeValues v = TimberGradeValuesRules::Load(m_path, m_species, m_grade);
    m_as1720 = v.AS1720;
    // Fills one seven-property column; both pages use it, so their editors must be passed in the
    // same property order.
    const auto column = [](const TimberGradeValuesRules::PropertyColumn& c, TKXNumEdit* fb, TKXNumEdit* ft,
                           TKXNumEdit* fs, TKXNumEdit* fc, QComboBox* sg, TKXNumEdit* fp, TKXNumEdit* fsj) {
        fb->setText(c.FB);
        ft->setText(c.FT);
        fs->setText(c.FS);
        fc->setText(c.FC);
        sg->setEditText(c.SG);
        fp->setText(c.FP);
        fsj->setText(c.FSJ);
    };
    column(v.WorkingStress, FBEdit, FTEdit, FSEdit, FCEdit, SGEdit, FPEdit, FSJEdit);
    column(v.LimitStateSoftWood, FBLSEditSW, FTLSEditSW, FSLSEditSW, FCLSEditSW, SGLSEditSW, FPLSEditSW,
           FSJLSEditSW);
    EEdit->setText(v.E);
    GEdit->setText(v.G);
    FBLSEditHW->setText(v.FBHW);
    FTLSEditHW->setText(v.FTHW);
    FSLSEditHW->setText(v.FSHW);
    FCLSEditHW->setText(v.FCHW);
    // The hidden hardwood editors have been filled already and values() still reads them, so their
    // texts go along with a save.
    if (!m_as1720) {
        // the hardwood column goes and the chi columns move into its place
        for (QWidget* w : std::initializer_list<QWidget*>{FBLSEditHW, FTLSEditHW, FSLSEditHW, FCLSEditHW,
                                                          SoftWoodLabel, HardWoodLabel})
            w->hide();
        // One column width to the left: the cases at 280, 348 and 416 end up at 212, 280 and 348.
        for (auto& chiCase : PhiEdits)
            for (TKXNumEdit* e : chiCase)
                e->move(e->x() - 68, e->y());
    }
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 6; ++i)
            PhiEdits[c][i]->setText(v.Chi[c][i]);
    DensityEdit->setValue(v.Density);
    MoistureEdit->setValue(v.Moisture);
    // Called directly because tab 0 is already current after construction, so setCurrentIndex(0)
    // emits no signal and the two reference labels would stay visible on the first page.
    TabSet1Click();
}

// Brings the page and the two reference labels in line with the selected tab; the labels belong to
// the limit state page alone.
void TTimberGradeValuesDlg::TabSet1Click()
{
    const bool limitState = TabSet1->currentIndex() == 1;
    Notebook1->setCurrentIndex(TabSet1->currentIndex());
    ReferLabel->setVisible(limitState);
    ChiLabel->setVisible(limitState);
}

// Runs the strength group rule on a record made from the present editor texts, so unsaved edits
// take part. Only F'p, F'sj and the group are written back, for both pages, which keeps the two
// group boxes in step whichever one was used.
void TTimberGradeValuesDlg::SGLSEditSWClick(QComboBox* Box)
{
    TimberGradeValuesRules::GradeValues v = values();
    TimberGradeValuesRules::ApplyStrengthGroup(v, Box->currentText());
    FPLSEditSW->setText(v.LimitStateSoftWood.FP);
    FSJLSEditSW->setText(v.LimitStateSoftWood.FSJ);
    FPEdit->setText(v.WorkingStress.FP);
    FSJEdit->setText(v.WorkingStress.FSJ);
    SGEdit->setEditText(v.WorkingStress.SG);
    SGLSEditSW->setEditText(v.LimitStateSoftWood.SG);
}

// Reverse of FormShow(): reads the controls, hidden ones included, into a fresh record.
TimberGradeValuesRules::GradeValues TTimberGradeValuesDlg::values() const
{
    TimberGradeValuesRules::GradeValues v;
    // No control shows this flag, so it is carried over from the load.
    v.AS1720 = m_as1720;
    // Brace initialisation goes by the member order of PropertyColumn. The entries are all texts,
    // so two swapped ones would still compile and land in the wrong property.
    v.WorkingStress = {FBEdit->text(), FTEdit->text(), FSEdit->text(), FCEdit->text(), SGEdit->currentText(),
                       FPEdit->text(), FSJEdit->text()};
    v.LimitStateSoftWood = {FBLSEditSW->text(), FTLSEditSW->text(), FSLSEditSW->text(), FCLSEditSW->text(),
                            SGLSEditSW->currentText(), FPLSEditSW->text(), FSJLSEditSW->text()};
    v.FBHW = FBLSEditHW->text();
    v.FTHW = FTLSEditHW->text();
    v.FSHW = FSLSEditHW->text();
    v.FCHW = FCLSEditHW->text();
    v.E = EEdit->text();
    v.G = GEdit->text();
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 6; ++i)
            v.Chi[c][i] = PhiEdits[c][i]->text();
    v.Density = DensityEdit->value();
    v.Moisture = MoistureEdit->value();
    return v;
}

// The one place where the form saves. Cancel is wired to reject() and leaves without coming
// through here.
void TTimberGradeValuesDlg::ModifyBtnClick()
{
    TimberGradeValuesRules::Modify(m_path, m_species, m_grade, values(),
                                   MessageHost{m_host.application, m_host.screen});
    accept();
}

bool ShowTimberGradeValuesDlg(const QString& Path, const QString& Species, const QString& Grade,
                              const LegacyDialogs::DialogHost& Host)
{
    // The factory captures by reference, which relies on it being run before this call returns.
    // The last callback is empty because the dialog has already saved its values itself and has
    // nothing to hand back.
    return LegacyDialogs::ShowHostedDialog<TTimberGradeValuesDlg>(
        Host, Species,
        [&](QWidget* owner) { return std::make_unique<TTimberGradeValuesDlg>(owner, Path, Species, Grade, Host); },
        [](TTimberGradeValuesDlg&) {});
}

} // namespace KelvracompInputDialogs
