/*
 * Chooses the order in which one material's sizes are kept, remembers it in an ini file and has
 * the material's size file sorted to match. The caller sets p_DataBaseSystemPath and
 * p_CurrSectionName, then calls FormShow to check the button of the stored order. On OK, accept
 * stores the new order and applies it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSortByStellDataForm.h"

#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraCompSteel.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace {
const QString OrderFile = QStringLiteral("SteelOrderFile.Dta");
const QString OrderSection = QStringLiteral("Name");
} // namespace

int storedSteelOrder(const QString& SteelPath, const QString& Material)
{
    const TKXIniFile ini(SteelPath + OrderFile);
    // The result indexes the four buttons in FormShow, so a stored value outside 0 to 3, such as
    // 7, has to become 0. SteelPath must end in a separator, as the file name is simply appended.
    const int v = ini.ReadInteger(OrderSection, Material, 0);
    return v >= 0 && v <= 3 ? v : 0;
}

bool storeSteelOrder(const QString& SteelPath, const QString& Material, int Order)
{
    TKXIniFile ini(SteelPath + OrderFile);
    return ini.WriteInteger(OrderSection, Material, Order);
}

TFormSortByStellData::TFormSortByStellData(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sort member size data"));
    auto* box = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" Sort by "), this);
    auto* inner = new QVBoxLayout(group);
    // The buttons share the group box as parent, which makes them exclusive.
    auto make = [&](const char* name, const char* caption) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), group);
        b->setObjectName(QString::fromLatin1(name));
        inner->addWidget(b);
        return b;
    };
    DepthOrderSelect = make("DepthOrderSelect", "Depth");
    MassOrderSelect = make("MassOrderSelect", "Mass");
    IxxOrderSelect = make("IxxOrderSelect", "Inertia");
    WidthOrderSelect = make("WidthOrderSelect", "Width");
    box->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormSortByStellData::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFormSortByStellData::FormShow()
{
    // The position in this array is the stored order number. The array in accept must list the
    // buttons in the same sequence, or a choice would come back as another one.
    const QRadioButton* const order[] = {DepthOrderSelect, MassOrderSelect, IxxOrderSelect, WidthOrderSelect};
    const_cast<QRadioButton*>(order[storedSteelOrder(p_DataBaseSystemPath, p_CurrSectionName)])->setChecked(true);
}

void TFormSortByStellData::accept()
{
    QRadioButton* const order[] = {DepthOrderSelect, MassOrderSelect, IxxOrderSelect, WidthOrderSelect};
    // Looks for the checked button; if FormShow was not called and none was picked, nothing is
    // stored or sorted and the dialog just closes.
    for (int v = 0; v < 4; ++v) {
        if (!order[v]->isChecked())
            continue;
        storeSteelOrder(p_DataBaseSystemPath, p_CurrSectionName, v);
        KelvraCompSteel::SetSteelFileInOrder(p_DataBaseSystemPath, p_CurrSectionName, v);
        break;
    }
    QDialog::accept();
}

} // namespace KelvracompInputDialogs
