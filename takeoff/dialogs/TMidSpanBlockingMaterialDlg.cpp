/*
 * Lets the user choose between three kinds of mid-span blocking and, for the second, pick the
 * material. The constructor takes copies of the material and selects the given choice; each click
 * on a choice then shows or hides the picker button. A picker closed with OK replaces m_material,
 * and ShowMidSpanBlockingMaterialDlg copies the results to the caller's variables only after the
 * dialog itself is accepted.
 */
#include "takeoff/dialogs/TMidSpanBlockingMaterialDlg.h"

#include "dialogs/TBlockingMaterialDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TMidSpanBlockingMaterialDlg::TMidSpanBlockingMaterialDlg(QWidget* Parent, QString SystemPath, QString DataBasePath,
                                                         QString SharedDataBasePath, QString TimberListName,
                                                         const TLumoraClientdata& ClientData,
                                                         const BlockingMaterialValues& Material, int Selection)
    : QDialog(Parent)
    , m_systemPath(std::move(SystemPath))
    , m_dataBasePath(std::move(DataBasePath))
    , m_sharedDataBasePath(std::move(SharedDataBasePath))
    , m_timberListName(std::move(TimberListName))
    , m_client(ClientData)
    , m_material(Material)
{
    setWindowTitle(tr("Midspan Blocking Material"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(tr("Blocking Material"), this);
    auto* boxLayout = new QVBoxLayout(box);
    BlockingMaterialEdit = new QButtonGroup(this);
    // The position in this list becomes the button id and must match the Selection enum: "Other
    // Material" is 1, which is OtherMaterial.
    const char* items[] = {"Current Material", "Other Material", "Cut To Length Blocking"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(tr(items[i]), box);
        BlockingMaterialEdit->addButton(item, i);
        boxLayout->addWidget(item);
    }
    layout->addWidget(box);
    SelectBlockingMaterial = new QPushButton(tr("Select Blocking Material"), this);
    SelectBlockingMaterial->hide();
    layout->addWidget(SelectBlockingMaterial);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    OKBtn->setDefault(true);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // button() gives null for an id outside 0 to 2. No choice is then checked, and selection()
    // returns -1 until the user clicks one.
    if (QAbstractButton* given = BlockingMaterialEdit->button(Selection))
        given->setChecked(true);
    connect(BlockingMaterialEdit, &QButtonGroup::idClicked, this, [this] { BlockingMaterialEditClick(); });
    connect(SelectBlockingMaterial, &QPushButton::clicked, this, [this] { SelectBlockingMaterialClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // idClicked comes from user clicks, not from setChecked, so the picker button has to be
    // brought in line with the starting choice by hand.
    BlockingMaterialEditClick();
}

// Null for an id that has no button.
QRadioButton* TMidSpanBlockingMaterialDlg::choice(int Selection) const
{
    return qobject_cast<QRadioButton*>(BlockingMaterialEdit->button(Selection));
}

int TMidSpanBlockingMaterialDlg::selection() const
{
    return BlockingMaterialEdit->checkedId();
}

// Only visibility changes: moving away from "Other Material" and back keeps the material picked
// earlier.
void TMidSpanBlockingMaterialDlg::BlockingMaterialEditClick()
{
    SelectBlockingMaterial->setVisible(selection() == OtherMaterial);
}

void TMidSpanBlockingMaterialDlg::SelectBlockingMaterialClick()
{
    // The picker writes into a copy, so cancelling it cannot leave m_material half changed.
    BlockingMaterialValues v = m_material;
    if (ShowBlockingMaterialDlg(this, m_systemPath, m_timberListName, m_dataBasePath, m_sharedDataBasePath, m_client,
                                true, v.material, v.grade, v.depth, v.width, v.treated, v.treatmentClass))
        m_material = v;
}

bool ShowMidSpanBlockingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBasePath,
                                    const QString& SharedDataBasePath, const QString& TimberListName,
                                    const TLumoraClientdata& ClientData, QString& Material, QString& Grade,
                                    QString& Depth, QString& Width, bool& Treated, int& TreatmentClass,
                                    int& Selection)
{
    // Filled by position, so the order here must stay that of the fields in
    // BlockingMaterialValues.
    const BlockingMaterialValues in{Material, Grade, Depth, Width, Treated, TreatmentClass};
    TMidSpanBlockingMaterialDlg dialog(Parent, SystemPath, DataBasePath, SharedDataBasePath, TimberListName,
                                       ClientData, in, Selection);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The material is handed back whichever choice is checked, so the caller must look at
    // Selection to know whether it applies.
    const BlockingMaterialValues out = dialog.material();
    Material = out.material;
    Grade = out.grade;
    Depth = out.depth;
    Width = out.width;
    Treated = out.treated;
    TreatmentClass = out.treatmentClass;
    Selection = dialog.selection();
    return true;
}
