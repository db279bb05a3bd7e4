#include "dialogs/TBlockingMaterialDlg.h"

#include "dialogs/TimberSelectionBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


TBlockingMaterialDlg::TBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath,
                                           const QString& TimberListName, const QString& DataBasePath,
                                           const QString& SharedDataBasePath, const TLumoraClientdata& ClientData,
                                           bool BlockingMode, const BlockingMaterialValues& In)
    : QDialog(Parent)
    , m_rules(SystemPath, TimberListName, DataBasePath, SharedDataBasePath, ClientData, BlockingMode)
    , m_values(In)
{
    auto* layout = new QVBoxLayout(this);
    auto* timberRow = new QHBoxLayout;
    timberRow->addWidget(new QLabel(QStringLiteral("Timber :"), this));
    VanrSelectTimber = new QComboBox(this);
    VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    timberRow->addWidget(VanrSelectTimber, 1);
    layout->addLayout(timberRow);

    VanrIBeamPanel = new QFrame(this);
    auto* ibeam = new QHBoxLayout(VanrIBeamPanel);
    ibeam->addWidget(new QLabel(QStringLiteral("Code"), VanrIBeamPanel));
    VanrIBeamCodeEdit = new QComboBox(VanrIBeamPanel);
    ibeam->addWidget(VanrIBeamCodeEdit, 1);
    layout->addWidget(VanrIBeamPanel);

    VanrLVLPanel = new QFrame(this);
    auto* lvl = new QGridLayout(VanrLVLPanel);
    VanrDepthEdit = new QComboBox(VanrLVLPanel);
    VanrWidthEdit = new QComboBox(VanrLVLPanel);
    VanrGradeEdit = new QComboBox(VanrLVLPanel);
    lvl->addWidget(new QLabel(QStringLiteral("Depth"), VanrLVLPanel), 0, 0);
    lvl->addWidget(new QLabel(QStringLiteral(" Width"), VanrLVLPanel), 0, 1);
    lvl->addWidget(new QLabel(QStringLiteral("Grade"), VanrLVLPanel), 0, 2);
    lvl->addWidget(VanrDepthEdit, 1, 0);
    lvl->addWidget(VanrWidthEdit, 1, 1);
    lvl->addWidget(VanrGradeEdit, 1, 2);
    layout->addWidget(VanrLVLPanel);

    auto* treatmentRow = new QHBoxLayout;
    LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    TreatmentclassSelect = new QComboBox(this);
    treatmentRow->addWidget(LOSPTreatedEdit);
    treatmentRow->addWidget(TreatmentclassSelect, 1);
    layout->addLayout(treatmentRow);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    m_rules.open(In);
    setWindowTitle(m_rules.caption());
    showAll();

    const auto handler = [this](void (BlockingMaterialRules::*click)()) {
        return [this, click](int) {
            if (m_updating)
                return;
            takeAll();
            (m_rules.*click)();
            showAll();
        };
    };
    connect(VanrSelectTimber, &QComboBox::activated, this, handler(&BlockingMaterialRules::timberClick));
    connect(VanrWidthEdit, &QComboBox::activated, this, handler(&BlockingMaterialRules::widthClick));
    connect(VanrGradeEdit, &QComboBox::activated, this, handler(&BlockingMaterialRules::gradeClick));
    connect(OKBtn, &QPushButton::clicked, this, &TBlockingMaterialDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TBlockingMaterialDlg::~TBlockingMaterialDlg()
{
    m_rules.close();
}

void TBlockingMaterialDlg::takeAll()
{
    TimberSelectionBinder::take(VanrSelectTimber, m_rules.VanrSelectTimber);
    TimberSelectionBinder::take(VanrIBeamCodeEdit, m_rules.VanrIBeamCodeEdit);
    TimberSelectionBinder::take(VanrDepthEdit, m_rules.VanrDepthEdit);
    TimberSelectionBinder::take(VanrWidthEdit, m_rules.VanrWidthEdit);
    TimberSelectionBinder::take(VanrGradeEdit, m_rules.VanrGradeEdit);
    TimberSelectionBinder::take(LOSPTreatedEdit, m_rules.LOSPTreatedEdit);
    TimberSelectionBinder::take(TreatmentclassSelect, m_rules.TreatmentclassSelect);
}

void TBlockingMaterialDlg::showAll()
{
    m_updating = true;
    TimberSelectionBinder::show(m_rules.VanrSelectTimber, VanrSelectTimber);
    TimberSelectionBinder::show(m_rules.VanrIBeamPanel, static_cast<QWidget*>(VanrIBeamPanel));
    TimberSelectionBinder::show(m_rules.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    TimberSelectionBinder::show(m_rules.VanrLVLPanel, static_cast<QWidget*>(VanrLVLPanel));
    TimberSelectionBinder::show(m_rules.VanrDepthEdit, VanrDepthEdit);
    TimberSelectionBinder::show(m_rules.VanrWidthEdit, VanrWidthEdit);
    TimberSelectionBinder::show(m_rules.VanrGradeEdit, VanrGradeEdit);
    TimberSelectionBinder::show(m_rules.LOSPTreatedEdit, LOSPTreatedEdit);
    TimberSelectionBinder::show(m_rules.TreatmentclassSelect, TreatmentclassSelect);
    m_updating = false;
}

void TBlockingMaterialDlg::OKBtnClick()
{
    takeAll();
    m_values = m_rules.ok();
    accept();
}

bool ShowBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& TimberListName,
                             const QString& DataBasePath, const QString& SharedDataBasePath,
                             const TLumoraClientdata& ClientData, bool BlockingMode, QString& Material,
                             QString& Grade, QString& Depth, QString& Width, bool& Treated, int& TreatmentClass)
{
    const BlockingMaterialValues in{Material, Grade, Depth, Width, Treated, TreatmentClass};
    TBlockingMaterialDlg dialog(Parent, SystemPath, TimberListName, DataBasePath, SharedDataBasePath, ClientData,
                                BlockingMode, in);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const BlockingMaterialValues out = dialog.values();
    Material = out.material;
    Grade = out.grade;
    Depth = out.depth;
    Width = out.width;
    Treated = out.treated;
    TreatmentClass = out.treatmentClass;
    return true;
}
