#include "design/dialogs/TSelectRibbonPlateDlg.h"

#include "dialogs/TimberSelectionBinder.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TSelectRibbonPlateDlg::TSelectRibbonPlateDlg(QWidget* Parent, TDesignData& Mark, const TLumoraClientdata& ClientData,
                                             const QString& SystemPath, const QString& DataBasePath,
                                             const QString& OrigionalDataBasePath,
                                             TNewLumoraTimberSize& TimberSizes)
    : QDialog(Parent)
    , m_mark(Mark)
    , m_rules(Mark, ClientData, SystemPath, DataBasePath, OrigionalDataBasePath, TimberSizes)
{
    setWindowTitle(QStringLiteral("Select Ribbon Plate"));
    auto* layout = new QVBoxLayout(this);
    auto* timberRow = new QHBoxLayout;
    timberRow->addWidget(new QLabel(QStringLiteral("Timber :"), this));
    VanrSelectTimber = new QComboBox(this);
    timberRow->addWidget(VanrSelectTimber, 1);
    layout->addLayout(timberRow);

    VanrIBeamPanel = new QFrame(this);
    auto* ibeam = new QHBoxLayout(VanrIBeamPanel);
    ibeam->addWidget(new QLabel(QStringLiteral("Code"), VanrIBeamPanel));
    VanrIBeamCodeEdit = new QComboBox(VanrIBeamPanel);
    ibeam->addWidget(VanrIBeamCodeEdit, 1);
    layout->addWidget(VanrIBeamPanel);

    VanrSolidPanel = new QFrame(this);
    auto* solid = new QGridLayout(VanrSolidPanel);
    VanrDepthEdit = new QComboBox(VanrSolidPanel);
    VanrWidthEdit = new QComboBox(VanrSolidPanel);
    VanrGradeEdit = new QComboBox(VanrSolidPanel);
    solid->addWidget(new QLabel(QStringLiteral("Depth"), VanrSolidPanel), 0, 0);
    solid->addWidget(new QLabel(QStringLiteral(" Width"), VanrSolidPanel), 0, 1);
    solid->addWidget(new QLabel(QStringLiteral("Grade"), VanrSolidPanel), 0, 2);
    solid->addWidget(VanrDepthEdit, 1, 0);
    solid->addWidget(VanrWidthEdit, 1, 1);
    solid->addWidget(VanrGradeEdit, 1, 2);
    layout->addWidget(VanrSolidPanel);

    auto* treatmentRow = new QHBoxLayout;
    LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    TreatmentclassSelect = new QComboBox(this);
    treatmentRow->addWidget(LOSPTreatedEdit);
    treatmentRow->addWidget(TreatmentclassSelect, 1);
    layout->addLayout(treatmentRow);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    m_rules.FormShow();
    showAll();

    const auto handler = [this](void (RibbonPlateRules::*click)()) {
        return [this, click](int) {
            if (m_updating)
                return;
            takeAll();
            (m_rules.*click)();
            showAll();
        };
    };
    connect(VanrSelectTimber, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrSelectTimberClick));
    connect(VanrWidthEdit, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrWidthEditClick));
    connect(VanrGradeEdit, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrGradeEditClick));
    connect(TreatmentclassSelect, &QComboBox::activated, this,
            handler(&RibbonPlateRules::TreatmentclassSelectClick));
    connect(LOSPTreatedEdit, &QCheckBox::clicked, this, [this](bool) {
        if (m_updating)
            return;
        takeAll();
        m_rules.LOSPTreatedEditClick();
        showAll();
    });
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        takeAll();
        m_rules.OkBtnClick(m_mark);
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectRibbonPlateDlg::takeAll()
{
    TimberSelectionBinder::take(VanrSelectTimber, m_rules.VanrSelectTimber);
    TimberSelectionBinder::take(VanrIBeamCodeEdit, m_rules.VanrIBeamCodeEdit);
    TimberSelectionBinder::take(VanrDepthEdit, m_rules.VanrDepthEdit);
    TimberSelectionBinder::take(VanrWidthEdit, m_rules.VanrWidthEdit);
    TimberSelectionBinder::take(VanrGradeEdit, m_rules.VanrGradeEdit);
    TimberSelectionBinder::take(LOSPTreatedEdit, m_rules.LOSPTreatedEdit);
    TimberSelectionBinder::take(TreatmentclassSelect, m_rules.TreatmentclassSelect);
}

void TSelectRibbonPlateDlg::showAll()
{
    m_updating = true;
    TimberSelectionBinder::show(m_rules.VanrSelectTimber, VanrSelectTimber);
    TimberSelectionBinder::show(m_rules.VanrIBeamPanel, static_cast<QWidget*>(VanrIBeamPanel));
    TimberSelectionBinder::show(m_rules.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    TimberSelectionBinder::show(m_rules.VanrSolidPanel, static_cast<QWidget*>(VanrSolidPanel));
    TimberSelectionBinder::show(m_rules.VanrDepthEdit, VanrDepthEdit);
    TimberSelectionBinder::show(m_rules.VanrWidthEdit, VanrWidthEdit);
    TimberSelectionBinder::show(m_rules.VanrGradeEdit, VanrGradeEdit);
    TimberSelectionBinder::show(m_rules.LOSPTreatedEdit, LOSPTreatedEdit);
    TimberSelectionBinder::show(m_rules.TreatmentclassSelect, TreatmentclassSelect);
    m_updating = false;
}

bool ShowSelectRibbonPlateDlg(QWidget* Owner, TDesignData& Mark, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, const QString& SystemPath,
                              TNewLumoraTimberSize& TimberSizes)
{
    auto dialog = std::make_unique<TSelectRibbonPlateDlg>(
        Owner, Mark, ClientData, SystemPath, SystemData.GetDataBaseSystemPath(SystemPath, false),
        SystemData.GetDataBaseSystemPath(SystemPath, true), TimberSizes);
    return dialog->exec() == QDialog::Accepted;
}
