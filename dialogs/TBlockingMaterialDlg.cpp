/*
 * Shows the rules object for blocking material in a timber picker and passes the user's choices
 * back to it. The rules hold the state: each choice is read from the controls into them, worked on
 * there and shown again. The caller's values change only after OK.
 */
#include "dialogs/TBlockingMaterialDlg.h"

#include "dialogs/TimberSelectionBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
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
    // Only the base part is assigned: the pointers to the new controls land in the fields
    // inherited from TimberPickerControls, so this must come before their first use below.
    static_cast<TimberSelectionBinder::TimberPickerControls&>(*this) =
        TimberSelectionBinder::addTimberPicker(this, layout);
    VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    VanrLVLPanel = SizePanel;

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // The rules must be open before the caption is read and the controls are filled. The handlers
    // are connected after that, so the first filling triggers none of them.
    m_rules.open(In);
    setWindowTitle(m_rules.caption());
    showAll();

    // Builds one slot per rule method. The index that the combo box passes is ignored, because
    // takeAll reads the controls themselves.
    const auto handler = [this](void (BlockingMaterialRules::*click)()) {
        return [this, click](int) {
            if (m_updating)
                return;
            // All controls are taken before the rule runs, not just the one clicked; otherwise
            // showAll would overwrite entries that the rules had not yet seen.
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
    TimberSelectionBinder::take(*this, m_rules);
}

void TBlockingMaterialDlg::showAll()
{
    // Marks the controls as being filled by the program, so a handler that fires meanwhile returns
    // at once and does not take half-filled controls.
    m_updating = true;
    TimberSelectionBinder::show(m_rules, m_rules.VanrLVLPanel, *this);
    m_updating = false;
}

void TBlockingMaterialDlg::OKBtnClick()
{
    takeAll();
    // Until this line values() gives the values the dialog was opened with; they are replaced
    // before accept ends the modal loop.
    m_values = m_rules.ok();
    accept();
}

bool ShowBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& TimberListName,
                             const QString& DataBasePath, const QString& SharedDataBasePath,
                             const TLumoraClientdata& ClientData, bool BlockingMode, QString& Material,
                             QString& Grade, QString& Depth, QString& Width, bool& Treated, int& TreatmentClass)
{
    // The initialiser goes by position, so its order must match the fields of
    // BlockingMaterialValues.
    const BlockingMaterialValues in{Material, Grade, Depth, Width, Treated, TreatmentClass};
    TBlockingMaterialDlg dialog(Parent, SystemPath, TimberListName, DataBasePath, SharedDataBasePath, ClientData,
                                BlockingMode, in);
    // Leaving here on Cancel keeps all six references as they were, since they are written only
    // below.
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
