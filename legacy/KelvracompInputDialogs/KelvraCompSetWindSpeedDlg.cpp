/*
 * Sets a member's wind speed data, either from a typed speed with its type or from a wind class
 * picked for a region. The constructor loads the controls from FromMember; Entries gathers them
 * into a WindEntries, which OKBtnClick hands to Accept together with the member. ApplyRules alone
 * decides which controls are enabled or visible, and it runs again whenever a source or region
 * button changes. Cancel goes straight to reject, so nothing is handed to Accept.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSetWindSpeedDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "model/member/TKelvracompData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace WindSpeedRules;

// Builds the controls, loads them, applies the rules once and only then connects the signals, so
// ApplyRules never runs on half-loaded buttons. MemberData is kept by reference and must outlive
// the dialog.
TSelectWindSpeedDlg::TSelectWindSpeedDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                         TKelvracompData& MemberData)
    : QDialog(Parent), m_host(Host), m_member(MemberData)
{
    auto* main = new QVBoxLayout(this);
    UserDefined = new QRadioButton(QStringLiteral("User Defined Wind Speed"), this);
    FromList = new QRadioButton(QStringLiteral("Select From A List"), this);
    // Keeps the two source buttons exclusive. The type and region buttons need no such group, as
    // each set is exclusive within its own group box.
    auto* source = new QButtonGroup(this);
    source->addButton(UserDefined);
    source->addButton(FromList);
    main->addWidget(UserDefined);
    WindSpeedEdit = new QDoubleSpinBox(this);
    WindSpeedEdit->setObjectName(QStringLiteral("WindSpeedEdit"));
    // The spin box rounds to these decimals and holds to its range, so a speed of 41.237 is shown,
    // and returned by Entries, as 41.24.
    WindSpeedEdit->setDecimals(2);
    WindSpeedEdit->setRange(0, 1000);
    WindSpeedEdit->setSuffix(QStringLiteral(" m/s"));
    main->addWidget(WindSpeedEdit);
    auto* type = new QGroupBox(QStringLiteral(" Select Wind Speed Type "), this);
    auto* typeLayout = new QHBoxLayout(type);
    Permissible = new QRadioButton(QStringLiteral("Permissible"), type);
    Ultimate = new QRadioButton(QStringLiteral("Ultimate"), type);
    Servicibility = new QRadioButton(QStringLiteral("Servicibility"), type);
    for (QRadioButton* b : {Permissible, Ultimate, Servicibility})
        typeLayout->addWidget(b);
    main->addWidget(type);
    CyclonicEdit = new QCheckBox(QStringLiteral("Cyclonic"), this);
    main->addWidget(CyclonicEdit);
    main->addWidget(FromList);
    auto* region = new QGroupBox(QStringLiteral(" Select Region "), this);
    auto* regionLayout = new QHBoxLayout(region);
    // Qt reads a single ampersand as a shortcut mark; the doubled one shows as "A & B".
    RegionAB = new QRadioButton(QStringLiteral("A && B"), region);
    RegionCD = new QRadioButton(QStringLiteral("C && D"), region);
    regionLayout->addWidget(RegionAB);
    regionLayout->addWidget(RegionCD);
    main->addWidget(region);
    RegionABWindSpeed = new QComboBox(this);
    RegionABWindSpeed->addItems(RegionABItems);
    RegionCDWindSpeed = new QComboBox(this);
    RegionCDWindSpeed->addItems(RegionCDItems);
    main->addWidget(RegionABWindSpeed);
    main->addWidget(RegionCDWindSpeed);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    const WindEntries e = FromMember(m_member);
    (e.FromList ? FromList : UserDefined)->setChecked(true);
    (e.RegionCD ? RegionCD : RegionAB)->setChecked(true);
    // A combo box that is not editable ignores a text it does not list, so an unknown class leaves
    // the first item selected.
    if (e.FromList)
        (e.RegionCD ? RegionCDWindSpeed : RegionABWindSpeed)->setCurrentText(e.Item);
    WindSpeedEdit->setValue(e.Speed);
    // A member set from the list leaves all three types unchecked. After a switch to a user
    // defined speed, Entries therefore reports SpeedType::None until one is picked.
    Permissible->setChecked(!e.FromList);
    CyclonicEdit->setChecked(e.Cyclonic);
    ApplyRules();
    // One click toggles both buttons of a pair and so runs ApplyRules twice, which does no harm
    // because it only derives state from the buttons.
    for (QRadioButton* b : {UserDefined, FromList, RegionAB, RegionCD})
        connect(b, &QRadioButton::toggled, this, [this] { ApplyRules(); });
    connect(OKBtn, &QPushButton::clicked, this, &TSelectWindSpeedDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectWindSpeedDlg::ApplyRules()
{
    const bool list = FromList->isChecked();
    // Disabling keeps the values, so the typed speed and type are still there when the user
    // switches back.
    for (QWidget* w : std::initializer_list<QWidget*>{WindSpeedEdit, Permissible, Ultimate, Servicibility, CyclonicEdit})
        w->setEnabled(!list);
    RegionAB->setEnabled(list);
    RegionCD->setEnabled(list);
    RegionABWindSpeed->setVisible(list && RegionAB->isChecked());
    RegionCDWindSpeed->setVisible(list && RegionCD->isChecked());
}

WindEntries TSelectWindSpeedDlg::Entries() const
{
    WindEntries e;
    e.FromList = FromList->isChecked();
    e.RegionCD = RegionCD->isChecked();
    // Filled in for a user defined speed too, so a reader must look at FromList before using Item,
    // Speed or Type.
    e.Item = (e.RegionCD ? RegionCDWindSpeed : RegionABWindSpeed)->currentText();
    e.Speed = WindSpeedEdit->value();
    e.Type = Permissible->isChecked() ? SpeedType::Permissible
             : Ultimate->isChecked()  ? SpeedType::Ultimate
             : Servicibility->isChecked() ? SpeedType::Servicibility
                                          : SpeedType::None;
    e.Cyclonic = CyclonicEdit->isChecked();
    return e;
}

void TSelectWindSpeedDlg::OKBtnClick()
{
    // Accept applies the entries and accept closes the dialog; the names differ only in the
    // capital. When Accept returns false the dialog stays open with the entries as they are.
    if (Accept(Entries(), m_member, MessageHost{m_host.application, m_host.screen}))
        accept();
}

bool ShowSelectWindSpeedDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData)
{
    return LegacyDialogs::ShowHostedDialog<TSelectWindSpeedDlg>(
        Host, QStringLiteral("Select Wind Speed"),
        [&](QWidget* owner) { return std::make_unique<TSelectWindSpeedDlg>(owner, Host, MemberData); },
        [](TSelectWindSpeedDlg&) {});
}

} // namespace KelvracompInputDialogs
