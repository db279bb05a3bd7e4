/*
 * Edits the cost per metre of steel sizes, one material at a time, in a table filled from the
 * steel data under SteelPath. Choosing a material first stores the table under the material it was
 * filled for and then loads the new one; OK stores the last one. The name of the loaded material
 * sits in CostMaterialName, because the combo box has already moved on when its change signal
 * arrives. The Adjust button changes only the table's text, so its result reaches the data by the
 * same store step.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSetSteelCostDlg.h"

#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompSteel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;

namespace {
QString g_steelPath;
// Shared by all instances of the dialog. Empty means that no material is loaded, and SaveData then
// does nothing.
QString CostMaterialName;
}

QString adjustedSteelCost(const QString& Cost, int Percent)
{
    // 12.50 adjusted by 10 gives 12.5 + 12.5 * 10 / 100 = 13.75; a negative Percent lowers the
    // cost.
    const double c = Str_to_Real(Cost);
    return Real_to_str(c + c * Percent / 100.0, 0, 2, 2);
}

TSetSteelCostDlg::TSetSteelCostDlg(const QString& SteelPath, QWidget* parent) : QDialog(parent), m_steelPath(SteelPath)
{
    auto* box = new QVBoxLayout(this);
    SteelSectionSelect = new QComboBox(this);
    SteelSectionSelect->setObjectName(QStringLiteral("SteelSectionSelect"));
    StringGrid1 = new QTableWidget(1, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Size"), QStringLiteral("$/m")});
    auto* adjust = new QHBoxLayout;
    AdjustEdit = new QSpinBox(this);
    AdjustEdit->setObjectName(QStringLiteral("AdjustEdit"));
    AdjustEdit->setRange(-1000, 1000);
    auto* adjustBtn = new QPushButton(QStringLiteral("Adjust"), this);
    adjustBtn->setObjectName(QStringLiteral("AdjustBtn"));
    adjust->addWidget(new QLabel(QStringLiteral("Adjust all cost by"), this));
    adjust->addWidget(AdjustEdit);
    adjust->addWidget(new QLabel(QStringLiteral("%"), this));
    adjust->addWidget(adjustBtn);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    box->addWidget(SteelSectionSelect);
    box->addWidget(StringGrid1);
    box->addLayout(adjust);
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSetSteelCostDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSetSteelCostDlg::reject);
    connect(adjustBtn, &QPushButton::clicked, this, &TSetSteelCostDlg::AdjustBtnClick);

    // The name outlives a dialog, so it is cleared here for the first SteelSectionSelectChange to
    // find no material to save.
    CostMaterialName.clear();
    QStringList materials;
    KelvraCompSteel::GetAllSteelSizes(m_steelPath, materials);
    materials.sort(Qt::CaseInsensitive);
    SteelSectionSelect->addItems(materials);
    // Connected after addItems, which makes the first item current and would fire the signal. The
    // direct call below does the first load, also for an empty list.
    connect(SteelSectionSelect, &QComboBox::currentIndexChanged, this, [this] { SteelSectionSelectChange(); });
    SteelSectionSelectChange();
}

void TSetSteelCostDlg::SteelSectionSelectChange()
{
    // Must come before CostMaterialName changes, or the costs on screen would be looked up and
    // stored under the new material.
    SaveData();
    CostMaterialName = SteelSectionSelect->currentText();
    QStringList sizes;
    if (!CostMaterialName.isEmpty())
        KelvraCompSteel::GetSteelSectionSizes(m_steelPath, CostMaterialName, sizes);
    StringGrid1->clearContents();
    // An empty material keeps one blank row. It has no items, so SaveData passes over it.
    StringGrid1->setRowCount(std::max<int>(1, static_cast<int>(sizes.size())));
    for (int r = 0; r < sizes.size(); ++r) {
        const SECT_DATA rec = KelvraCompSteel::GetSteelSizeProperties(m_steelPath, CostMaterialName, sizes.at(r));
        auto* size = new QTableWidgetItem(sizes.at(r));
        size->setFlags(Qt::ItemIsEnabled); // only the costs are edited
        StringGrid1->setItem(r, 0, size);
        StringGrid1->setItem(r, 1, new QTableWidgetItem(Real_to_str(rec.SD_Cost, 0, 2, 2)));
    }
}

void TSetSteelCostDlg::SaveData()
{
    if (CostMaterialName.isEmpty())
        return;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const QTableWidgetItem* size = StringGrid1->item(r, 0);
        const QTableWidgetItem* cost = StringGrid1->item(r, 1);
        if (!size || size->text().isEmpty())
            continue;
        // The whole record is read again and only its cost replaced, so the size's other
        // properties are stored back as they were.
        SECT_DATA rec = KelvraCompSteel::GetSteelSizeProperties(m_steelPath, CostMaterialName, size->text());
        rec.SD_Cost = Str_to_Real(cost ? cost->text() : QString());
        KelvraCompSteel::StoreSteelSizeProperties(m_steelPath, CostMaterialName, rec);
    }
}

void TSetSteelCostDlg::AdjustBtnClick()
{
    const int p = AdjustEdit->value();
    if (p == 0)
        return;
    // Works on the rounded text of the table, and steps compound: 10.00 raised by 10 is 11.00,
    // which lowered by 10 is 9.90.
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        if (QTableWidgetItem* cost = StringGrid1->item(r, 1))
            cost->setText(adjustedSteelCost(cost->text(), p));
    // Back to 0, so that a second click returns early instead of adjusting the costs again.
    AdjustEdit->setValue(0);
}

void TSetSteelCostDlg::accept()
{
    SaveData();
    QDialog::accept();
}

bool ShowSetSteelCostDlg(const LegacyDialogs::DialogHost& Host, const QString& SteelPath)
{
    g_steelPath = SteelPath;
    return LegacyDialogs::ShowHostedDialog<TSetSteelCostDlg>(
        Host, QStringLiteral("Set Steel Costs"),
        [&](QWidget* owner) { return std::make_unique<TSetSteelCostDlg>(SteelPath, owner); },
        [](TSetSteelCostDlg&) {});
}

} // namespace KelvracompInputDialogs
